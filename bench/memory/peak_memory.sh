#!/usr/bin/env bash
# Peak resident memory (VmHWM) of one process: starts COMMAND, reads its /proc status until it
# ends or SECONDS have passed (then stops it), and prints the peak in MB.
#   bench/memory/peak_memory.sh SECONDS COMMAND [ARG...]
set -u
limit="$1"; shift
"$@" >/dev/null 2>&1 &
pid=$!
peak=0
end=$((SECONDS + limit))
while kill -0 "$pid" 2>/dev/null; do
  kb="$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)"
  [[ -n "$kb" && "$kb" -gt "$peak" ]] && peak="$kb"
  if ((SECONDS >= end)); then
    kill -TERM "$pid" 2>/dev/null
    sleep 1
    kill -KILL "$pid" 2>/dev/null
    break
  fi
  sleep 0.02
done
wait "$pid" 2>/dev/null
awk -v kb="$peak" 'BEGIN { printf "%.1f MB\n", kb / 1024 }'
