#!/usr/bin/env bash
# make install and make uninstall in a staging folder:
#   install.sh BUILD_DIR SOURCE_DIR
# the installed programs are stripped (no symbol table, no debugging information), the Wayland
# program lies in libexec/marqel, and uninstalling takes every installed file and Marqel's own
# folders away again.
set -u
build=$1 source_dir=$2
stage=$(mktemp -d "${TMPDIR:-/tmp}/marqel-install.XXXXXX")
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v readelf >/dev/null || { echo "needs readelf"; exit 77; }
prefix=/usr/local
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" --strip >"$stage.log" 2>&1 ||
  { cat "$stage.log" >&2; rm -f "$stage.log"; fail "the install failed"; }
rm -f "$stage.log"
for program in bin/marqel libexec/marqel/marqel-layer-shell; do
  [ -x "$stage$prefix/$program" ] || fail "no $prefix/$program"
  sections=$(readelf -S -W "$stage$prefix/$program")
  grep -qE ' \.(symtab|debug_info) ' <<<"$sections" && fail "$prefix/$program is not stripped"
done
"$source_dir/scripts/uninstall.sh" "$build" "$stage" "$prefix" >/dev/null || fail "the uninstall failed"
left=$(find "$stage" -type f -o -type l)
[ -z "$left" ] || fail "the uninstall left: $left"
left=$(find "$stage" -type d -name marqel)
[ -z "$left" ] || fail "the uninstall left Marqel's folders: $left"
echo PASS
