#!/usr/bin/env bash
# Runs a test program on a private X server of the end-to-end tests' size (1024x768).
#   tests/host/with_display.sh <program> [arguments...]
. "$(dirname "$0")/../e2e/lib.sh"
start_display
"$@"
