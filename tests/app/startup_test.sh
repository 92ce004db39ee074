#!/usr/bin/env bash
# How the desktop game starts when something it needs is missing: each case ends in one clear line
# and a non-zero exit, except for the sound device, without which the game plays on in silence.
#
#   startup_test.sh CASE GAME
#
# CASE is one of the names below; GAME is the built game, with its cooked content beside it. The
# tests run as root, so a folder is made unwritable by a plain file standing where it should be.
set -u
name=$1 game=$2
work=$(mktemp -d)
started=""
cleanup() {
  if [[ -n $started ]]; then kill -TERM "$started" 2>/dev/null; wait "$started" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Under the sanitizers: what the GL driver allocates stays reachable only from its own library,
# which is unloaded on the way out, so it would read as leaks. Memory errors are still caught.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

fail() {
  echo "FAIL ($name): $*"
  [[ -f $work/out ]] && sed 's/^/  | /' "$work/out"
  exit 1
}

# Runs the game, which must refuse to start: a non-zero exit and one line naming the trouble.
refused() {
  local phrase=$1
  shift
  timeout 60 "$@" >"$work/out" 2>&1
  local status=$?
  [[ $status -eq 124 ]] && fail "still running after 60 s"
  [[ $status -eq 0 ]] && fail "exited 0"
  [[ $(wc -l <"$work/out") -eq 1 ]] || fail "wanted one line"
  grep -q '^virir: ' "$work/out" || fail "the line does not name the game"
  grep -q '^virir: virir: ' "$work/out" && fail "the line names the game twice"
  grep -qF -- "$phrase" "$work/out" || fail "the line does not say \"$phrase\""
  echo "ok ($name): $(cat "$work/out")"
}

# Starts a copy of the game in the background, its output in $work/first.
start() {
  "$game" >"$work/first" 2>&1 &
  started=$!
}

# Waits, at most 60 s, until the command holds; false if the game started in the background ended
# first.
await() {
  for _ in $(seq 600); do
    "$@" && return 0
    kill -0 "$started" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Ends the game started in the background as a window manager would, and wants a clean exit.
stop() {
  kill -TERM "$started"
  wait "$started"
  local status=$?
  started=""
  [[ $status -eq 0 ]] || fail "the game exited $status on SIGTERM: $(cat "$work/first")"
}

# Looks the lock up in the kernel's table rather than trying it: a probe that took the lock for a
# moment could make the first copy itself refuse to start.
lock_taken() {
  local inode
  inode=$(stat -c %i "$XDG_DATA_HOME/virir/.lock" 2>/dev/null) || return 1
  grep -q ":$inode " /proc/locks
}

case $name in
  no_display)
    refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
    ;;
  missing_font)
    # The font folder is swapped for an empty one, in a mount namespace of this test's own.
    fonts=/usr/share/fonts/opentype/noto
    mkdir "$work/no-fonts"
    if ! unshare -m --propagation private true 2>/dev/null; then
      echo "skipped: no mount namespace here to hide the fonts in"
      exit 77
    fi
    refused "font is missing" unshare -m --propagation private \
      sh -c 'mount --bind "$1" "$2" && exec "$3"' sh "$work/no-fonts" "$fonts" "$game"
    ;;
  missing_content)
    # The game finds its content beside itself: a copy of it elsewhere has none, or an empty one.
    mkdir "$work/bin"
    cp "$game" "$work/bin/virir"
    refused "content is missing" "$work/bin/virir"
    mkdir "$work/bin/data"
    refused "content is missing" "$work/bin/virir"
    ;;
  unwritable_data)
    touch "$work/plain"
    XDG_DATA_HOME=$work/plain/data refused "cannot use the data folder" "$game"
    ;;
  second_copy)
    start
    await lock_taken || fail "the first copy never took its lock: $(cat "$work/first")"
    refused "already running" "$game"
    stop
    ;;
  no_audio)
    SDL_AUDIODRIVER=nonexistent start
    await grep -q "playing in silence" "$work/first" || fail "no word of the sound: $(cat "$work/first")"
    kill -0 "$started" || fail "the game ended: $(cat "$work/first")"
    grep -q "error" "$work/first" && fail "the game logged an error: $(cat "$work/first")"
    stop
    echo "ok ($name): $(cat "$work/first")"
    ;;
  *)
    echo "no such case: $name"
    exit 2
    ;;
esac
