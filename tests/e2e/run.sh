#!/bin/bash
# Runs one end-to-end suite against the real program in an X server of its
# own: run.sh BINARY MODULE (e.g. run.sh build/orvalen test_shell).
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 BINARY MODULE" >&2
    exit 2
fi
binary=$(realpath "$1")
module=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ ! -x "$binary" ]; then
    echo "run.sh: no program at $binary" >&2
    exit 2
fi

# The suites need Pillow; a python3 earlier on PATH may lack it while the
# system's has it.
python=python3
if ! "$python" -c 'import PIL' 2>/dev/null && [ -x /usr/bin/python3 ]; then
    python=/usr/bin/python3
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-e2e.XXXXXX")
xpid=
cleanup() {
    if [ -n "$xpid" ]; then
        kill "$xpid" 2>/dev/null
        wait "$xpid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    if ! kill -0 "$xpid" 2>/dev/null; then
        echo "run.sh: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
number=$(head -n1 "$work/display" | tr -dc 0-9)
if [ -z "$number" ]; then
    echo "run.sh: Xvfb gave no display number" >&2
    exit 1
fi

export DISPLAY=":$number"
export ORVALEN_BINARY="$binary"
unset XAUTHORITY WAYLAND_DISPLAY

cd "$here" || exit 1
"$python" -m unittest -v "$module"
status=$?
exit $status
