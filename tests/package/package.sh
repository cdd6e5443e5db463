#!/usr/bin/env bash
# The Debian package as a user and the archive see it:
#   package.sh BUILD_DIR VERSION RELEASE_DATE
# builds it with CPack in a temporary folder, then: lintian --pedantic --display-experimental
# shows nothing; every icon size is there;
# the metainfo is valid and names the menu entry that is installed; the menu entry is valid;
# the manual page renders without a warning and "man -k marqel" lists it once mandb has indexed
# it; the packaged changelog and program carry the version and release date of the build, and
# the files the time of SOURCE_DATE_EPOCH (else of the last commit); every
# program in the package is hardened as Debian's own are (hardening-check finds no "no").
set -u
build=$1 version=$2 release_date=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/marqel-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_eq() { [ "$1" = "$2" ] || fail "${3:-value}: expected '$2', got '$1'"; }

for tool in cpack lintian appstreamcli desktop-file-validate mandb man dpkg-parsechangelog hardening-check readelf; do
  command -v "$tool" >/dev/null || { echo "needs $tool (scripts/ensure-deps.sh package)"; exit 77; }
done

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$work/marqel_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"

# lintian at its most demanding shows nothing: no error, warning, information, pedantic note or
# experimental tag.
lintian --pedantic --display-experimental --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian could not check the package"; }
grep -E '^[A-Z]: ' "$work/lintian.log" && fail "lintian shows tags"

root=$work/root
dpkg-deb -x "$deb" "$root"
# The file times are those of SOURCE_DATE_EPOCH, where it is not set the last commit's.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$(dirname "$0")" log -1 --format=%ct 2>/dev/null)}
if [ -n "$epoch" ]; then
  expect_eq "$(stat -c %Y "$root/usr/bin/marqel")" "$epoch" "the time of /usr/bin/marqel in the package"
  newer=$(find "$root" -mindepth 1 -newermt "@$epoch" -print)
  [ -z "$newer" ] || fail "files in the package newer than SOURCE_DATE_EPOCH $epoch: $newer"
fi
expect_file() { [ -f "$root/$1" ] || fail "the package lacks /$1"; }
for f in usr/bin/marqel usr/libexec/marqel/marqel-layer-shell usr/share/man/man1/marqel.1.gz usr/share/doc/marqel/copyright \
  usr/share/doc/marqel/changelog.gz usr/share/marqel/marqel-autostart.desktop \
  usr/share/icons/hicolor/scalable/apps/marqel.svg; do
  expect_file "$f"
done
# The icon at every hicolor size, each PNG of the size its folder names.
for size in 16 24 32 48 64 128 256; do
  icon=usr/share/icons/hicolor/${size}x${size}/apps/marqel.png
  expect_file "$icon"
  expect_eq "$(od -An -tu1 -j16 -N8 "$root/$icon" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')" \
    "${size}x${size}" "the size of /$icon"
done

# AppStream: valid, and its launchable is the installed menu entry.
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml 2>/dev/null)
[ "$(wc -w <<<"$metainfo")" = 1 ] || fail "expected one metainfo file, found: $metainfo"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "the metainfo is not valid"; }
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file $(basename "$metainfo") for ID $id"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
expect_eq "$launchable" "$id.desktop" "the metainfo's launchable"
expect_file "usr/share/applications/$launchable"
# Its icon: the theme's, which the package holds at 64 and 128 pixels, the sizes a catalogue
# takes, and those two sizes served beside the pages.
icon=$(sed -n 's:.*<icon type="stock">\(.*\)</icon>.*:\1:p' "$metainfo")
expect_eq "$icon" "$(sed -n 's/^Icon=//p' "$root/usr/share/applications/$launchable")" "the metainfo's icon"
for size in 64 128; do
  expect_file "usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  grep -q "<icon type=\"remote\" width=\"$size\" height=\"$size\">.*/${size}x${size}.png</icon>" "$metainfo" ||
    fail "the metainfo names no $size-pixel icon"
done
grep -q '<caption>' "$metainfo" || fail "the screenshots have no captions"
expect_eq "$(grep -c '<screenshot[ >]' "$metainfo")" "$(grep -c '<caption>' "$metainfo")" "captions per screenshot"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names no release $version"
for entry in "$root/usr/share/applications/$launchable" "$root/usr/share/marqel/marqel-autostart.desktop"; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not a valid desktop entry"
done

# The manual page: no groff warning, indexed by mandb, found by man -k.
man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
  "$root/usr/share/man/man1/marqel.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has warnings: $man_warnings"
mandb -q "$root/usr/share/man" || fail "mandb could not index the manual page"
man -M "$root/usr/share/man" -k marqel | grep -q '^marqel (1) *- ' ||
  fail "man -k marqel does not list the page: $(man -M "$root/usr/share/man" -k marqel 2>&1)"
rendered=$(MANWIDTH=100 man -l "$root/usr/share/man/man1/marqel.1.gz" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS PREFERENCES TIVREL FILES ENVIRONMENT "EXIT STATUS" \
  "X11 AND WAYLAND"; do
  grep -qx "$section" <<<"$rendered" || fail "the manual page has no $section section"
done
for variable in DISPLAY XDG_CONFIG_HOME QT_QPA_PLATFORM; do
  grep -q "^ *$variable\$" <<<"$rendered" || fail "the manual page does not describe $variable"
done

# Hardened: every ELF program of the package, each property present. The x86 control-flow
# marking (IBT, SHSTK) is given to a program only when every object linked into it has it, the C
# library's start files included; where those lack it (Debian 12) no program can carry it, so it
# is asked for only where they have it.
start_file=$(${CXX:-c++} -print-file-name=Scrt1.o)
hardening_options=()
readelf -n "$start_file" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' || hardening_options+=(--nocfprotection)
programs=()
while IFS= read -r -d '' f; do
  [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] && programs+=("$f")
done < <(find "$root" -type f -perm -u+x -print0)
[ ${#programs[@]} -ge 2 ] || fail "expected at least two programs in the package, found: ${programs[*]}"
hardening=$(hardening-check "${hardening_options[@]}" "${programs[@]}" 2>&1)
if grep ': no' <<<"$hardening" | grep -qv '(ignored)$'; then
  echo "$hardening" >&2
  fail "a packaged program lacks some hardening"
fi

# One version everywhere: the package, its changelog, the program.
zcat "$root/usr/share/doc/marqel/changelog.gz" >"$work/changelog"
expect_eq "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" "$version" "the changelog's version"
expect_eq "$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)" "$release_date" \
  "the changelog's date (CHANGELOG.md beside project(VERSION))"
expect_eq "$(dpkg-deb -f "$deb" Version)" "$version" "the package's version"
expect_eq "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/marqel" --version | head -n 1 | cut -d' ' -f2)" \
  "$version" "the packaged program's version"
echo PASS
