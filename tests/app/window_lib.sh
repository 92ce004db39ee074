# What the scripts that play the desktop game in a real window share: a display of its own, the
# game started on one data folder, screenshots of its window and clicks on it. Sourced, with the
# built game in $game; leaves its files in $work, removed on the way out with the game and the
# display. Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
for tool in Xvfb xdotool import convert compare; do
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

# The server picks a free number and writes it to the descriptor given. Tall enough that the game
# opens its window at 540 x 960, half the logical screen.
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
  XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" >>"$work/out" 2>&1 &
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

# Killed as a crash or a flat battery would end it: nothing is saved on the way out.
kill_game() {
  kill -KILL "$started"
  wait "$started" 2>/dev/null
  started=""
}

# A quit from outside ends the frame loop; the game must leave with 0 and no error logged.
quit_game() {
  kill -TERM "$started"
  for _ in $(seq 150); do
    kill -0 "$started" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$started" 2>/dev/null && fail "still running 15 s after it was asked to quit"
  wait "$started"
  local status=$?
  started=""
  ((status == 0)) || fail "exited with $status"
  grep -q 'error' "$work/out" && fail "the game logged an error"
  echo "ok: the game quit cleanly"
}

# The window's picture as the screen shows it (a GL window's own contents read back as black).
shot() { import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$1" 2>/dev/null; }
# How many colours a picture has: one or two is a blank window.
colours() { convert "$1" -scale 25% -format '%k' info: 2>/dev/null || echo 0; }
# How far one picture is from another, in thousandths.
apart() {
  compare -metric RMSE "$1" "$2" null: 2>&1 |
    sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' | awk '{print int($1 * 1000)}'
}

# Clicks at a point of the logical 1080 x 1920 screen, measured from its top left.
click() {
  xdotool mousemove --window "$window" $(($1 * ww / 1080)) $(($2 * wh / 1920)) click 1
}
