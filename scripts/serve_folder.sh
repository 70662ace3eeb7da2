#!/usr/bin/env bash
# A folder served over HTTP on a free loopback port. Run, it serves DIR and
# prints "... port N ..." first (Python's http.server, whose process it
# becomes); sourced, serve_folder DIR LOG starts it in the background, sets
# SERVER_PID and PORT, and returns 1 when no port came within 10 s.
#   bash scripts/serve_folder.sh DIR

serve_folder() {
  local dir=$1 log=$2 _
  bash "${BASH_SOURCE[0]}" "$dir" >"$log" 2>&1 &
  SERVER_PID=$!
  PORT=""
  for _ in $(seq 100); do
    PORT=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$log" | head -1)
    [ -n "$PORT" ] && return 0
    sleep 0.1
  done
  return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  exec python3 -u -m http.server 0 --bind 127.0.0.1 --directory "${1:?usage: serve_folder.sh DIR}"
fi
