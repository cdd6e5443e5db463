#!/usr/bin/env bash
# Runs a Windows program under Wine in the build folder's own prefix:
#   wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
# CMake uses it as the emulator of the cross build, so ctest runs the test programs through it.
# The exit status is the program's.
set -u
. "$(dirname "$0")/wine-lib.sh"
prefix=$1
shift
command -v wine >/dev/null || { echo "wine-run: wine is not installed" >&2; exit 127; }
wine_environment "$prefix"
wine_prefix_ready "$prefix" || { echo "wine-run: the prefix $prefix could not be made" >&2; exit 1; }
exec wine "$@"
