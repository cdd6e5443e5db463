#!/usr/bin/env bash
# Two packages of the same sources are the same byte for byte:
#   reproducible.sh SOURCE_DIR [JOBS]
# copies the sources (the files git tracks, as they are now) into two folders at different
# depths, a second apart so that the copies' file times differ, builds the programs and the
# package in each with no SOURCE_DATE_EPOCH set, and compares the two .deb files. Where they
# differ, diffoscope (where installed) or a list of the files that differ says where.
set -u
source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/marqel-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cmake cpack git dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "needs $tool"; exit 77; }
done
git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 || { echo "SKIP: $source_dir is no git checkout"; exit 77; }

unset SOURCE_DATE_EPOCH
jobs=${2:-4}  # the processors ctest counts this test as taking
build_in() {  # build_in FOLDER: copies the sources there and builds the package in FOLDER/build
  local folder=$1
  mkdir -p "$folder"
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 cp -P --parents --no-preserve=timestamps -t "$folder" 2>/dev/null) ||
    fail "could not copy the sources into $folder"
  cmake -S "$folder" -B "$folder/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARQEL_TESTS=OFF \
    -DMARQEL_BENCH=OFF >"$folder/configure.log" 2>&1 || { cat "$folder/configure.log" >&2; fail "configure in $folder"; }
  cmake --build "$folder/build" -j "$jobs" --target marqel marqel-layer-shell marqel_documents \
    >"$folder/build.log" 2>&1 || { tail -n 30 "$folder/build.log" >&2; fail "build in $folder"; }
  (cd "$folder/build" && cpack -G DEB) >"$folder/cpack.log" 2>&1 ||
    { cat "$folder/cpack.log" >&2; fail "cpack in $folder"; }
}
build_in "$work/one"
sleep 1
build_in "$work/second/folder/two"

one=$(ls "$work"/one/build/marqel_*.deb) two=$(ls "$work"/second/folder/two/build/marqel_*.deb)
if ! cmp -s "$one" "$two"; then
  if command -v diffoscope >/dev/null; then
    diffoscope --text - "$one" "$two" | head -n 200 >&2
  else
    mkdir "$work/x1" "$work/x2"
    dpkg-deb -R "$one" "$work/x1" && dpkg-deb -R "$two" "$work/x2"
    diff -r "$work/x1" "$work/x2" | head -n 40 >&2
    dpkg-deb -c "$one" >"$work/list1"; dpkg-deb -c "$two" >"$work/list2"
    diff "$work/list1" "$work/list2" | head -n 40 >&2
  fi
  fail "two builds of the same sources gave different packages"
fi
echo "PASS: $(basename "$one") $(sha256sum <"$one" | cut -c1-16)"
