#!/usr/bin/env bash
# Runs play scripts one after another against one fresh data folder, as two runs of the game
# would: run_scripts.sh GAME DATA_DIR SCRIPT...
set -u
game="$1"; data="$2"; shift 2
rm -rf "$data"
mkdir -p "$data"
for script in "$@"; do
  "$game" --headless --script "$script" --data-dir "$data" || exit 1
done
