#!/usr/bin/env bash
# Plays one trip with the autopilot in a fresh data folder and checks the outcome:
#   run_autoplay.sh GAME DATA_DIR FARE [--seed KEY=VALUE]... -- AUTOPLAY_ARGS...
# A seed is stored before the game starts (a play script run on the same folder).
set -euo pipefail
game=$1 data=$2 fare=$3
shift 3
rm -rf "$data"
mkdir -p "$data"
seed="$data/seed.play"
: >"$seed"
while [ "$1" != "--" ]; do
    [ "$1" = "--seed" ] && echo "store set ${2%%=*} ${2#*=}" >>"$seed"
    shift 2
done
shift
if [ -s "$seed" ]; then
    echo "load 0" >>"$seed"
    "$game" --headless --script "$seed" --data-dir "$data" >/dev/null
fi
out="$("$game" --headless --autoplay "$@" --data-dir "$data")" || {
    echo "$out"
    exit 1
}
echo "$out"
last="$(tail -n 1 <<<"$out")"
case "$last" in
"completed "*": fare $fare, "*) ;;
*)
    echo "expected the trip to complete with fare $fare"
    exit 1
    ;;
esac
if grep -q "\[error\]" "$data/intercity.log"; then
    grep "\[error\]" "$data/intercity.log"
    exit 1
fi
