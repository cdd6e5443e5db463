#!/usr/bin/env bash
# The libraries each Linux program links by name (readelf -d, NEEDED): the layer-shell program
# links neither Qt nor libxcb, the X11 program neither GTK nor the Wayland client library.
# Usage: linked_libraries.sh <marqel> <marqel-layer-shell>
set -u
x11_program=$1
layer_shell_program=$2

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

status=0
refuse() {  # program, pattern, what
  local found
  found=$(needed "$1" | grep -E "$2")
  if [ -n "$found" ]; then
    echo "$(basename "$1") links $3: $(echo $found)"
    status=1
  fi
}

for program in "$x11_program" "$layer_shell_program"; do
  if ! needed "$program" | grep -q '^libc\.so'; then
    echo "$(basename "$program"): readelf found no NEEDED entries"
    exit 1
  fi
done
refuse "$layer_shell_program" '^libQt' 'Qt'
refuse "$layer_shell_program" '^libxcb' 'libxcb'
refuse "$x11_program" '^lib(gtk|gdk)-' 'GTK'
refuse "$x11_program" '^libwayland-' 'the Wayland client library'
[ $status -eq 0 ] && echo "marqel and marqel-layer-shell link only their own toolkits"
exit $status
