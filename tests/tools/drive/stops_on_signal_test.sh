#!/usr/bin/env bash
# The driver ends when it is sent SIGTERM, as any command-line tool does, even while the game is in
# the middle of a long wait.
#
#   stops_on_signal_test.sh DRIVE
set -u
drive=$1
work=$(mktemp -d)
pid=""
cleanup() {
  [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# Waits up to a minute for the driver to end, or for a file to appear.
await() {
  for _ in $(seq 600); do
    [[ -n ${1:-} && -s $1 ]] && return
    kill -0 "$pid" 2>/dev/null || return
    sleep 0.1
  done
}

# The script comes through a pipe, a line at a time: the screenshot shows that the game has
# booted, so that the signal lands in the middle of the long wait.
mkfifo "$work/script"
"$drive" --home "$work" "$work/script" >"$work/out" 2>&1 &
pid=$!
exec 3>"$work/script"
echo "shot $work/booted.png" >&3
await "$work/booted.png"
if [[ ! -s $work/booted.png ]]; then
  grep -q "no renderer" "$work/out" && exit 77 # no OpenGL here to draw the screenshot with
  echo "FAIL: the driver did not boot"
  sed 's/^/  | /' "$work/out"
  exit 1
fi
echo "wait 100000" >&3
kill -TERM "$pid"
await
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: still running a minute after SIGTERM"
  exit 1
fi
wait "$pid"
status=$?
pid=""
if [[ $status -ne 143 ]]; then
  echo "FAIL: exit status $status after SIGTERM, wanted 143"
  sed 's/^/  | /' "$work/out"
  exit 1
fi
echo "ok"
