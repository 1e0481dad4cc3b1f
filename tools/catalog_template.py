#!/usr/bin/env python3
"""One catalog's template for msgmerge, made from what xgettext found in the
folders the catalog translates: of all their strings, only the texts, as the
catalogs' test reads them.

  catalog_template.py folders NAME        the folders NAME.po translates
  catalog_template.py template NAME POT   the template, on standard output,
                                          from xgettext's POT of all strings

A text is a literal that holds a letter and has no "// never on screen:"
marker. Every text of a game's folders is the catalog's, unless it is a
shared text (common.po has it) that the catalog does not have already; of a
back end's texts, which are also messages that no screen shows, only those
the catalog has already. Each text keeps xgettext's references and format
flags, and takes from the catalog's files what only they know: the notes
that say how much room a text has, and a plural form. Run from the tree's
top, as tools/update-catalogs.sh runs it.
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
# The catalogs' test holds the one reading of which literals are texts.
sys.path.insert(0, os.path.join(here, "..", "tests", "catalogs"))
import catalog_source  # noqa: E402
import check_catalogs  # noqa: E402


def pot_entries(path):
    """xgettext's entries: msgid, references and flags, in its order."""
    found, refs, flags, msgid, key = [], [], [], None, None
    with open(path, encoding="utf-8") as pot:
        lines = [line.strip() for line in pot] + [""]
    for line in lines:
        if not line:
            if msgid:  # not the header
                found.append({"msgid": msgid, "refs": refs, "flags": flags})
            refs, flags, msgid, key = [], [], None, None
        elif line.startswith("#:"):
            refs += line[2:].split()
        elif line.startswith("#,"):
            flags += [f.strip() for f in line[2:].split(",")]
        elif line.startswith("msgid "):
            msgid, key = catalog_source.unquote(line[len("msgid "):]), "msgid"
        elif line.startswith('"') and key == "msgid":
            msgid += catalog_source.unquote(line)
        elif not line.startswith('"'):
            key = None
    return found


def catalog_files(top, name):
    return check_catalogs.catalogs_of(top).get(f"{name}.po", {})


def known(top, name):
    """{msgid: entry} of the catalog NAME, every language's entries merged."""
    entries = {}
    for path in catalog_files(top, name).values():
        for entry in catalog_source.entries(path):
            kept = entries.setdefault(entry["msgid"], {"comments": [], "flags": []})
            for key in ("comments", "flags"):
                kept[key] += [c for c in entry.get(key, []) if c not in kept[key]]
            if "msgid_plural" in entry:
                kept["msgid_plural"] = entry["msgid_plural"]
    return entries


def folders(top, name):
    return sorted({ref.split("/")[0] for path in catalog_files(top, name).values()
                   for ref in check_catalogs.references(path)})


def due(top, name):
    """The texts of the source that belong to the catalog NAME."""
    chosen = folders(top, name)
    texts = check_catalogs.texts_of(
        [s for folder in chosen for s in check_catalogs.sources_under(top, folder)])
    games = {f for f in chosen if not check_catalogs.is_back_end(top, f)}
    own = known(top, name)
    shared_name = check_catalogs.SHARED.removesuffix(".po")
    shared = known(top, shared_name) if name != shared_name else {}
    return {text for text, where in texts.items()
            if text in own or (where.split("/")[0] in games and text not in shared)}


def quoted(text):
    escaped = (text.replace("\\", "\\\\").replace('"', '\\"')
               .replace("\n", "\\n").replace("\t", "\\t"))
    return f'"{escaped}"'


def template(top, name, pot):
    texts, own = due(top, name), known(top, name)
    out = ['msgid ""', 'msgstr ""', quoted("Content-Type: text/plain; charset=UTF-8\n"),
           quoted("Content-Transfer-Encoding: 8bit\n"), ""]
    for entry in pot_entries(pot):
        if entry["msgid"] not in texts:
            continue
        have = own.get(entry["msgid"], {"comments": [], "flags": []})
        out += [f"#. {comment}" for comment in have["comments"]]
        out.append("#: " + " ".join(entry["refs"]))
        flags = entry["flags"] + [f for f in have["flags"]
                                  if f.endswith("-format") and f not in entry["flags"]]
        if flags:
            out.append("#, " + ", ".join(flags))
        out.append("msgid " + quoted(entry["msgid"]))
        if "msgid_plural" in have:
            out += ["msgid_plural " + quoted(have["msgid_plural"]),
                    'msgstr[0] ""', 'msgstr[1] ""']
        else:
            out.append('msgstr ""')
        out.append("")
    return "\n".join(out)


def main():
    top = os.getcwd()
    if len(sys.argv) == 3 and sys.argv[1] == "folders":
        print("\n".join(folders(top, sys.argv[2])))
    elif len(sys.argv) == 4 and sys.argv[1] == "template":
        sys.stdout.write(template(top, sys.argv[2], sys.argv[3]))
    else:
        sys.exit("usage: catalog_template.py folders NAME | template NAME POT")


if __name__ == "__main__":
    main()
