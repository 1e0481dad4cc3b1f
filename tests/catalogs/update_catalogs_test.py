#!/usr/bin/env python3
"""tools/update-catalogs.sh on a small tree of its own: a copy of the tool
and of what it reads the texts with, a game's folder, the shared folder and
a back end's, and their catalogs as a source left behind them would have.

  update_catalogs_test.py
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(TOP, "tools"))
import catalog_source  # noqa: E402

HEADER = ('msgid ""\nmsgstr ""\n"Project-Id-Version: vornula1\\n"\n'
          '"PO-Revision-Date: 2026-01-01 00:00+0000\\n"\n"Last-Translator: Vornula\\n"\n'
          '"Language-Team: English\\n"\n"Language: en\\n"\n"MIME-Version: 1.0\\n"\n'
          '"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n'
          '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n\n')

SOURCES = {
    "episode1/place.cpp": (
        'void place() {\n'
        '  say("Olet kylässä.");\n'
        '  say("Joki virtaa hiljaa.");\n'
        '  // never on screen: the keys it takes\n'
        '  say("abc");\n'
        '  say("--");\n'
        '  say("PAINA ENTER");\n'
        '  say_count("Sinulla on %d markkaa.", "Sinulla on %d markkaa.", n);\n'
        '}\n'),
    "common/session.cpp": 'void end() { say("PAINA ENTER"); }\n',
    "terminal/main.cpp": 'int main() {\n  fail("Ei päätettä");\n  say("Pieni.");\n}\n',
}
# The catalogs as they were some changes ago: the text moved down a line,
# one gone from the source, none of the new one.
CATALOGS = {
    "po/en/vornula1.po": HEADER + (
        '#. room: 79\n#: episode1/place.cpp:1\nmsgid "Olet kylässä."\nmsgstr "In a village."\n\n'
        '#: episode1/place.cpp:6\n#, c-format\nmsgid "Sinulla on %d markkaa."\n'
        'msgid_plural "Sinulla on %d markkaa."\n'
        'msgstr[0] "You have %d markka."\nmsgstr[1] "You have %d markkaa."\n\n'
        '#: episode1/place.cpp:3\nmsgid "Vanha teksti."\nmsgstr "An old text."\n'),
    "po/en/common.po":
        HEADER + '#: common/session.cpp\nmsgid "PAINA ENTER"\nmsgstr "PRESS ENTER"\n',
    "po/en/terminal.po": HEADER + '#: terminal/main.cpp\nmsgid "Pieni."\nmsgstr "Small."\n',
}


class UpdateCatalogs(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.top = folder.name
        for path in ("tools/update-catalogs.sh", "tools/catalog_template.py",
                     "tools/catalog_source.py", "tests/catalogs/check_catalogs.py"):
            os.makedirs(os.path.join(self.top, os.path.dirname(path)), exist_ok=True)
            shutil.copy2(os.path.join(TOP, path), os.path.join(self.top, path))
        for path, text in {**SOURCES, **CATALOGS}.items():
            os.makedirs(os.path.join(self.top, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(self.top, path), "w", encoding="utf-8") as f:
                f.write(text)

    def update(self):
        done = subprocess.run([os.path.join(self.top, "tools", "update-catalogs.sh")],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual((done.returncode, done.stderr), (0, ""), done.stdout)

    def read(self, path):
        with open(os.path.join(self.top, path), encoding="utf-8") as f:
            return f.read()

    def entries(self, path):
        return {e["msgid"]: e for e in catalog_source.entries(os.path.join(self.top, path))}

    def test_texts_come_and_go_and_keep_their_translations(self):
        self.update()
        game = self.entries("po/en/vornula1.po")
        self.assertEqual(sorted(game),
                         ["Joki virtaa hiljaa.", "Olet kylässä.", "Sinulla on %d markkaa."],
                         "the marked, the letterless and the shared literals stay out")
        self.assertEqual(game["Joki virtaa hiljaa."]["msgstr"], [""])
        self.assertEqual(game["Olet kylässä."]["msgstr"], ["In a village."])
        self.assertEqual(game["Olet kylässä."]["comments"], ["room: 79"])
        plural = game["Sinulla on %d markkaa."]
        self.assertEqual(plural["msgstr"], ["You have %d markka.", "You have %d markkaa."])
        self.assertIn("c-format", plural["flags"])
        text = self.read("po/en/vornula1.po")
        for line in ("#: episode1/place.cpp:2\n", "#: episode1/place.cpp:3\n",
                     "#: episode1/place.cpp:8\n", '#~ msgid "Vanha teksti."\n'):
            self.assertIn(line, text)
        self.assertEqual(sorted(self.entries("po/en/terminal.po")), ["Pieni."],
                         "a back end's message that its catalog lacks stays out")
        self.assertIn("#: terminal/main.cpp:3\n", self.read("po/en/terminal.po"))
        self.assertIn("#: common/session.cpp:1\n", self.read("po/en/common.po"))

    def test_an_up_to_date_tree_is_left_as_it_is(self):
        self.update()
        before = {path: self.read(path) for path in CATALOGS}
        self.update()
        self.assertEqual({path: self.read(path) for path in CATALOGS}, before)


if __name__ == "__main__":
    unittest.main()
