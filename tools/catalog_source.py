#!/usr/bin/env python3
"""Writes a C++ source holding one catalog's translators' PO files, one a
language, as sorted constant tables (vornula::Translation) chosen by the
language (vornula::Catalogs), for the console to look texts up in.

  catalog_source.py OUTPUT.cpp NAMESPACE FUNCTION [OPTIONS] PO_FILE...

Each PO file's language is the code its folder is named by (po/en/...).
A language without its file has an empty catalog, so a game whose
translation is not written yet still builds (and plays in Finnish).
Untranslated and fuzzy entries are left out: the catalog test names them.
"""
import os
import sys


def unquote(text):
    """The C-escaped contents of one PO string line."""
    assert text.startswith('"') and text.endswith('"'), text
    out, i, body = [], 0, text[1:-1]
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    while i < len(body):
        if body[i] == "\\":
            out.append(escapes[body[i + 1]])
            i += 2
        else:
            out.append(body[i])
            i += 1
    return "".join(out)


def entries(path):
    """Each entry of the file as a dict: msgid, msgid_plural, msgstr (a list
    of its forms), msgctxt, flags and the extracted comments."""
    entry, key, found = {}, None, []

    def close():
        if "msgid" in entry:
            found.append(entry.copy())
        entry.clear()

    with open(path, encoding="utf-8") as po:
        for raw in po:
            line = raw.strip()
            if not line:
                close()
                key = None
                continue
            if line.startswith("#,"):
                if "msgid" in entry:
                    close()
                entry.setdefault("flags", []).extend(f.strip() for f in line[2:].split(","))
                continue
            if line.startswith("#."):
                if "msgid" in entry:
                    close()
                entry.setdefault("comments", []).append(line[2:].strip())
                continue
            if line.startswith("#"):
                continue
            if line.startswith('"'):
                target = entry[key]
                if isinstance(target, list):
                    target[-1] += unquote(line)
                else:
                    entry[key] += unquote(line)
                continue
            word, _, rest = line.partition(" ")
            if (word in ("msgctxt", "msgid") and "msgid" in entry
                    and (word == "msgctxt" or "msgstr" in entry)):
                close()
            if word.startswith("msgstr["):
                entry.setdefault("msgstr", []).append(unquote(rest))
                key = "msgstr"
            elif word == "msgstr":
                entry["msgstr"] = [unquote(rest)]
                key = "msgstr"
            else:
                entry[word] = unquote(rest)
                key = word
    close()
    return [e for e in found if e["msgid"] != ""]  # the header


def c_string(text):
    out = ['"']
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ord(ch) < 32:
            out.append("\\x%02x\" \"" % ord(ch))
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def write_if_changed(path, data):
    """Leaves a file that is already so untouched, so nothing rebuilds."""
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def blob(texts, plurals):
    """One language's tables as the page fetches them: "vornula-catalog 1\n",
    then each entry as a kind byte (t a text, p a plural), its Finnish and
    its translation, each ended by a NUL byte; texts first, each kind
    sorted."""
    out = bytearray(b"vornula-catalog 1\n")
    for kind, table in ((b"t", texts), (b"p", plurals)):
        for finnish, text in table:
            out += kind + finnish.encode("utf-8") + b"\0" + text.encode("utf-8") + b"\0"
    return bytes(out)


def rows_of(po_file):
    """The file's translated entries as (finnish, text, plural), sorted by
    the Finnish bytes."""
    rows = []
    for e in entries(po_file):
        forms = e.get("msgstr", [])
        if "fuzzy" in e.get("flags", []) or not forms or any(f == "" for f in forms):
            continue
        rows.append((e["msgid"], forms[0], forms[1] if len(forms) > 1 else ""))
    rows.sort(key=lambda r: r[0].encode("utf-8"))
    for a, b in zip(rows, rows[1:]):
        if a[0] == b[0]:
            sys.exit(f"{po_file}: {a[0]!r} twice")
    return rows


def code_of(po_file):
    """The language of a translators' file: the name of its folder."""
    return os.path.basename(os.path.dirname(os.path.abspath(po_file)))


def main():
    """catalog_source.py OUT.cpp NAMESPACE FUNCTION [--empty] [--blobs DIR] PO...
    --empty writes a catalog with no entries (the page's, whose texts are
    fetched); --blobs also writes each language's tables in the form the
    page fetches, as DIR/<name>.<code>.catalog."""
    output, namespace, function = sys.argv[1:4]
    args = sys.argv[4:]
    empty = "--empty" in args
    if empty:
        args.remove("--empty")
    blob_dir = None
    if "--blobs" in args:
        at = args.index("--blobs")
        blob_dir = args[at + 1]
        del args[at:at + 2]
    po_files = sorted(args, key=code_of)
    lines = [
        "// Made from the translators' files by catalog_source.py at build time.",
        '#include "console/catalog.h"',
        "",
        "namespace {",
        "",
    ]
    coded = []
    for index, po_file in enumerate(po_files):
        code = code_of(po_file)
        rows = rows_of(po_file)
        texts = [(r[0], r[1]) for r in rows]
        plurals = [(r[0], r[2]) for r in rows if r[2]]
        if blob_dir is not None:
            name = os.path.splitext(os.path.basename(po_file))[0]
            write_if_changed(os.path.join(blob_dir, f"{name}.{code}.catalog"), blob(texts, plurals))
        if empty:
            continue
        names = []
        lines.append(f"// po/{code}/{os.path.basename(po_file)}")
        for kind, table in (("kTexts", texts), ("kPlurals", plurals)):
            if not table:
                names.append("{}")
                continue
            names.append(f"{kind}{index}")
            lines.append(f"constexpr vornula::Translation {kind}{index}[] = {{")
            for finnish, text in table:
                lines.append(f"    {{{c_string(finnish)}, {c_string(text)}}},")
            lines.append("};")
        coded.append(f'{{"{code}", {{{names[0]}, {names[1]}}}}}')
    lines.append(f"constexpr vornula::Catalogs kCatalogs{{{', '.join(coded)}}};")
    lines += ["", "}  // namespace", "", f"namespace {namespace} {{", ""]
    lines.append(f"const vornula::Catalogs& {function}() {{ return kCatalogs; }}")
    lines += ["", f"}}  // namespace {namespace}", ""]
    write_if_changed(output, "\n".join(lines).encode("utf-8"))


if __name__ == "__main__":
    main()
