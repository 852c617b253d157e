#!/usr/bin/env bash
# Frame times of the real game in its 1280x720 window on a virtual X display, pinned to two
# CPU cores: the median and 90th percentile at each quality level 0 to 3, and the time from
# process start to the menu's first frame.
#   bench/desktop/frame_times.sh [GAME] [FRAMES_PER_LEVEL]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
game="${1:-$root/build/release/src/intercity}"
frames="${2:-300}"
for tool in xvfb-run taskset; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
done
[[ -x "$game" ]] || { echo "no game at $game (build it first, or pass its path)"; exit 1; }

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
echo "$(basename "$game"), $frames frames a level, 1280x720, cores 0 and 1"
INTERCITY_BENCH_FRAMES="$frames" taskset -c 0,1 \
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$data" 2>/dev/null |
  grep -E '^(quality|first frame)'
