#!/usr/bin/env python3
"""The translators' catalogs checked against the source: every text a game
writes has its translation in every language, and every translation fits
where its Finnish stood (as many lines, each no wider, unless the entry's
"room" comment gives the screen's columns), is not empty and not fuzzy.

  check_catalogs.py SOURCE_DIR      the tree's catalogs
  check_catalogs.py --self-test     the check itself, on faults made up here

The languages are the folders of po/, the catalogs the files in them; a
catalog translates the folders that its entries' references (#: folder/
file) name. A catalog that one language has and another has not is named
and passed over.
"""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import catalog_source  # noqa: E402  the build's own reader of PO files

MARKER = "// never on screen:"
# The texts that both games share, in which the console also looks for a
# game's text.
SHARED = "common.po"


def number_goes_on(source, at):
    """Whether the quote at `at` separates a number's digits (1'000'000)."""
    start = at
    while start > 0 and (source[start - 1].isalnum() or source[start - 1] == "'"):
        start -= 1
    return start < at and source[start].isdigit()


def literals(source):
    """The unmarked string literals of a C++ source (pieces side by side
    joined), as the test of the shown texts reads them."""
    found, i, line, start, joining = [], 0, 1, True, False
    # A marker with its reason, alone on its line, exempts the next literal
    # after it: only that one, not a text beside it.
    marker = False

    while i < len(source):
        c = source[i]
        if c == "\n":
            line, start, i = line + 1, True, i + 1
            continue
        if c in " \t\r":
            i += 1
            continue
        if source.startswith("//", i):
            end = source.find("\n", i) if "\n" in source[i:] else len(source)
            comment = source[i:end]
            if start and comment.startswith(MARKER) and comment[len(MARKER):].strip():
                marker = True
            i = end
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
        if c not in "\"'" or number_goes_on(source, i):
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
            found.append((prev[0] + text, prev[1], prev[2] or marker))
        else:
            found.append((text, first, marker))
        marker, joining = False, True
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
    """What is wrong with one entry's translation."""
    finnish = entry["msgid"]
    forms = entry.get("msgstr", [])
    if "fuzzy" in entry.get("flags", []):
        return [f"{where}: {finnish!r} is fuzzy"]
    if not forms or any(f == "" for f in forms):
        return [f"{where}: {finnish!r} is untranslated"]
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


def references(path):
    """The source files that a PO file's entries name (#: folder/file)."""
    found = []
    with open(path, encoding="utf-8") as po:
        for line in po:
            if line.startswith("#:"):
                found += [ref.split(":")[0] for ref in line[2:].split()]
    return found


def is_back_end(top, folder):
    """A folder with a program's entry point is a back end's: its texts are
    also messages that no screen shows, and only those its catalog lists
    are its words on the screen. So is the console's (the folder that
    defines the back ends' interface), whose texts are names for tests and
    messages, and whose words on a screen are only its catalog's."""
    if os.path.exists(os.path.join(top, folder, "backend.h")):
        return True
    for path, _ in sources_under(top, folder):
        with open(path, encoding="utf-8") as f:
            if re.search(r"^int main\(", f.read(), re.MULTILINE):
                return True
    return False


def catalogs_of(top):
    """{catalog: {language: path}} of every file in every folder of po/."""
    po_dir = os.path.join(top, "po")
    found = {}
    for code in sorted(os.listdir(po_dir)):
        if os.path.isdir(os.path.join(po_dir, code)):
            for name in sorted(os.listdir(os.path.join(po_dir, code))):
                if name.endswith(".po"):
                    found.setdefault(name, {})[code] = os.path.join(po_dir, code, name)
    return found


def check(top):
    """The faults of the tree at `top`, and the catalogs passed over."""
    faults, skipped = [], []
    found = catalogs_of(top)
    languages = sorted({code for by_code in found.values() for code in by_code})
    entries = {
        (name, code): {e["msgid"]: e for e in catalog_source.entries(path)}
        for name, by_code in found.items() for code, path in by_code.items()
    }
    for name, by_code in sorted(found.items()):
        folders = sorted({ref.split("/")[0]
                          for path in by_code.values() for ref in references(path)})
        if not folders:
            faults.append(f"{name}: its entries name no source (#: folder/file)")
            continue
        texts = texts_of([s for folder in folders for s in sources_under(top, folder)])
        games = [folder for folder in folders if not is_back_end(top, folder)]
        due = {t: w for t, w in texts.items() if w.split("/")[0] in games}
        for code in languages:
            where = f"po/{code}/{name}"
            if code not in by_code:
                skipped.append(where)
                continue
            own = entries[(name, code)]
            shared = entries.get((SHARED, code), {}) if name != SHARED else {}
            for text, at in sorted(due.items(), key=lambda t: t[1]):
                if text not in own and text not in shared:
                    faults.append(f"{at}: {text!r} has no translation in {where}")
            for finnish, entry in own.items():
                faults += entry_faults(entry, where)
                if finnish not in texts:
                    faults.append(
                        f"{where}: {finnish!r} is no text of the source (changed or gone?)")
    return faults, skipped


