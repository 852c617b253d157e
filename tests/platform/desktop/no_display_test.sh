#!/usr/bin/env bash
# With no display to open the window on, the game says so in one line on stdout, points to
# --headless and ends with exit code 1.
#   no_display_test.sh GAME WORK_DIR
set -u
game="$1"; work="$2"
rm -rf "$work"
mkdir -p "$work"
# Only X11, so a machine's own console or Wayland desktop cannot lend the game a screen.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 timeout 20 \
  "$game" --data-dir "$work/data" >"$work/stdout.txt" 2>"$work/stderr.txt"
code=$?
out="$(cat "$work/stdout.txt")"
lines=$(wc -l <"$work/stdout.txt")
if [[ $code != 1 || $lines != 1 || "$out" != "error: no display to open the game window on ("*"); run with --headless to play without one" ]]; then
  echo "FAIL: exit code $code, $lines lines on stdout:"
  cat "$work/stdout.txt"
  exit 1
fi
echo "ok: $out"
