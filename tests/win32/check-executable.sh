#!/usr/bin/env bash
# The Windows program as it is shipped: check-executable.sh MARQEL_EXE VERSION
# A PE32 program for i386 in the Windows GUI subsystem (no console window), with the runtime
# linked in, so that it imports only DLLs that every Windows system has, and with the program's
# icon, version (the build's) and manifest resources; hardened: loaded at a random address
# (ASLR, with the relocations that needs) and with data not executable (DEP), and built with
# the stack protector (libssp's check linked in).
set -u
exe=$1 version=$2
objdump=i686-w64-mingw32-objdump
windres=i686-w64-mingw32-windres
fail() { echo "FAIL: $*" >&2; exit 1; }

headers=$($objdump -p "$exe") || fail "$exe is no PE file"
grep -q 'file format pei-i386' <<<"$headers" || fail "not an i386 PE file"
grep -qE '^Magic[[:space:]]+010b[[:space:]]+\(PE32\)' <<<"$headers" || fail "not PE32"
grep -qE '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' <<<"$headers" || fail "not a GUI program"

for flag in DYNAMIC_BASE NX_COMPAT; do
  grep -qE "^[[:space:]]+$flag\$" <<<"$headers" || fail "not marked $flag"
done
grep -qE '^[[:space:]]+relocations stripped$' <<<"$headers" &&
  fail "its relocations are stripped, so it cannot be moved for ASLR"
grep -qa 'stack smashing detected' "$exe" || fail "no stack protector (libssp's check is not linked in)"

system_dlls='^(advapi32|comctl32|gdi32|kernel32|msvcrt|user32|shell32|ole32|version)\.dll$'
while read -r dll; do
  tr '[:upper:]' '[:lower:]' <<<"$dll" | grep -qE "$system_dlls" || fail "imports $dll, which is not a system DLL"
done < <(awk '/DLL Name:/ {print $3}' <<<"$headers")

resources=$($windres -i "$exe" -O rc 2>/dev/null) || fail "its resources cannot be read"
grep -q 'Name: "MAINICON"' <<<"$resources" || fail "no program icon"
grep -q 'Type: version' <<<"$resources" || fail "no version resource"
grep -q 'VALUE "ProductName", "Marqel"' <<<"$resources" || fail "the version resource does not name Marqel"
grep -qF "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" || fail "the version resource does not say $version"
grep -qF "FILEVERSION ${version//./, }, 0" <<<"$resources" || fail "the file version is not $version"
grep -q 'Type: 24' <<<"$resources" || fail "no manifest"
echo PASS
