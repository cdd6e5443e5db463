#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it:
#   e2e-installer.sh MARQEL_SETUP_EXE VERSION WINE_PREFIX HOMEPAGE CONTACT WINDOW_TEXTS_EXE HOMEPAGE CONTACT
# 1. The installer carries the version resource and the icon.
# 2. A silent install (/S) puts marqel.exe, the licence and the uninstaller under the user's
#    local programs folder, a Start-menu shortcut, the Run value and the entry in the list of
#    installed programs (name, version, publisher, the build's addresses, icon, size); the uninstaller carries a
#    version resource of its own, which calls it the uninstaller, and the icon.
# 3. The installed program, started from there, reveals its strip at the left screen edge.
# 4. A silent uninstall while it runs ends it (status 0), then leaves no file, shortcut or key,
#    and keeps HKCU\Software\Marqel.
# 5. Installing with /NOAUTOSTART writes no Run value; uninstalling with /REMOVESETTINGS takes
#    the settings too.
# 6. A silent upgrade while the installed Marqel runs ends it and starts the new one.
# 7. Installing again into another folder (/D=) moves the install: the earlier folder's files
#    go, the list of installed programs names the new folder, and the Marqel that ran from the
#    earlier folder is started again from the new one.
# 8. The uninstaller ends only the Marqel it removes: a portable copy running from another
#    folder goes on.
# 9. The uninstaller shown, not silent: its page of components says nothing of space needed.
set -u
setup=$1 version=$2 prefix=$3 homepage=$4 contact=$5 window_texts=$6
exe=marqel.exe  # the name Wine gives the program's X windows
. "$(dirname "$0")/wine-e2e-lib.sh"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Marqel'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
settings_key='HKCU\Software\Marqel'

# reg_value KEY NAME: the data of one value, or nothing (status 1) when it is missing.
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +REG_[A-Z_]+ +/, ""); print; found = 1 } END { exit !found }'
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_path() { winepath -w "$1" 2>/dev/null | tr -d '\r'; }
# Wine shows a Windows process by its program file: a Marqel runs from the folder FOLDER (a
# Unix path), whichever way the file name is written.
runs_from() {
  ps -eo args= | tr -d '\r' | grep -qixF "$(windows_path "$1")\\marqel.exe"
}
runs_not_from() { ! runs_from "$1"; }

# expect_resources FILE WHAT DESCRIPTION: the version resource names Marqel, its version and
# what the file is; an icon is in.
expect_resources() {
  local resources
  resources=$(i686-w64-mingw32-windres -i "$1" -O rc 2>/dev/null) || fail "the $2's resources cannot be read"
  grep -q 'Type: version' <<<"$resources" || fail "the $2 has no version resource"
  grep -qF "VALUE \"ProductName\", \"Marqel\"" <<<"$resources" || fail "the $2's version resource does not name Marqel"
  grep -qF "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" || fail "the $2's version is not $version"
  grep -qF "VALUE \"FileDescription\", \"$3\"" <<<"$resources" ||
    fail "the $2 is not described as '$3': $(grep FileDescription <<<"$resources")"
  grep -q 'Type: group icon' <<<"$resources" || fail "the $2 has no icon"
}

silently() {
  wine "$@" >>"$E2E_DIR/marqel.log" 2>&1
  local status=$?
  wineserver -w  # the uninstaller goes on in a copy of itself after the first process ends
  return $status
}

wine_environment "$prefix"
wine_prefix_ready "$prefix" || fail "the Wine prefix could not be made"
trap 'stop_program; wine_set_driver null; stop_display' EXIT

local_appdata=$(unix_path "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")
appdata=$(unix_path "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")
[ -d "$local_appdata" ] && [ -d "$appdata" ] || fail "the user's folders are unknown: '$local_appdata' '$appdata'"
install_dir=$local_appdata/Programs/Marqel
shortcut="$appdata/Microsoft/Windows/Start Menu/Programs/Marqel.lnk"

