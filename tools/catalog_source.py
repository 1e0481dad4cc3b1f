#!/usr/bin/env python3
"""Writes a C++ source holding a translators' PO file as a sorted constant
table (vornula::Translation), for the console to look texts up in.

  catalog_source.py PO_FILE OUTPUT.cpp NAMESPACE FUNCTION

A missing PO file gives an empty catalog, so a game whose translation is
not written yet still builds (and plays in Finnish). Untranslated and
fuzzy entries are left out: the catalog test names them.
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
    """The catalog as the page fetches it: "vornula-catalog 1\n", then each
    entry as a kind byte (t a text, p a plural), its Finnish and its
    English, each ended by a NUL byte; texts first, each kind sorted."""
    out = bytearray(b"vornula-catalog 1\n")
    for kind, table in ((b"t", texts), (b"p", plurals)):
        for finnish, english in table:
            out += kind + finnish.encode("utf-8") + b"\0" + english.encode("utf-8") + b"\0"
    return bytes(out)


def main():
    """catalog_source.py PO OUT.cpp NAMESPACE FUNCTION [--empty] [--blob OUT]
    --empty writes a catalog with no entries (the page's, whose English is
    fetched); --blob also writes the catalog in the form the page fetches."""
    po_file, output, namespace, function = sys.argv[1:5]
    options = sys.argv[5:]
    rows = []
    if os.path.exists(po_file):
        for e in entries(po_file):
            forms = e.get("msgstr", [])
            if "fuzzy" in e.get("flags", []) or not forms or any(f == "" for f in forms):
                continue
            plural = forms[1] if len(forms) > 1 else ""
            rows.append((e["msgid"], forms[0], e.get("msgid_plural", ""), plural))
    rows.sort(key=lambda r: r[0].encode("utf-8"))
    for a, b in zip(rows, rows[1:]):
        if a[0] == b[0]:
            sys.exit(f"{po_file}: {a[0]!r} twice")
    texts = [(r[0], r[1]) for r in rows]
    plurals = [(r[0], r[3]) for r in rows if r[3]]
    if "--blob" in options:
        write_if_changed(options[options.index("--blob") + 1], blob(texts, plurals))
    if "--empty" in options:
        texts, plurals = [], []
    lines = [
        f"// Made from {os.path.basename(po_file)} by catalog_source.py at build time.",
        '#include "console/catalog.h"',
        "",
        "namespace {",
        "",
    ]
    for name, table in (("kTexts", texts), ("kPlurals", plurals)):
        if not table:
            continue
        lines.append(f"constexpr vornula::Translation {name}[] = {{")
        for finnish, english in table:
            lines.append(f"    {{{c_string(finnish)}, {c_string(english)}}},")
        lines.append("};")
    lines += ["", "}  // namespace", "", f"namespace {namespace} {{", ""]
    text_table = "kTexts" if texts else "{}"
    plural_table = "kPlurals" if plurals else "{}"
    lines.append(f"vornula::Catalog {function}() {{ return {{{text_table}, {plural_table}}}; }}")
    lines += ["", f"}}  // namespace {namespace}", ""]
    write_if_changed(output, "\n".join(lines).encode("utf-8"))


if __name__ == "__main__":
    main()