def self_test():
    """Each kind of fault, made once, is found; a sound tree has none."""
    with tempfile.TemporaryDirectory() as top:
        for folder in ("po/en", "po/xx", "common", "episode1", "terminal"):
            os.makedirs(os.path.join(top, folder))

        def write(path, text):
            with open(os.path.join(top, path), "w", encoding="utf-8") as f:
                f.write(text)

        header = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
        write("common/a.cpp", 'void f() { say("PAINA ENTER"); say("--"); }\n')
        # A back end: of its texts only those its catalog lists are due.
        write("terminal/terminal.cpp",
              'constexpr int kMs = 1\'000;\nconst char* kNotice = "Pieni.";\n'
              'void g() { err("Ei päätettä"); }\n')
        write("terminal/main.cpp", "int main() { return 0; }\n")
        shared = header + '#: common/a.cpp\nmsgid "PAINA ENTER"\nmsgstr "PRESS ENTER"\n'
        terminal = header + '#: terminal/terminal.cpp\nmsgid "Pieni."\nmsgstr "Small."\n'
        for code in ("en", "xx"):
            write(f"po/{code}/common.po", shared)
            write(f"po/{code}/terminal.po", terminal)
        write("episode1/b.cpp",
              'void g() {\n  say("Olet kylässä.");\n  say("Kaksi\\nriviä");\n  say("Lyhyt");\n'
              '  // never on screen: a test\n  if (k("Ohi")) say("Paikka %d");\n'
              '  say("PAINA ENTER");\n}\n')
        sound = (header + '#: episode1/b.cpp:2\nmsgid "Olet kylässä."\nmsgstr "In a village."\n\n'
                 '#: episode1/b.cpp:3\nmsgid "Kaksi\\nriviä"\nmsgstr "Two\\nrows"\n\n'
                 '#. room: 79\n#: episode1/b.cpp:4\nmsgid "Lyhyt"\n'
                 'msgstr "Short, and given a row"\n\n'
                 '#, c-format\n#: episode1/b.cpp:6\nmsgid "Paikka %d"\nmsgstr "Spot %d"\n')
        write("po/en/vornula1.po", sound)
        faults, skipped = check(top)
        assert faults == [] and skipped == ["po/xx/vornula1.po"], (faults, skipped)
        broken = {
            "has no translation in po/en/vornula1.po":
                sound.replace('msgid "Olet kylässä."\nmsgstr "In a village."\n\n', ""),
            "is untranslated": sound.replace('"In a village."', '""'),
            "is fuzzy": sound.replace('msgid "Olet kylässä."', '#, fuzzy\nmsgid "Olet kylässä."'),
            "has 1 lines, its Finnish 2": sound.replace('"Two\\nrows"', '"Two rows"'),
            "is 6 wide, its room 5": sound.replace('"Two\\nrows"', '"Twice!\\nrows"'),
            "is 23 wide, its room 5":
                sound.replace("#. room: 79\n", "")
                .replace("Short, and given a row", "Short, and given a rows"),
            "is no text of the source":
                sound + '\n#: episode1/b.cpp\nmsgid "Vanha"\nmsgstr "Old"\n',
            "its entries name no source": re.sub(r"#: .*\n", "", sound),
        }
        for fault, text in broken.items():
            write("po/en/vornula1.po", text)
            faults, _ = check(top)
            assert len(faults) == 1 and fault in faults[0], (fault, faults)
        # A marker exempts only the literal after it: not the reply beside
        # it, nor the literal it stands beside at a line's end.
        unmarked = {
            "'Paikka %d' has no translation":
                (sound.replace('#, c-format\n#: episode1/b.cpp:6\nmsgid "Paikka %d"\n'
                               'msgstr "Spot %d"\n', ""), None),
            "'Ohi' has no translation":
                (sound, ('  // never on screen: a test\n  if (k("Ohi"))',
                         '  if (k("Ohi"))  // never on screen: a test\n   ')),
        }
        with open(os.path.join(top, "episode1/b.cpp"), encoding="utf-8") as f:
            marked_source = f.read()
        for fault, (text, moved) in unmarked.items():
            write("po/en/vornula1.po", text)
            if moved:
                write("episode1/b.cpp", marked_source.replace(*moved))
            faults, _ = check(top)
            assert len(faults) == 1 and fault in faults[0], (fault, faults)
            write("episode1/b.cpp", marked_source)
        # Each language is checked on its own: a back end's words untranslated
        # in one of them, or a shared text gone from one of them.
        write("po/en/vornula1.po", sound)
        for path, text, fault in (
            ("po/xx/terminal.po", terminal.replace('"Small."', '""'),
             "po/xx/terminal.po: 'Pieni.' is untranslated"),
            ("po/xx/common.po", header,
             "common/a.cpp:1: 'PAINA ENTER' has no translation in po/xx/common.po"),
        ):
            write(path, text)
            faults, _ = check(top)
            assert faults == [fault], (fault, faults)
            write(path, shared if "common" in path else terminal)
    print("the check finds each fault made up, and none in a sound tree")


def main():
    if sys.argv[1:] == ["--self-test"]:
        self_test()
        return 0
    faults, skipped = check(sys.argv[1])
    for where in skipped:
        print(f"{where}: not written yet, passed over")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) in the catalogs")
        return 1
    print("every text has its translation, and every translation fits")
    return 0


if __name__ == "__main__":
    sys.exit(main())
