#!/usr/bin/env bash
# The game's window on a virtual X display, driven the way a player would: the menu shows, a
# click on Settings opens the settings panel, Escape closes it, Alt+F4 ends the game with exit
# code 0 and no error in its log.
#   menu_window_test.sh GAME REFERENCE_DIR WORK_DIR
set -u
game="$1"; refs="$2"; work="$3"

for tool in xvfb-run xdotool import compare convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
if [[ -z "${MENU_TEST_DISPLAY:-}" ]]; then
  rm -rf "$work"
  mkdir -p "$work"
  MENU_TEST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

data="$work/data"
mkdir -p "$data"
# Under the sanitize preset the window's system libraries (D-Bus through SDL) leak at exit;
# leaks are the unit tests' business, so the leak checker stays out of this run.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$game" --data-dir "$data" >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!

fail() {
  echo "FAIL: $*"
  echo "(screenshots in $work)"
  kill "$pid" 2>/dev/null
  echo "--- the game's log"
  cat "$data/intercity.log" 2>/dev/null
  exit 1
}

# The mean of a channel (0 to 1) over a region of a screenshot: FILE WxH+X+Y CHANNEL
mean() { convert "$1" -crop "$2" +repage -format "%[fx:mean.$3]" info:; }
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
# The normalised RMSE between two pictures, both brought down to 320x180.
difference() {
  convert "$1" -resize '320x180!' "$work/a.png"
  convert "$2" -resize '320x180!' "$work/b.png"
  compare -metric RMSE "$work/a.png" "$work/b.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

win=$(timeout 15 xdotool search --sync --name '^Intercity$' | head -1)
[[ -n "$win" ]] || fail "no window titled Intercity"
for _ in $(seq 100); do
  grep -q "first frame after" "$data/intercity.log" 2>/dev/null && break
  sleep 0.1
done
grep -q "first frame after" "$data/intercity.log" || fail "the menu was never drawn"
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
if [[ "$geometry" != "1280x720" ]]; then
  xdotool windowsize "$win" 1280 720
  sleep 0.5
fi

# The mouse rests where no control is, so nothing is highlighted.
xdotool mousemove 20 360
sleep 0.5
import -window root "$work/menu.png"
# Right of the Play button's label: orange on the menu, the blue of Medium in the settings.
probe=20x40+730+290
below 0.8 "$(mean "$work/menu.png" $probe r)" || fail "no orange Play button on the menu"

# Settings, from tools/make_menu.py: anchor (1,1), pivot (1,1), pos (-30,-30), size (200,60),
# so at 1280x720 it spans x 1050..1250 and y 30..90 from the top. Press its middle.
x=$((1280 - 30 - 100)); y=$((30 + 30))
xdotool mousemove "$x" "$y" click 1
xdotool mousemove 20 360
opened=""
for _ in $(seq 25); do
  sleep 0.2
  import -window root "$work/settings.png"
  if below "$(mean "$work/settings.png" $probe r)" 0.35; then opened=1; break; fi
done
[[ -n "$opened" ]] || fail "the settings panel did not open after a click at $x,$y"
sleep 0.3
import -window root "$work/settings.png"
panel=$(difference "$work/settings.png" "$refs/settings_panel.png")
below "$panel" 0.08 || fail "the settings panel looks unlike $refs/settings_panel.png (RMSE $panel)"

xdotool windowfocus "$win" 2>/dev/null
xdotool key Escape
closed=""
for _ in $(seq 25); do
  sleep 0.2
  import -window root "$work/closed.png"
  if below 0.8 "$(mean "$work/closed.png" $probe r)"; then closed=1; break; fi
done
[[ -n "$closed" ]] || fail "Escape did not close the settings panel"
again=$(difference "$work/closed.png" "$work/menu.png")
below "$again" 0.02 || fail "after Escape the menu differs from before (RMSE $again)"

xdotool key alt+F4
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then fail "the game did not end on Alt+F4"; fi
wait "$pid"
code=$?
[[ $code == 0 ]] || fail "the game ended with exit code $code"
if grep -q "\[error\]" "$data/intercity.log"; then fail "errors in the log"; fi
echo "ok: settings opened by a click at $x,$y (RMSE $panel from the reference), closed by Escape"
echo "(RMSE $again from the menu before), clean exit"
