#!/usr/bin/env bash
# The game with a damaged store or data folder, a livery picture that cannot be used or a
# screenshot album that cannot be written: it keeps running and says what is wrong in one error
# line.
#   game_faults.sh GAME WORK_DIR CASE [FIXTURES]
# CASE: corrupt_store, readonly_folder, blocked_folder, missing_folder, full_disk, livery
# (FIXTURES holds the bad pictures), album (a screenshot that cannot be saved). The read-only folder and the full disk are mounts in a user
# namespace (a small tmpfs for the disk); where there are none the case is skipped (exit 77).
set -u
game="$1"; work="$2"; case="$3"; fixtures="${4:-}"
[[ -n "$fixtures" ]] && fixtures="$(cd "$fixtures" && pwd)"
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL ($case): $*"; exit 1; }

# Runs the menu headless for a moment; leaves its stderr in $work/err and the exit code in $rc.
run_menu() {
  "$@" --headless --seconds 0.3 --data-dir "$data" >"$work/out" 2>"$work/err"
  rc=$?
}
# The game ran to its end and logged exactly one error line, which matches $1.
one_error() {
  [[ $rc == 0 ]] || { cat "$work/err"; fail "exit code $rc"; }
  grep -q '^\[info\] scene 0 loaded' "$work/err" || { cat "$work/err"; fail "the menu did not load"; }
  local errors
  errors="$(grep '^\[error\]' "$work/err")"
  [[ "$(grep -c . <<<"$errors")" == 1 ]] || { cat "$work/err"; fail "not exactly one error line"; }
  grep -q -- "$1" <<<"$errors" || fail "the error line does not say \"$1\": $errors"
  echo "$errors"
}
# A play script against $data; its output must show every check passed.
script() {
  printf '%s\n' "$@" >"$work/check.play"
  "$game" --headless --script "$work/check.play" --data-dir "$data" "${extra[@]}" >"$work/out" 2>&1 ||
    { cat "$work/out"; fail "play script failed"; }
}

data="$work/data"
extra=()
case "$case" in
corrupt_store)
  script "store set Score 7" "expect store Score == 7"
  head -c 8192 /dev/urandom >"$data/store.db"
  rm -f "$data/store.db-wal" "$data/store.db-shm"
  run_menu "$game"
  one_error "is unusable"
  ls "$data" | grep -q '^store\.db\.corrupt-' || fail "the bad file was not kept aside"
  script "expect store Score == 0" "store set Score 8" "expect store Score == 8"
  ;;
readonly_folder)
  script "store set Score 7"
  # A read-only mount of the folder binds root too; without one, plain permissions do for
  # anyone but root.
  if unshare --user --map-root-user --mount true 2>/dev/null; then
    export -f run_menu one_error fail
    export game work case data
    unshare --user --map-root-user --mount bash -c '
      mount --bind "$data" "$data" && mount -o remount,bind,ro "$data" ||
        { echo "SKIP: cannot mount the folder read-only"; exit 77; }
      run_menu "$game"
      one_error "$data"' || exit $?
  elif [[ "$(id -u)" != 0 ]]; then
    chmod 555 "$data"
    run_menu "$game"
    chmod 755 "$data"
    one_error "$data"
  else
    echo "SKIP: root without user namespaces cannot be kept from writing"
    exit 77
  fi
  script "expect store Score == 7"
  ;;
blocked_folder)
  echo "not a folder" >"$work/file"
  data="$work/file/data"
  run_menu "$game"
  one_error "Not a directory"
  ;;
missing_folder)
  data="$work/not/there/yet"
  run_menu "$game"
  [[ $rc == 0 ]] || fail "exit code $rc"
  ! grep '^\[error\]' "$work/err" || fail "a missing folder is an error"
  [[ -f "$data/store.db" ]] || fail "no store was made in the new folder"
  ;;
full_disk)
  mkdir -p "$work/disk"
  unshare --user --map-root-user --mount true 2>/dev/null ||
    { echo "SKIP: no user namespaces here to mount a small tmpfs without root"; exit 77; }
  export -f run_menu one_error script fail
  export game work case data="$work/disk/data"
  unshare --user --map-root-user --mount bash -c '
    mount -t tmpfs -o size=512k tmpfs "$work/disk" || { echo "SKIP: cannot mount a tmpfs"; exit 77; }
    mkdir -p "$data"
    script "store set Score 7" "expect store Score == 7"
    dd if=/dev/zero of="$work/disk/filler" bs=4k 2>/dev/null
    run_menu "$game"
    one_error "store.db"
    ls "$data" | grep -q corrupt && fail "a store on a full disk was moved aside"
    # With no room for its shared-memory file SQLite cannot even read the store: the game
    # plays on from memory, and the file is there as it was once there is room again.
    script "store set Score 9" "expect store Score == 9"
    rm "$work/disk/filler"
    script "expect store Score == 7" "store set Score 10"
    script "expect store Score == 10"'
  exit $?
  ;;
livery)
  # Each bad picture as the bus's custom livery in the garage: one error naming the file, the
  # garage goes on, and the picture is not tried again while it stays as it is. One was picked
  # and has gone since.
  for png in "$fixtures"/*.png "$work/deleted since it was picked.png"; do
    data="$work/data-$(basename "$png" .png)"
    script "store set Paints 7" "store set PaintPath \"$png\"" "load 1" "frames 2" \
      "expect log error \"$(basename "$png")\"" "frames 60" "expect nolog error" \
      "expect scene == 1" "call GaragManager.Paint" "frames 2"
    [[ "$(grep -c '\[error\]' "$data/intercity.log")" == 1 ]] ||
      { cat "$data/intercity.log"; fail "$(basename "$png"): not exactly one error line"; }
    grep '\[error\]' "$data/intercity.log" | cut -d' ' -f3-
  done
  ;;
album)
  # A screenshot when the album's name is taken by a plain file: one error naming the picture,
  # the driving scene goes on with its panel back.
  mkdir -p "$work/pictures"
  echo "not a folder" >"$work/pictures/Velmora"
  extra=(--pictures "$work/pictures")
  script "edition classic" "load 3" "frames 2" "call ScreenShot.GetPoto" "frames 3" \
    "expect log error \"cannot save the picture\"" "expect active ScreenShot.panel true" \
    "frames 60" "expect nolog error" "expect scene == 3"
  [[ "$(grep -c '\[error\]' "$data/intercity.log")" == 1 ]] ||
    { cat "$data/intercity.log"; fail "not exactly one error line"; }
  grep '\[error\]' "$data/intercity.log" | cut -d' ' -f3-
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "ok"
