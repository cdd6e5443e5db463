#!/usr/bin/env bash
# The screenshots' desk: what the strip shows in the README's pictures, the same on every
# machine apart from the root file system and the memory figures. Sourced by the screenshot
# scripts, which run in a mount namespace of their own (desk_enter: unshare -m, as root, with
# /dev/fuse and python3-fusepy), it mounts, seen by nothing outside the namespace:
#   D: "Photos"     a local disk, 931 GB with 412 GB free
#   E: "USB STICK"  a removable stick, 62 GB with 57 GB free
#   F: "backup"     a network share (sshfs, nas:/backup), 3.9 TB with 1.6 TB free
#   G: "(no disk)"  a DVD drive without a disc
# The block devices and labels that name them are a folder standing in for /sys/block and one
# for /dev (the real /dev's entries bound into it, beside disk/by-label).
#   desk_enter "$0" "$@"   (first thing in a script: runs it again in the namespace)
#   desk_up FOLDER         desk_down
DESK_PIDS=()

# Runs the calling script again in a mount namespace of its own, where the desk can be made;
# returns where it cannot (not root, no FUSE), and the pictures then show this machine's drives.
desk_enter() {
  [ -n "${MARQEL_DESK_NAMESPACE:-}" ] && return 0
  if desk_can_be_made && unshare -m --propagation private true 2>/dev/null; then
    exec env MARQEL_DESK_NAMESPACE=1 unshare -m --propagation private bash "$@"
  fi
  echo "note: the desk of the pictures needs root, /dev/fuse and python3-fusepy; this machine's drives are shown" >&2
}

desk_in_namespace() { [ -n "${MARQEL_DESK_NAMESPACE:-}" ]; }

desk_can_be_made() {
  [ "$(id -u)" -eq 0 ] && [ -c /dev/fuse ] && /usr/bin/python3 -c "import fusepy" 2>/dev/null
}

desk_block_device() {  # desk_block_device SYS NAME MAJOR:MINOR REMOVABLE SIZE [TYPE]
  mkdir -p "$1/$2/device"
  echo "$3" >"$1/$2/dev"
  echo "$4" >"$1/$2/removable"
  echo "$5" >"$1/$2/size"
  [ -n "${6:-}" ] && echo "$6" >"$1/$2/device/type"
  return 0
}

desk_partition() {  # desk_partition SYS DISK NAME MAJOR:MINOR
  mkdir -p "$1/$2/$3"
  echo "$4" >"$1/$2/$3/dev"
  echo 1 >"$1/$2/$3/partition"
}

desk_drive() {  # desk_drive FOLDER SOURCE TYPE TOTAL_GB FREE_GB LABEL
  mkdir -p "$1"
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/desk_drive.py" "$@" >/dev/null 2>&1 &
  DESK_PIDS+=($!)
  local i
  for i in $(seq 100); do grep -q " $1 " /proc/self/mountinfo && return 0; sleep 0.05; done
  echo "the desk's drive $1 did not mount" >&2
  return 1
}

desk_up() {
  local desk=$1 sys dev entry
  # Everything of the desk lies in a tmpfs of the namespace's own; desk_down lets it go and
  # takes the empty folder away.
  mount -t tmpfs marqel-desk "$desk" || return 1
  DESK_FOLDER=$desk
  sys=$desk/sys-block dev=$desk/dev
  mkdir -p "$sys" "$dev"
  mount -t tmpfs desk-sys "$sys" && mount -t tmpfs desk-dev "$dev" || return 1
  desk_block_device "$sys" sdb 8:16 0 1953525168
  desk_partition "$sys" sdb sdb1 8:17
  desk_block_device "$sys" sdc 8:32 1 121110528
  desk_partition "$sys" sdc sdc1 8:33
  desk_block_device "$sys" sr0 11:0 1 0 5
  # /dev as it is, with disk/by-label beside it.
  for entry in /dev/* /dev/.[!.]*; do
    [ -e "$entry" ] || [ -L "$entry" ] || continue
    local name=${entry#/dev/}
    if [ -L "$entry" ]; then
      cp -P "$entry" "$dev/$name"
    elif [ -d "$entry" ]; then
      mkdir -p "$dev/$name" && mount --rbind "$entry" "$dev/$name"
    else
      touch "$dev/$name" && mount --bind "$entry" "$dev/$name"
    fi
  done
  mkdir -p "$dev/disk/by-label"
  ln -s ../../sdb1 "$dev/disk/by-label/Photos"
  ln -s ../../sdc1 "$dev/disk/by-label/USB\\x20STICK"
  desk_drive "$desk/photos" /dev/sdb1 desk 931 412 Photos &&
    desk_drive "$desk/stick" /dev/sdc1 desk 62 57 "USB STICK" &&
    desk_drive "$desk/backup" nas:/backup sshfs 3900 1600 backup || return 1
  mount --bind "$sys" /sys/block && mount --rbind "$dev" /dev
}

# The desk as the Windows program sees it under Wine, in the prefix given: C: the prefix's own
# drive, D: to F: the desk's drives (their labels in .windows-label, F: a network drive); the
# tests' drives and Z: (the whole file system) left out. P: stays a link to nowhere, so that
# the Wine tests' scripts, which make their drives where P: is missing, leave the desk alone.
desk_wine_drives() {  # desk_wine_drives DESK PREFIX (with Wine's environment set)
  local desk=$1 devices=$2/dosdevices
  wineserver -w
  rm -f "$devices"/[m-o]: "$devices/z:"
  ln -sfn "$desk/no-drive" "$devices/p:"
  ln -sfn "$desk/photos" "$devices/d:"
  ln -sfn "$desk/stick" "$devices/e:"
  ln -sfn "$desk/backup" "$devices/f:"
  wine reg add 'HKLM\Software\Wine\Drives' /v e: /d floppy /f >/dev/null 2>&1 &&
    wine reg add 'HKLM\Software\Wine\Drives' /v f: /d network /f >/dev/null 2>&1 || return 1
  wineserver -w
}

desk_down() {
  [ ${#DESK_PIDS[@]} -gt 0 ] && kill "${DESK_PIDS[@]}" 2>/dev/null && wait "${DESK_PIDS[@]}" 2>/dev/null
  DESK_PIDS=()
  if [ -n "${DESK_FOLDER:-}" ]; then
    umount -l "$DESK_FOLDER" 2>/dev/null && rmdir "$DESK_FOLDER" 2>/dev/null
    DESK_FOLDER=
  fi
  return 0
}
