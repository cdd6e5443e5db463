#!/usr/bin/env bash
# Removes what "make install" installed: scripts/uninstall.sh BUILD_DIR DESTDIR PREFIX
# The list of files is what the build would install now, staged in a temporary folder, so it
# needs no record left by the install; each is removed from DESTDIR/PREFIX, then the folders
# of Marqel's own (libexec/marqel, share/marqel, share/doc/marqel) where they are left empty.
set -euo pipefail
build=$1 destdir=$2 prefix=$3
stage=$(mktemp -d "${TMPDIR:-/tmp}/marqel-uninstall.XXXXXX")
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
target=$destdir$prefix
removed=0
while IFS= read -r -d '' file; do
  relative=${file#"$stage$prefix"/}
  if [ -e "$target/$relative" ] || [ -L "$target/$relative" ]; then
    rm -f "$target/$relative"
    echo "removed $target/$relative"
    removed=$((removed + 1))
  fi
done < <(find "$stage$prefix" \( -type f -o -type l \) -print0 | sort -z)
while IFS= read -r -d '' folder; do
  relative=${folder#"$stage$prefix"/}
  case "$relative" in */marqel | marqel) rmdir "$target/$relative" 2>/dev/null || true ;; esac
done < <(find "$stage$prefix" -mindepth 1 -type d -print0 | sort -rz)
echo "$removed files removed from $target"
