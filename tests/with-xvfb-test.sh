#!/usr/bin/env bash
# Checks with-xvfb.sh's second run after a crash of the leak checker's tracer, with a stand-in for a test
# program: it prints a test summary, the tracer's crash on standard error and ends in failure on its first
# run, and passes on any later run. The runner must repeat it only when the summary says every test passed,
# never after a failed test nor without a summary. Whatever the server does, the runner ends.
set -u
runner=${1:-$(dirname "$0")/with-xvfb.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/fake-tests" <<'FAKE'
#!/usr/bin/env bash
# $1: the summary of the first run (passed, failed or none); $2: the file that counts the runs.
runs=$(($(cat "$2" 2>/dev/null || echo 0) + 1))
echo "$runs" >"$2"
[ "$runs" -gt 1 ] && { echo "[  PASSED  ] 2 tests."; exit 0; }
if [ "$1" = passed ]; then
  echo "[  PASSED  ] 2 tests."
elif [ "$1" = failed ]; then
  echo "[  FAILED  ] Suite.Broken (3 ms)"
  echo "[  PASSED  ] 1 test."
  echo "[  FAILED  ] 1 test, listed below:"
  echo "[  FAILED  ] Suite.Broken"
fi
echo "Tracer caught signal 11: addr=0x0 pc=0x7f0000001234 sp=0x7f0000005678" >&2
echo "==4242==LeakSanitizer has encountered a fatal error." >&2
exit 1
FAKE
chmod +x "$work/fake-tests"

failures=0
# check FIRST-SUMMARY EXPECTED-RC EXPECTED-RUNS
check() {
  local count="$work/runs-$1"
  "$runner" "$work/fake-tests" "$1" "$count" >"$work/out" 2>&1
  local rc=$? runs
  runs=$(cat "$count" 2>/dev/null || echo 0)
  if [ "$rc" -ne "$2" ] || [ "$runs" -ne "$3" ]; then
    echo "FAIL: first run's summary $1: exit $rc after $runs run(s), expected exit $2 after $3" >&2
    sed 's/^/    /' "$work/out" >&2
    failures=$((failures + 1))
  else
    echo "ok: first run's summary $1: exit $rc after $runs run(s)"
  fi
}
check passed 0 2
check failed 1 1
check none 1 1

# A server that ignores SIGTERM is killed 5 s later and the runner still ends, with the command's status;
# the socket it leaves is removed. This one makes its socket's path and waits.
mkdir -p "$work/bin"
cat >"$work/bin/Xvfb" <<'FAKE'
#!/usr/bin/env bash
trap '' TERM
n=${1#:}
mkdir -p /tmp/.X11-unix && touch "/tmp/.X11-unix/X$n"
while :; do sleep 0.1; done
FAKE
chmod +x "$work/bin/Xvfb"
start=$SECONDS
PATH="$work/bin:$PATH" timeout 60 "$runner" sh -c 'echo "$DISPLAY" >"$1"; exit 3' sh "$work/display" \
  >"$work/out" 2>&1
rc=$?
pkill -KILL -f "$work/bin/Xvfb" 2>/dev/null # left behind by a runner that did not end
display=$(cat "$work/display" 2>/dev/null)
if [ "$rc" -ne 3 ] || [ -z "$display" ] || [ -e "/tmp/.X11-unix/X${display#:}" ]; then
  echo "FAIL: a server deaf to SIGTERM: exit $rc after $((SECONDS - start)) s on display '$display'," \
    "expected exit 3 and its socket removed" >&2
  sed 's/^/    /' "$work/out" >&2
  failures=$((failures + 1))
else
  echo "ok: a server deaf to SIGTERM: exit $rc after $((SECONDS - start)) s, $(grep -c killed "$work/out") kill"
fi
exit $((failures > 0))
