#!/usr/bin/env python3
"""The translators' catalogs checked against the games' source: every text
a game writes has its English, and every English text fits where its
Finnish stood (as many lines, each no wider, unless the entry's "room"
comment gives the screen's columns), is not empty and not fuzzy.

  check_catalogs.py SOURCE_DIR      the tree's catalogs
  check_catalogs.py --self-test     the check itself, on faults made up here

A game whose catalog is not written yet is named and passed over.
"""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import catalog_source  # noqa: E402  the build's own reader of PO files

MARKER = "// never on screen:"
# What each catalog covers: the folders whose texts it translates.
GAMES = (("episode1", "vornula1.po"), ("episode2", "vornula2.po"))
SHARED_FOLDERS = ("common",)
# Back ends' own words on the screen, which the shared catalog also holds.
SHARED_FILES = ("terminal/terminal.cpp", "web/browser_backend.cpp")


def literals(source):
    """The unmarked string literals of a C++ source (pieces side by side
    joined), as the test of the shown texts reads them."""
    lines = source.split("\n")
    found, i, line, start, joining = [], 0, 1, True, False

    def marked(first, last):
        for n in range(first - 1, last + 1):
            if 1 <= n <= len(lines):
                text = lines[n - 1]
                at = text.find(MARKER)
                if at < 0 or not text[at + len(MARKER):].strip():
                    continue
                if n >= first or text.strip().startswith(MARKER):
                    return True
        return False

    while i < len(source):
        c = source[i]
        if c == "\n":
            line, start, i = line + 1, True, i + 1
            continue
        if c in " \t\r":
            i += 1
            continue
        if source.startswith("//", i):
            i = source.find("\n", i) if "\n" in source[i:] else len(source)
            continue
        if source.startswith("/*", i):
            end = source.find("*/", i)
            line += source.count("\n", i, end)
            i = end + 2
            continue
        if c == "#" and start:
            i = source.find("\n", i) if "\n" in source[i:] else len(source)
            continue
        start = False
        if c not in "\"'":
            joining = False
            i += 1
            continue
        first, j, text = line, i + 1, []
        while source[j] != c:
            if source[j] == "\\":
                text.append({"n": "\n", "t": "\t"}.get(source[j + 1], source[j + 1]))
                j += 2
            else:
                if source[j] == "\n":
                    line += 1
                text.append(source[j])
                j += 1
        i = j + 1
        if c == "'":
            joining = False
            continue
        text = "".join(text)
        if joining and found:
            prev = found.pop()
            found.append((prev[0] + text, prev[1], prev[2] or marked(first, line)))
        else:
            found.append((text, first, marked(first, line)))
        joining = True
    return [(text, n) for text, n, is_marked in found if not is_marked]


def texts_of(paths):
    """{text: "file:line"} of every literal that holds a letter."""
    texts = {}
    for path, shown_as in paths:
        with open(path, encoding="utf-8") as f:
            for text, line in literals(f.read()):
                if re.search(r"[A-Za-zÄÖÅäöå]", text):
                    texts.setdefault(text, f"{shown_as}:{line}")
    return texts


def sources_under(top, folder):
    out = []
    for root, _, files in os.walk(os.path.join(top, folder)):
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(root, name)
                out.append((path, os.path.relpath(path, top)))
    return out


def room_of(entry):
    for comment in entry.get("comments", []):
        m = re.fullmatch(r"room:\s*(\d+)", comment)
        if m:
            return int(m.group(1))
    return None


def entry_faults(entry, where):
    """What is wrong with one entry's English."""
    finnish = entry["msgid"]
    forms = entry.get("msgstr", [])
    if "fuzzy" in entry.get("flags", []):
        return [f"{where}: {finnish!r} is fuzzy"]
    if not forms or any(f == "" for f in forms):
        return [f"{where}: {finnish!r} has no English"]
    faults = []
    room = room_of(entry)
    for index, english in enumerate(forms):
        source = entry.get("msgid_plural", finnish) if index > 0 else finnish
        lines_fi, lines_en = source.split("\n"), english.split("\n")
        if len(lines_fi) != len(lines_en):
            faults.append(f"{where}: {english!r} has {len(lines_en)} lines, "
                          f"its Finnish {len(lines_fi)}")
            continue
        for fi, en in zip(lines_fi, lines_en):
            limit = room if room is not None else len(fi)
            if len(en) > limit:
                faults.append(f"{where}: {en!r} is {len(en)} wide, its room {limit}")
    return faults


