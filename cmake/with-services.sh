#!/usr/bin/env bash
# Runs a command with the maker's services beside it: a devserver serving MAKER on an ephemeral
# port of 127.0.0.1, its address appended as --services-url, stopped when the command ends.
#   with-services.sh DEVSERVER MAKER COMMAND [ARGS...]
set -euo pipefail
server=$1 maker=$2
shift 2
fifo=$(mktemp -u)
mkfifo "$fifo"
"$server" --port 0 --maker "$maker" >"$fifo" 2>/dev/null &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
exec {out}<"$fifo"
rm -f "$fifo"
line=""
read -r -t 30 line <&"$out" || true
url=${line#velmora-devserver listening on }
if [ "$url" = "$line" ] || [ -z "$url" ]; then
  echo "with-services: the devserver did not start${line:+: $line}" >&2
  exit 1
fi
# Its output is read on so that it never blocks on a full pipe.
cat <&"$out" >/dev/null &
"$@" --services-url "$url"
