#!/usr/bin/env bash
# The desktop game in a real window, played by a pointer: on a display of its own, from an empty
# data folder, it shows the terms, takes a click on the button that accepts them, shows the title
# and the choice of story. Killed there outright and started again on the same folder, it opens on
# the title, since the terms were accepted once, and ends cleanly when asked to quit. Each screen
# must be drawn: a picture of the window with only one or two colours in it is a blank window.
#
#   window_smoke.sh GAME [SHOTS_DIR]
#
# GAME is the built game, with its cooked content beside it; the screenshots are left in SHOTS_DIR
# when given. Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing. Every wait has a
# limit, so a game that hangs fails the test instead of holding it up.
set -u
game=$1 shots=${2:-}
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.sh"
start

# The brightness, 0 to 1, at a point given in hundredths of the window's width and height.
bright() {
  convert "$work/$1.png" -format "%[fx:int(100*p{$(($2 * ww / 100)),$(($3 * wh / 100))}.intensity)]" \
    info: 2>/dev/null || echo -1
}

# Waits, at most `limit` seconds, until the screenshot `name` passes the test `check`, and at
# least `least` colours show that it is drawn.
until_shown() {
  local name=$1 least=$2 limit=$3 check=$4 n=0
  for _ in $(seq $((limit * 2))); do
    kill -0 "$started" 2>/dev/null || fail "the game ended on the way to the $name"
    if shot "$work/$name.png"; then
      n=$(colours "$work/$name.png")
      if ((n >= least)) && $check "$name"; then
        echo "ok: the $name is drawn ($n colours)"
        if [[ -n $shots ]]; then mkdir -p "$shots" && cp "$work/$name.png" "$shots/"; fi
        return 0
      fi
    fi
    sleep 0.5
  done
  fail "no $name after $limit s (the last screenshot had $n colours)"
}

# The maker's logo on the night, then the terms on a paper panel that fills the middle.
paper_in_middle() { (($(bright "$1" 20 40) >= 85)); }
until_shown terms 64 40 paper_in_middle
sleep 1
click 540 1770
# The title: the coast under the stars, dark where the panel was.
night_in_middle() { (($(bright "$1" 20 40) <= 40)); }
until_shown title 400 20 night_in_middle
sleep 1
click 540 1600
# The choice of story: the first man in his room, nothing like the title.
not_the_title() { (($(apart "$work/$1.png" "$work/title.png") >= 150)); }
until_shown story-choice 200 20 not_the_title

# Killed as a crash or a flat battery would end it, then started again: past the logo (a few
# hundred colours) straight to the title (thousands), with no terms on the way.
kill_game
start
until_shown title-again 3000 40 night_in_middle
quit_game