# A run that failed half way is cleared away first.
[ -f "$install_dir/uninstall.exe" ] && silently "$install_dir/uninstall.exe" /S
rm -rf "$install_dir" "$shortcut"
wine reg delete "$uninstall_key" /f >/dev/null 2>&1
wine reg delete "$run_key" /v Marqel /f >/dev/null 2>&1
wine reg delete "$settings_key" /f >/dev/null 2>&1
wine reg add "$settings_key" /v shift /d 5 /f >/dev/null 2>&1 || fail "the settings could not be made"

# 1, 2: the installer and what it leaves.
expect_resources "$setup" installer "Marqel $version setup"
silently "$setup" /S || fail "the silent install ended with status $?"
for f in marqel.exe LICENSE.txt uninstall.exe; do
  [ -f "$install_dir/$f" ] || fail "the install lacks $install_dir/$f: $(ls "$install_dir" 2>&1)"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
expect_resources "$install_dir/uninstall.exe" uninstaller "Marqel $version uninstaller"
win_dir=$(reg_value "$uninstall_key" InstallLocation) || fail "no InstallLocation in $uninstall_key"
expect_eq "$(unix_path "$win_dir")" "$install_dir" "the install location"
expect_eq "$(reg_value "$run_key" Marqel)" "\"$win_dir\\marqel.exe\"" "the Run value"
expect_eq "$(reg_value "$uninstall_key" DisplayName)" "Marqel" "DisplayName"
expect_eq "$(reg_value "$uninstall_key" DisplayVersion)" "$version" "DisplayVersion"
expect_eq "$(reg_value "$uninstall_key" Publisher)" "the Marqel developers" "Publisher"
expect_eq "$(reg_value "$uninstall_key" URLInfoAbout)" "$homepage" "URLInfoAbout"
expect_eq "$(reg_value "$uninstall_key" HelpLink)" "${homepage}issues" "HelpLink"
expect_eq "$(reg_value "$uninstall_key" Contact)" "$contact" "Contact"
expect_eq "$(reg_value "$uninstall_key" DisplayIcon)" "$win_dir\\marqel.exe,0" "DisplayIcon"
expect_eq "$(reg_value "$uninstall_key" UninstallString)" "\"$win_dir\\uninstall.exe\"" "UninstallString"
size_kb=$(($(reg_value "$uninstall_key" EstimatedSize)))
files_kb=$(($(du -skL "$install_dir" | cut -f1)))
[ "$size_kb" -ge $((files_kb * 9 / 10)) ] && [ "$size_kb" -le $((files_kb * 11 / 10 + 8)) ] ||
  fail "EstimatedSize is $size_kb KB, the files take $files_kb KB"

# 3: the installed program on a private X server.
start_display
wine_set_driver x11 || fail "the X11 driver could not be chosen"
start_program "$install_dir/marqel.exe"
wait_for 30 "the installed program's strip shown at the left edge" strip_shown_after_touch 300
read -r x _ _ _ < <(geometry_of "$(visible_strip)")
expect_eq "$x" 0 "the strip's left"

# 4: the silent uninstall, with the program still running.
wine "$install_dir/uninstall.exe" /S >>"$E2E_DIR/uninstall.log" 2>&1 || fail "the silent uninstall ended with status $?"
expect_exit_status 0 30
timeout 60 wineserver -w || fail "Wine did not wind down after the uninstall"
[ -e "$install_dir" ] && fail "the uninstall left $install_dir: $(ls -A "$install_dir")"
[ -e "$shortcut" ] && fail "the uninstall left the shortcut"
reg_value "$run_key" Marqel >/dev/null && fail "the uninstall left the Run value"
key_exists "$uninstall_key" && fail "the uninstall left $uninstall_key"
expect_eq "$(reg_value "$settings_key" shift)" 5 "the settings kept by the uninstall"

# 5: the choices of a silent install and uninstall.
silently "$setup" /S /NOAUTOSTART || fail "the install with /NOAUTOSTART ended with status $?"
[ -f "$install_dir/marqel.exe" ] || fail "the install with /NOAUTOSTART left no program"
reg_value "$run_key" Marqel >/dev/null && fail "/NOAUTOSTART wrote the Run value"
silently "$install_dir/uninstall.exe" /S /REMOVESETTINGS || fail "the uninstall with /REMOVESETTINGS ended with status $?"
[ -e "$install_dir" ] && fail "the second uninstall left $install_dir"
key_exists "$settings_key" && fail "/REMOVESETTINGS kept $settings_key"

