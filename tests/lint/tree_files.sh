# shellcheck shell=bash
# The tree's files of one language, for the linters: those under version
# control and the new ones git does not ignore (outside a git checkout, the
# tree's own files, never a build folder's), known by their ending or by
# the interpreter their first line names. Sourced, from the tree's top:
#   files_of ENDING INTERPRETER-REGEX     (one file a line)
files_of() {
  local candidates f
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t candidates < <(git ls-files --cached --others --exclude-standard)
  else
    mapfile -t candidates < <(find . -path ./build -prune -o -path '*/node_modules' -prune -o \
      -type f -print | sed 's|^\./||' | sort)
  fi
  for f in "${candidates[@]}"; do
    [ -f "$f" ] || continue
    case $f in
      *."$1") printf '%s\n' "$f" ;;
      *) head -n 1 "$f" 2>/dev/null | grep -qE "^#!.*([/ ]|env )$2( |\$)" && printf '%s\n' "$f" ;;
    esac
  done
  return 0
}
