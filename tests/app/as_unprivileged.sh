#!/bin/sh
# Runs a test program as an unprivileged user when started as root (CI runs as root), so that
# the cases about folders one may not write run there too; as anyone else, as that user.
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv is missing"; exit 77; }
  exec setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent TMPDIR=/tmp "$@"
fi
exec "$@"
