# How a shell test says that it cannot run here. Status 77 is what CTest counts as skipped
# (SKIP_RETURN_CODE 77), so the test shows in the summary as not run, with this reason.

# skip REASON: this machine lacks what the test needs.
skip() {
  echo "SKIP: $*"
  exit 77
}

# in_ci: whether this is a CI run (CI set, as .ci/run and CI services set it, and not "false").
in_ci() {
  case "${CI:-}" in
    "" | false | 0) return 1 ;;
    *) return 0 ;;
  esac
}

# skip_or_fail SERVER REASON [LOG]: the display server or compositor SERVER did not start.
# Without SERVER installed the test is skipped. With it, a developer's machine may still be unable
# to run it (a sandbox, a missing device), and the test is skipped too; but in CI, which installs
# every tool, it fails, so that a CI run cannot pass on tests that never ran. LOG's last lines,
# the server's own words, are shown either way.
skip_or_fail() {
  local server=$1 reason=$2 log=${3:-}
  command -v "$server" >/dev/null || skip "$server is not installed"
  if [ -n "$log" ] && [ -s "$log" ]; then
    tail -n 5 "$log" | sed "s/^/$server: /"
  fi
  if in_ci; then
    echo "FAIL: $reason; $server is installed and CI is set, so this is no skip" >&2
    exit 1
  fi
  skip "$reason"
}
