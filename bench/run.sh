#!/usr/bin/env bash
# Runs the benchmarks in an X server of their own and prints one table:
# bench/run.sh build [orvalen-bench options]
set -euo pipefail
build=${1:-build}
shift || true

scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$scratch"' EXIT

for _ in $(seq 100); do
    [[ -s "$scratch/display" ]] && break
    kill -0 "$server" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
[[ -s "$scratch/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=:$(head -n1 "$scratch/display")
export QT_QPA_PLATFORM=xcb
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime
"$build/orvalen-bench" "$@" "$build/orvalen"
