#!/usr/bin/env python3
"""Makes a game's single file from emscripten's -sSINGLE_FILE page.

  single_file.py PAGE OUT PART...

The page's parts (PART: the reading view, the English words) are written
in after <body>, as the file has nothing beside it to load them from.

emscripten writes the WebAssembly in as base64, whose gzip is a third
larger than the WebAssembly's own gzip (13 kB a game). It goes in
gzip-compressed instead, and then base64, which costs gzip little over
the compressed bytes; a hook of emscripten's start unpacks it with the
browser's DecompressionStream. The program's script is shortened by
terser, as the served page's is (2 kB gzip).
"""
import base64
import gzip
import re
import subprocess
import sys

page, out, *parts = sys.argv[1:]
html = open(page, encoding="utf-8").read()

# The program's script, the page's last: emscripten's, the page's own at its head.
start = html.rindex("<script>\n") + len("<script>\n")
end = html.index("</script>", start)
script = html[start:end]
assert script.startswith("var Module="), "emscripten's script not found"

# The WebAssembly taken out of the script: emscripten 3.1.6 names it once.
program = re.compile(r'wasmBinaryFile="data:application/octet-stream;base64,([A-Za-z0-9+/=]+)"')
(wasm,) = program.findall(script)
script = program.sub('wasmBinaryFile=""', script)
packed = base64.b64encode(gzip.compress(base64.b64decode(wasm), 9, mtime=0)).decode()
script = subprocess.run(["terser", "--mangle", "--compress"], input=script,
                        stdout=subprocess.PIPE, text=True, check=True).stdout

# emscripten's start calls Module.instantiateWasm, where a page has one, in
# place of its own: this one waits for the program, which comes last in
# the file (the page, its script and its loading sign come before it, and
# gzip finds the page's words again in its script), unpacks and instantiates
# it, and hands emscripten the instance, which starts the game from there.
unpack = """<script>
var Module = { instantiateWasm(imports, ready) {
  new Promise((given) => { Module.program = given; })
    .then((packed) => fetch(`data:;base64,${packed}`))
    .then((r) => new Response(r.body.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer())
    .then((bytes) => WebAssembly.instantiate(bytes, imports))
    .then((made) => ready(made.instance));
  return {};
} };
</script>
"""
inlined = "".join(f"<script>\n{open(p, encoding='utf-8').read()}</script>\n" for p in parts)
at = html.index("<body>") + len("<body>\n")
before_script = start - len("<script>\n")
after_script = end + len("</script>\n")
handover = f"<script>Module.program('{packed}');</script>\n"
html = (html[:at] + inlined + html[at:before_script] + unpack + html[before_script:start] + script
        + html[end:after_script] + handover + html[after_script:])
open(out, "w", encoding="utf-8").write(html)
