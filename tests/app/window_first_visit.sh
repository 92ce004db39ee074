#!/usr/bin/env bash
# A new player's first day, played in a real window by a pointer and a keyboard: from an empty data
# folder through the terms, the prologue and the name entry, the phone's start-up and Duda's
# tutorial, the town, and the first visit, up to 祖杜迪's room behind the glass; then the game is
# killed, started again, and continued from its last save (the night before the visit) back to the
# room. The driver plays the same script first (tests/play/zududi_first_day.drive, then
# window_continue.drive beside this file) and records it at the window's size; the window replays
# its taps, keys and waits, and wherever the script waited for a screen it must show the picture
# that the driver kept: within a few hundredths of it, and no further from it than from the screen
# before (two lines of one talk may be only three hundredths apart).
#
#   window_first_visit.sh GAME DRIVER [SHOTS_DIR]
#
# GAME and DRIVER are the built game and driver, with their cooked content beside them. Each screen
# of the window matched is left in SHOTS_DIR when given, beside the driver's as NNN-expected.png.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing; takes some four minutes.
set -u
game=$1 driver=$2 shots=${3:-}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/window_lib.sh"

# How far, in thousandths, the window may be from the driver's screen: a line of text a few
# letters further on, a man swaying as he stands.
close_enough=60
# How long, in seconds, a screen may take to come.
match_limit=30

cat "$here/../play/zududi_first_day.drive" "$here/window_continue.drive" >"$work/play.drive"
"$driver" --home "$work/driven" --screen 540x960 --record "$work/rec" "$work/play.drive" \
  >"$work/driven.out" 2>&1 || {
  sed 's/^/  | /' "$work/driven.out"
  fail "the driver could not play the script"
}
[[ -n $shots ]] && mkdir -p "$shots"

# Waits until the window shows the screen that the driver kept as `file`, rather than the one
# before it, `before` (none for the first).
matched() {
  local file=$1 before=$2 d=1000 b=1000 begun=$SECONDS
  while ((SECONDS - begun < match_limit)); do
    kill -0 "$started" 2>/dev/null || fail "the game ended on the way to screen $file"
    if shot "$work/now.png"; then
      d=$(apart "$work/now.png" "$work/rec/$file")
      [[ -n $before ]] && b=$(apart "$work/now.png" "$work/rec/$before")
      if ((d <= close_enough && d <= b)); then
        [[ -n $shots ]] && cp "$work/now.png" "$shots/$file"
        return 0
      fi
    fi
    sleep 0.2
  done
  if [[ -n $shots ]]; then
    cp "$work/now.png" "$shots/$file"
    cp "$work/rec/$file" "$shots/${file%.png}-expected.png"
  fi
  fail "screen $file did not come within $match_limit s (the window is $d thousandths from it, $b" \
    "from the one before)"
}

start
screens=0 last=""
while read -r step rest <&4; do
  case $step in
    wait) sleep "$rest" ;;
    tap) click $rest ;;
    # The keys of the desktop's own input, as a player types a name.
    type) xdotool type --delay 50 -- "$rest" ;;
    restart)
      kill_game
      start
      ;;
    match)
      matched "$rest" "$last"
      screens=$((screens + 1)) last=$rest
      ;;
    *) fail "an unknown step in the recording: $step $rest" ;;
  esac
done 4<"$work/rec/steps"
echo "ok: $screens screens shown as the driver saw them, across a kill and a Continue"
quit_game
