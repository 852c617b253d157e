#!/usr/bin/env bash
# The same play script run twice from the same fresh state must leave the vehicle at the very
# same transform: determinism_test.sh GAME DATA_DIR SCRIPT
set -u
game="$1"; data="$2"; script="$3"
hashes=()
for run in 1 2; do
  rm -rf "$data/$run"
  mkdir -p "$data/$run"
  out="$("$game" --headless --script "$script" --data-dir "$data/$run")" || {
    echo "run $run failed:"; echo "$out"; exit 1; }
  hashes+=("$(grep '^# hash ' <<<"$out")")
done
echo "${hashes[0]}"
[[ -n "${hashes[0]}" ]] || { echo "the script printed no hash"; exit 1; }
if [[ "${hashes[0]}" != "${hashes[1]}" ]]; then
  echo "the second run differs:"; echo "${hashes[1]}"; exit 1
fi
