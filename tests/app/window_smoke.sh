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
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "skipped: $tool is not installed"
    exit 77
  }
done

work=$(mktemp -d)
xvfb="" started=""
cleanup() {
  if [[ -n $started ]]; then kill -KILL "$started" 2>/dev/null; wait "$started" 2>/dev/null; fi
  if [[ -n $xvfb ]]; then kill -TERM "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [[ -f $work/out ]] && sed 's/^/  | /' "$work/out"
  exit 1
}

# A display of its own: the server picks a free number and writes it to the descriptor given.
# Tall enough that the game opens its window at 540 x 960, half the logical screen.
Xvfb -displayfd 3 -screen 0 600x1040x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb" &
xvfb=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb")"
export DISPLAY=:$(head -n1 "$work/display")

# Under the sanitizers: what the GL driver allocates stays reachable only from its own library,
# which is unloaded on the way out, so it would read as leaks. Memory errors are still caught.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# Starts the game on the one data folder and waits for its window. A real window, whatever video
# driver the test runner set for the headless tests.
window="" wx=0 wy=0 ww=0 wh=0
start() {
  XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" >"$work/out" 2>&1 &
  started=$!
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^VIRIR$' 2>/dev/null | head -n1)
    [[ -n $window ]] && break
    kill -0 "$started" 2>/dev/null || fail "the game ended before it opened a window"
    sleep 0.1
  done
  [[ -n $window ]] || fail "no window after 30 s"
  read -r wx wy ww wh < <(xdotool getwindowgeometry --shell "$window" |
    awk -F= '{v[$1]=$2} END {print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]}')
  [[ $ww -gt 0 && $wh -gt 0 ]] || fail "the window has no size"
}
start

# The window's picture as the screen shows it (a GL window's own contents read back as black).
shot() { import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$work/$1.png" 2>/dev/null; }
colours() { convert "$work/$1.png" -scale 25% -format '%k' info: 2>/dev/null || echo 0; }
# The brightness, 0 to 1, at a point given in hundredths of the window's width and height.
bright() {
  convert "$work/$1.png" -format "%[fx:int(100*p{$(($2 * ww / 100)),$(($3 * wh / 100))}.intensity)]" \
    info: 2>/dev/null || echo -1
}
# How far one screenshot is from another, in hundredths.
apart() {
  compare -metric RMSE "$work/$1.png" "$work/$2.png" null: 2>&1 |
    sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' | awk '{print int($1 * 100)}'
}

# Waits, at most `limit` seconds, until the screenshot `name` passes the test `check`, and at
# least `least` colours show that it is drawn.
until_shown() {
  local name=$1 least=$2 limit=$3 check=$4 n=0
  for _ in $(seq $((limit * 2))); do
    kill -0 "$started" 2>/dev/null || fail "the game ended on the way to the $name"
    if shot "$name"; then
      n=$(colours "$name")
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

# Clicks at a point of the logical 1080 x 1920 screen, measured from its top left.
click() {
  xdotool mousemove --window "$window" $(($1 * ww / 1080)) $(($2 * wh / 1920)) click 1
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
not_the_title() { (($(apart "$1" title) >= 15)); }
until_shown story-choice 200 20 not_the_title

# Killed as a crash or a flat battery would end it, then started again: past the logo (a few
# hundred colours) straight to the title (thousands), with no terms on the way.
kill -KILL "$started"
wait "$started" 2>/dev/null
start
until_shown title-again 3000 40 night_in_middle

# A quit from outside ends the frame loop; the game must leave with 0 and no error.
kill -TERM "$started"
for _ in $(seq 150); do
  kill -0 "$started" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$started" 2>/dev/null && fail "still running 15 s after it was asked to quit"
wait "$started"
status=$?
started=""
((status == 0)) || fail "exited with $status"
grep -q 'error' "$work/out" && fail "the game logged an error"
echo "ok: the game quit cleanly"
