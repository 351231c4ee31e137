#!/bin/sh
# Regenerate the Prelude, Aftermath, Nations and Personalities pictures:
# content/pre, content/aft, content/nat/Picture1 and content/pera, perb.
# Needs Debian's python3-pil and GMT with its DCW country data.
set -e
here=$(cd "$(dirname "$0")" && pwd)
py=/usr/bin/python3
$py "$here/../maps/pre_aft/europe1914.py"
$py "$here/../maps/pre_aft/europe1919.py"
$py "$here/../maps/pre_aft/camps.py"
cd "$here"
$py trials_chart.py
$py nations_flags.py
$py personalities.py
$py cards.py
