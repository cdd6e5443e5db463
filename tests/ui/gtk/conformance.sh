#!/bin/bash
# The peer conformance cases on the GTK peers: the test program on a headless sway of its own,
# as the Wayland end-to-end tests start it. Usage: conformance.sh PROGRAM [gtest options]
# Environment: MARQEL_VIRTUAL_POINTER, MARQEL_VIRTUAL_KEYBOARD (the end-to-end tests' own).
source "$(dirname "$0")/../../e2e/wayland/lib.sh"
PROGRAM=$1
shift

start_sway
# A keyboard on the seat, for the key events the cases send.
start_keyboard
# Typed keys reach the fields through GTK's own input method, not the compositor's.
GDK_BACKEND=wayland GTK_IM_MODULE=gtk-im-context-simple "$PROGRAM" "$@" || fail "a conformance case failed"