# install_leaving_marqel ARGUMENTS...: a silent install, which may leave a Marqel it started running, so
# Wine is not waited for.
install_leaving_marqel() {
  timeout 120 wine "$setup" /S "$@" >>"$E2E_DIR/marqel.log" 2>&1 || fail "the install $* ended with status $?"
}

# 6: the silent upgrade.
silently "$setup" /S /NOAUTOSTART || fail "the install before the upgrade ended with status $?"
start_program "$install_dir/marqel.exe"
wait_for 30 "the installed program's strip before the upgrade" strip_shown_after_touch 300
install_leaving_marqel /NOAUTOSTART
expect_exit_status 0 30
wait_for 30 "Marqel started again from $install_dir after the upgrade" runs_from "$install_dir"
wait_for 30 "the upgraded program's strip" strip_shown_after_touch 300

# 7: into another folder, with the upgraded Marqel running from the first.
other_dir=$HOME/MarqelElsewhere
rm -rf "$other_dir"
install_leaving_marqel /NOAUTOSTART "/D=$(windows_path "$other_dir")"
wait_for 30 "the Marqel of $install_dir ended" runs_not_from "$install_dir"
[ -e "$install_dir" ] && fail "the install into another folder left $install_dir: $(ls -A "$install_dir")"
for f in marqel.exe LICENSE.txt uninstall.exe; do
  [ -f "$other_dir/$f" ] || fail "the install into another folder lacks $f: $(ls "$other_dir" 2>&1)"
done
expect_eq "$(unix_path "$(reg_value "$uninstall_key" InstallLocation)")" "$other_dir" "the install location after the move"
wait_for 30 "Marqel started again from $other_dir" runs_from "$other_dir"
wait_for 30 "the moved program's strip" strip_shown_after_touch 300

# 8: a portable copy beside an uninstall.
wineserver -k 2>/dev/null
wineserver -w
portable_dir=$HOME/portable
mkdir -p "$portable_dir"
cp "$other_dir/marqel.exe" "$portable_dir/marqel.exe"
start_program "$portable_dir/marqel.exe"
wait_for 30 "the portable program's strip" strip_shown_after_touch 300
timeout 60 wine "$other_dir/uninstall.exe" /S >>"$E2E_DIR/uninstall.log" 2>&1 || fail "the uninstall beside a portable copy ended with status $?"
gone() { [ ! -e "$1" ]; }
wait_for 30 "the uninstall to remove $other_dir" gone "$other_dir"
sleep 1
kill -0 "$MARQEL_PID" 2>/dev/null || fail "the uninstall ended the portable Marqel"
wait_for 10 "the portable program's strip after the uninstall" strip_shown_after_touch 300
rm -rf "$portable_dir"
stop_program

# 9: the uninstaller's pages, read as a user reads them and its buttons pressed
# (window-texts.exe).
silently "$setup" /S /NOAUTOSTART || fail "the install before the shown uninstall ended with status $?"
uninstaller_texts() { wine "$window_texts" "Marqel $version Uninstall" "$@" 2>/dev/null | tr -d '\r'; }
uninstaller_page() { uninstaller_texts | grep -qxF "$1"; }
wine "$install_dir/uninstall.exe" >>"$E2E_DIR/uninstall.log" 2>&1 &
MARQEL_PID=$!  # stopped with the program at the end
wait_for 30 "the uninstaller's first page" uninstaller_page "Uninstall Marqel $version"
uninstaller_texts "&Next >" >/dev/null
wait_for 10 "the uninstaller's page of components" uninstaller_page "Select components to uninstall:"
texts=$(uninstaller_texts)
grep -qi "space" <<<"$texts" && fail "the uninstaller's page of components speaks of space: $(grep -i space <<<"$texts")"
uninstaller_texts "Cancel" >/dev/null
uninstaller_closed() { [ -z "$(uninstaller_texts)" ]; }
wait_for 10 "the uninstaller closed by Cancel" uninstaller_closed
MARQEL_PID=""
silently "$install_dir/uninstall.exe" /S || fail "the last uninstall ended with status $?"
echo PASS
