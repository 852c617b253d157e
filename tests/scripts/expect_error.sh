#!/usr/bin/env bash
# A play script that must stop with an error: the game's output must hold the line given in
# the script's "# expect-error:" comment, and its exit code must not be 0.
# expect_error.sh GAME DATA_DIR SCRIPT [GAME OPTION...]
set -u
game="$1"; data="$2"; script="$3"; shift 3
want="$(sed -n 's/^# expect-error: //p' "$script")"
rm -rf "$data"
out="$("$game" --headless --script "$script" --data-dir "$data" "$@" 2>&1)"
code=$?
echo "$out"
if [[ $code == 0 ]]; then echo "FAIL: exit code 0"; exit 1; fi
if ! grep -qF -- "$want" <<<"$out"; then echo "FAIL: no line with: $want"; exit 1; fi
if [[ "$(tail -n 1 <<<"$out")" != error:* ]]; then echo "FAIL: the last line is not the error"; exit 1; fi
exit 0
