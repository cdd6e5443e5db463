#!/usr/bin/env bash
# The portable zip: check-portable-zip.sh ZIP MARQEL_EXE VERSION
# It holds exactly the program (the same bytes as the build's), the licence and a short read-me
# that names the version, both with Windows line ends.
set -u
zip=$1 exe=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$zip" ] || fail "no $zip"
[ "$(basename "$zip")" = "marqel-$version-win32.zip" ] || fail "the zip is named $(basename "$zip")"
names=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[ "$names" = "LICENSE.txt README.txt marqel.exe " ] || fail "the zip holds: $names"
cmp -s <(unzip -p "$zip" marqel.exe) "$exe" || fail "the zip's marqel.exe is not the build's"
readme=$(unzip -p "$zip" README.txt)
grep -q "^Marqel $version " <<<"$readme" || fail "the read-me does not name version $version"
grep -q $'\r$' <<<"$readme" || fail "the read-me has no Windows line ends"
unzip -p "$zip" LICENSE.txt | grep -q '^MIT License' || fail "LICENSE.txt is not the MIT licence"
echo PASS
