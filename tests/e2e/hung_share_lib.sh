# Dead network shares for the tests that need them: FUSE file systems that mount like sshfs and
# whose statfs never answers (hung_share.py), in a mount namespace of the test's own so that
# nothing is seen outside it.
#
# Source it first and call enter_share_namespace "$@": it skips the test (status 77) where FUSE,
# fusepy or the namespace is missing, and otherwise runs the script again inside a namespace.
# Then source lib.sh and set `trap end_shares EXIT`, so that the shares' daemons end with the
# test; mount_share, mount_shares and mounted need lib.sh's E2E_DIR and wait_for.
HUNG_SHARE_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

enter_share_namespace() {
  [ -n "${MARQEL_SHARE_NAMESPACE:-}" ] && return 0
  [ -c /dev/fuse ] || { echo "SKIP: /dev/fuse is missing, so no FUSE share can be mounted here"; exit 77; }
  /usr/bin/python3 -c "import fusepy" 2>/dev/null || { echo "SKIP: python3-fusepy is not installed"; exit 77; }
  unshare -m --propagation private true 2>/dev/null ||
    { echo "SKIP: unshare -m is not permitted here (it needs root or CAP_SYS_ADMIN)"; exit 77; }
  exec env MARQEL_SHARE_NAMESPACE=1 unshare -m --propagation private bash "$0" "$@"
}

SHARE_PIDS=()
STATFS_LOG=${STATFS_LOG:-/dev/null}

end_shares() {
  # A share's daemon cannot end while its statfs hangs, so it is killed; the queries stuck on it
  # then fail and the helper they held ends.
  [ ${#SHARE_PIDS[@]} -gt 0 ] && kill -9 "${SHARE_PIDS[@]}" 2>/dev/null
  local folder
  for folder in "$E2E_DIR"/shares/*; do umount -l "$folder" 2>/dev/null; done
  cleanup
}

mounted() { grep -q " $1 " /proc/self/mountinfo; }

# mount_share NAME [FOLDER [answers]]: each statfs that reaches it appends NAME to STATFS_LOG.
mount_share() {
  local name=$1 folder="$E2E_DIR/shares/${2:-$1}"
  mkdir -p "$folder"
  /usr/bin/python3 "$HUNG_SHARE_HERE/hung_share.py" "$folder" "$name" "$STATFS_LOG" ${3:-} >"$E2E_DIR/$name.log" 2>&1 &
  SHARE_PIDS+=($!)
}

# mount_shares FIRST LAST: share<FIRST> to share<LAST>, waited for until all are mounted.
mount_shares() {
  local i
  for i in $(seq "$1" "$2"); do mount_share "share$i"; done
  for i in $(seq "$1" "$2"); do wait_for 10 "share$i is mounted" mounted "$E2E_DIR/shares/share$i"; done
}
