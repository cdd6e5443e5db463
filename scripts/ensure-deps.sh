#!/usr/bin/env bash
# Installs the Debian packages a make target needs, and only those that are missing.
# Usage: scripts/ensure-deps.sh build|run|test|bench|windows|wine|fuzz|package ...
# As root it calls apt-get directly, otherwise through sudo; where neither is possible it
# stops and names the packages, so the user can install them another way.
set -euo pipefail

packages_for() {
  case "$1" in
    # What the default build compiles and links: both Linux programs (Qt 6 and the OpenGL headers
    # its CMake package asks for, GTK 3 with gtk-layer-shell, X11, xcb, the Wayland client with
    # wayland-scanner), the tests and their helpers (GoogleTest, XTest, xkbcommon), and the manual
    # page and changelog it compresses.
    build)   echo "cmake make g++ pkg-config gzip qt6-base-dev libgl-dev libgtest-dev libgmock-dev libx11-dev libpng-dev libxtst-dev libxcb1-dev libxcb-xinput-dev libxcb-record0-dev libxcb-randr0-dev libxcb-xinerama0-dev libgtk-3-dev libgtk-layer-shell-dev libwayland-dev libxkbcommon-dev" ;;
    # What the program needs when it runs, beyond the libraries it links: the faces its fonts map to.
    run)     echo "fonts-liberation" ;;
    # The programs the tests run: X servers (Xephyr for a screen that resizes) and a window
    # manager, the Wayland compositors and their tools, ImageMagick for screenshots, FUSE for the
    # hung shares, python3 for the checks.
    test)    echo "xvfb xserver-xephyr xdotool x11-utils x11-xserver-utils openbox imagemagick fuse3 python3-fusepy python3 sway grim wtype xwayland mutter dbus-daemon" ;;
    # Google Benchmark, and what the whole-process benchmark runs the program with.
    bench)   echo "libbenchmark-dev xvfb xdotool python3" ;;
    windows) echo "cmake make g++-mingw-w64-i686 binutils-mingw-w64-i686 googletest nsis zip unzip" ;;
    wine)    echo "wine32:i386 wine fonts-wine" ;;
    fuzz)    echo "clang libclang-rt-14-dev" ;;
    package) echo "desktop-file-utils dpkg-dev devscripts file lintian appstream man-db" ;;
    *) echo "ensure-deps: unknown package set '$1'" >&2; exit 2 ;;
  esac
}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

wanted=()
for set in "$@"; do
  # (Apart from the loop, so that an unknown set stops the script.)
  list=$(packages_for "$set") || exit 2
  for p in $list; do
    installed "$p" || wanted+=("$p")
  done
done
[ ${#wanted[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  run=(sudo)
else
  echo "Marqel needs these Debian packages, and this account cannot install them:" >&2
  echo "  ${wanted[*]}" >&2
  echo "Install them as root (apt-get install ${wanted[*]}) and run the command again." >&2
  exit 1
fi

needs_i386=0
for p in "${wanted[@]}"; do case "$p" in *:i386) needs_i386=1 ;; esac; done
if [ "$needs_i386" -eq 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${run[@]}" dpkg --add-architecture i386
fi

echo "Installing: ${wanted[*]}"
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${wanted[@]}"