def check(top):
    """The faults of the tree at `top`, and the catalogs passed over."""
    po_dir = os.path.join(top, "po", "en")
    faults, skipped = [], []
    shared_po = os.path.join(po_dir, "common.po")
    shared = {e["msgid"]: e for e in catalog_source.entries(shared_po)}
    shared_sources = [s for folder in SHARED_FOLDERS for s in sources_under(top, folder)]
    shared_sources += [(os.path.join(top, f), f) for f in SHARED_FILES
                       if os.path.exists(os.path.join(top, f))]
    catalogs = [("common.po", shared, texts_of(shared_sources), {})]
    for folder, po_name in GAMES:
        po = os.path.join(po_dir, po_name)
        if not os.path.exists(po):
            skipped.append(po_name)
            continue
        own = {e["msgid"]: e for e in catalog_source.entries(po)}
        catalogs.append((po_name, own, texts_of(sources_under(top, folder)), shared))
    for po_name, own, texts, fallback in catalogs:
        for text, where in sorted(texts.items(), key=lambda t: t[1]):
            # The shared catalog's own sources also hold texts no screen shows
            # (messages of the back ends): only a game's every text is due.
            if po_name != "common.po" or where.startswith(SHARED_FOLDERS):
                if text not in own and text not in fallback:
                    faults.append(f"{where}: {text!r} has no English in {po_name}")
        for finnish, entry in own.items():
            faults += entry_faults(entry, po_name)
            if finnish not in texts:
                faults.append(f"{po_name}: {finnish!r} is no text of the source (changed or gone?)")
    return faults, skipped


def self_test():
    """Each kind of fault, made once, is found; a sound tree has none."""
    with tempfile.TemporaryDirectory() as top:
        for folder in ("po/en", "common", "episode1", "terminal"):
            os.makedirs(os.path.join(top, folder))

        def write(path, text):
            with open(os.path.join(top, path), "w", encoding="utf-8") as f:
                f.write(text)

        header = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
        write("common/a.cpp", 'void f() { say("PAINA ENTER"); say("--"); }\n')
        write("terminal/terminal.cpp", 'const char* kNotice = "Pieni.";\n')
        write("common.po", "")
        write("po/en/common.po", header + 'msgid "PAINA ENTER"\nmsgstr "PRESS ENTER"\n\n'
              'msgid "Pieni."\nmsgstr "Small."\n')
        write("episode1/b.cpp",
              'void g() {\n  say("Olet kylässä.");\n  say("Kaksi\\nriviä");\n  say("Lyhyt");\n'
              '  say("Ohi");  // never on screen: a test\n  say("Paikka %d");\n'
              '  say("PAINA ENTER");\n}\n')
        sound = (header + 'msgid "Olet kylässä."\nmsgstr "In a village."\n\n'
                 'msgid "Kaksi\\nriviä"\nmsgstr "Two\\nrows"\n\n'
                 '#. room: 79\nmsgid "Lyhyt"\nmsgstr "Short, and given a row"\n\n'
                 '#, c-format\nmsgid "Paikka %d"\nmsgstr "Spot %d"\n')
        write("po/en/vornula1.po", sound)
        faults, skipped = check(top)
        assert faults == [] and skipped == ["vornula2.po"], faults
        broken = {
            "has no English in vornula1.po":
                sound.replace('msgid "Olet kylässä."\nmsgstr "In a village."\n\n', ""),
            "has no English": sound.replace('"In a village."', '""'),
            "is fuzzy": sound.replace('msgid "Olet kylässä."', '#, fuzzy\nmsgid "Olet kylässä."'),
            "has 1 lines, its Finnish 2": sound.replace('"Two\\nrows"', '"Two rows"'),
            "is 6 wide, its room 5": sound.replace('"Two\\nrows"', '"Twice!\\nrows"'),
            "is 23 wide, its room 5":
                sound.replace("#. room: 79\n", "").replace("given a row", "given a rows"),
            "is no text of the source": sound + '\nmsgid "Vanha"\nmsgstr "Old"\n',
        }
        for fault, text in broken.items():
            write("po/en/vornula1.po", text)
            faults, _ = check(top)
            assert len(faults) == 1 and fault in faults[0], (fault, faults)
    print("the check finds each fault made up, and none in a sound tree")


def main():
    if sys.argv[1:] == ["--self-test"]:
        self_test()
        return 0
    faults, skipped = check(sys.argv[1])
    for po_name in skipped:
        print(f"{po_name}: not written yet, passed over")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) in the catalogs")
        return 1
    print("every text has its English, and every English text fits")
    return 0


if __name__ == "__main__":
    sys.exit(main())
