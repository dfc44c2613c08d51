#!/usr/bin/env bash
# Runs a command under its own Xvfb server (NOX_XVFB_SCREEN, 1920x1080x24 by default, with GLX). Display numbers are claimed with an
# atomic mkdir first, so several of these can start at once without two servers sharing a number.
# -noreset: a server that resets when its last client leaves refuses the next test's connection.
set -u
xdir=""
xpid=""
# Ends the server. Every wait is bounded: a server that has not ended 5 s after SIGTERM is killed, and the
# lock file and socket it then leaves are removed (the display number is still ours, claimed).
stop_server() {
  [ -n "$xpid" ] || return 0
  local state="" killed=""
  kill "$xpid" 2>/dev/null
  for _ in $(seq 100); do
    state=""
    read -r _ _ state _ 2>/dev/null <"/proc/$xpid/stat"
    [ -z "$state" ] || [ "$state" = Z ] && break
    sleep 0.05
  done
  if [ -n "$state" ] && [ "$state" != Z ]; then
    kill -KILL "$xpid" 2>/dev/null && killed=1
  fi
  wait "$xpid" 2>/dev/null
  if [ -n "$killed" ]; then
    echo "Xvfb :$n did not end within 5 s of SIGTERM: killed" >&2
    rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
  fi
  xpid=""
}
cleanup() {
  stop_server
  [ -n "$xdir" ] && rm -rf "$xdir"
}
trap cleanup EXIT

for n in $(seq 40 200); do
  claim="/tmp/nox-xvfb.$n"
  if ! mkdir "$claim" 2>/dev/null; then
    # A claim whose owner is gone is stale.
    owner=$(cat "$claim/pid" 2>/dev/null || true)
    if [ -n "$owner" ] && ! kill -0 "$owner" 2>/dev/null; then
      rm -rf "$claim"
      mkdir "$claim" 2>/dev/null || continue
    else
      continue
    fi
  fi
  echo $$ > "$claim/pid"
  if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
    rm -rf "$claim"; continue
  fi
  xdir=$claim
  Xvfb ":$n" -screen 0 "${NOX_XVFB_SCREEN:-1920x1080x24}" +extension GLX -nolisten tcp -noreset 2>"$xdir/log" &
  xpid=$!
  for _ in $(seq 400); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$xpid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$xpid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
    export DISPLAY=":$n"
    break
  fi
  kill -0 "$xpid" 2>/dev/null && echo "Xvfb :$n made no socket within 20 s: trying the next display" >&2
  stop_server
  rm -rf "$xdir"; xdir=""
done

if [ -z "${DISPLAY:-}" ] || [ -z "$xpid" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
# The leak checker stops every thread at exit from a tracer of its own; on a loaded machine that tracer has
# crashed ("Tracer caught signal 11") after every test had passed, which is no report about the program.
# Only then is the command run once more, leak check and all. A crash of the tracer after a failed test must
# not buy that test a second chance: the run is repeated only when the test summary on standard output says
# that tests ran and none failed, and a command without such a summary is never repeated.
errlog="$xdir/stderr"
outlog="$xdir/stdout"
{ { "$@" 2>&1 1>&3 3>&- | tee "$errlog" >&2; echo "${PIPESTATUS[0]}" >"$xdir/rc"; } 3>&1 | tee "$outlog"; }
rc=$(cat "$xdir/rc" 2>/dev/null)
rc=${rc:-1}
if [ "$rc" -ne 0 ] && grep -q "Tracer caught signal" "$errlog" \
    && grep -q "LeakSanitizer has encountered a fatal error" "$errlog" \
    && grep -Eq '^\[  PASSED  \] [0-9]+ tests?\.' "$outlog" && ! grep -q '^\[  FAILED  \]' "$outlog"; then
  echo "--- the leak checker's tracer crashed at exit after every test had passed, no leak report:" \
    "running the command again ---" >&2
  "$@"
  rc=$?
fi
if [ $rc -ne 0 ] && [ -s "$xdir/log" ]; then
  echo "--- Xvfb log ($DISPLAY) ---" >&2; cat "$xdir/log" >&2
fi
exit $rc
