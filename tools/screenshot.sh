#!/usr/bin/env bash
# Runs the program in its own X server and saves a picture of the main
# window: tools/screenshot.sh build/orvalen docs/main-window.png
set -euo pipefail
binary=$1
out=$2

exec 3< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
server=$!
read -r display <&3
export DISPLAY=:$display
"$binary" &
program=$!
trap 'kill $program $server 2>/dev/null || true' EXIT

window=""
for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name '^Orvalen$' 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || { echo "the main window did not appear" >&2; exit 1; }
sleep 0.5 # let it paint
import -window "$window" "$out"
echo "wrote $out"
