# Shared steps for running the Windows build under Wine, sourced by the scripts beside it.
#
# Everything Wine writes stays in the build folder: the prefix is given by the caller, and HOME
# and the XDG folders point into a folder beside it, so nothing reaches the user's home. The
# prefix is made on first use, once, under a lock, since several tests may start at the same time.
# Its display driver is the null driver, so programs can make windows without an X server; the
# end-to-end test switches it to X11 for its run.

wine_environment() {
  local prefix=$1
  export WINEPREFIX=$prefix
  export WINEDEBUG=${WINEDEBUG:--all}
  # No Mono or Gecko installers, no menu entries written into the desktop's folders, and no
  # debugger that would wait for a user when a program crashes.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
  export HOME=$prefix.home
  export XDG_CONFIG_HOME=$HOME/config XDG_DATA_HOME=$HOME/data XDG_CACHE_HOME=$HOME/cache
  mkdir -p "$HOME"
}

# Makes the prefix if it is missing. The first start of Wine in a fresh prefix takes a while.
wine_prefix_ready() {
  local prefix=$1
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/.marqel-ready" ]; then
      echo "wine: making the prefix $prefix" >&2
      wineboot -i >/dev/null 2>&1 || exit 1
      wine_set_driver null || exit 1
      touch "$prefix/.marqel-ready"
    fi
    wine_labelled_drives "$prefix"
    wine_fonts "$prefix"
  ) 9>"$prefix.lock"
}

# The faces the program's windows are drawn with, from Debian's fonts-wine: "MS Sans Serif" and
# "Marlett" (the glyphs of the title bar's close box) among them. Wine reads the prefix's Fonts
# folder when a program starts, so a prefix made before the package was installed gets them too.
WINE_FONTS=${WINE_FONTS:-/usr/share/wine/fonts}
wine_fonts() {
  local prefix=$1 fonts="$1/drive_c/windows/Fonts" font
  [ -d "$WINE_FONTS" ] || { echo "wine: $WINE_FONTS is missing (fonts-wine): substitutes are drawn" >&2; return 0; }
  [ -f "$fonts/ms_sans_serif.ttf" ] && return 0
  mkdir -p "$fonts"
  for font in "$WINE_FONTS"/*.ttf "$WINE_FONTS"/*.fon; do
    [ -e "$font" ] && cp -n "$font" "$fonts/"
  done
}

# Drives M: to P: are folders with volume labels of 20, 21 and 32 characters and the label
# "dfg4r", which Wine reads from each folder's .windows-label file. Wine learns of new drives
# when it starts, so they are made before the first program runs.
wine_labelled_drives() {
  local prefix=$1 letter label
  [ -L "$prefix/dosdevices/p:" ] && return 0
  wineserver -w
  while IFS='|' read -r letter label; do
    mkdir -p "$prefix.drives/$letter"
    printf '%s' "$label" >"$prefix.drives/$letter/.windows-label"
    ln -sfn "$prefix.drives/$letter" "$prefix/dosdevices/$letter:"
  done <<'DRIVES'
m|Label of twenty char
n|Label of 21 character
o|A label of thirty-two characters
p|dfg4r
DRIVES
}

# wine_set_driver null|x11: the display driver of the prefix, taken up by the next Wine session.
wine_set_driver() {
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$1" /f >/dev/null 2>&1 || return 1
  wineserver -w
}
