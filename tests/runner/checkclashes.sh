#!/bin/sh
# Run before a folder's test program is linked: fails when two of its test sources define a
# class of the same name outside an anonymous namespace. The linker would keep one copy of
# such a class's inline members and virtual table for both files, so one test would silently
# run the other's helper.
#   checkclashes.sh <the program's objects...> -- <test sources...>
set -eu
objects=""
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
  objects="$objects $1"; shift
done
[ "$#" -gt 0 ] && shift
# Class definitions (not forward declarations) named in more than one of the sources.
classes=$(sed -n 's/^[[:space:]]*\(class\|struct\)[[:space:]]\{1,\}\([A-Za-z_][A-Za-z0-9_]*\)[[:space:]]*\(final[[:space:]]*\)\{0,1\}\([:{].*\)\{0,1\}$/\2/p' "$@" \
  | sort | uniq -d)
[ -n "$classes" ] || exit 0
status=0
for class in $classes; do
  # The objects (one per source, or one per batch of sources) that define the class.
  files=$(for object in $objects; do
    if nm -C --defined-only --extern-only "$object" 2>/dev/null \
        | grep -Eq " (vtable for |typeinfo for )?$class(::|<| |\$)"; then
      echo "$object"
    fi
  done)
  if [ "$(echo "$files" | grep -c .)" -gt 1 ]; then
    echo "error: class $class is defined outside an anonymous namespace in more than one test:" >&2
    grep -El "^[[:space:]]*(class|struct)[[:space:]]+$class([[:space:]]|[:{]|\$)" "$@" | sed 's|^|  |' >&2
    echo "  put each test's helpers in an anonymous namespace" >&2
    status=1
  fi
done
exit $status
