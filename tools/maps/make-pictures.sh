#!/bin/sh
# Regenerates the maps, the main window's picture and the icon from the
# scripts in this folder, after running the BMP writer's unit test.
set -e
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
(cd "$here/../bmp" && "$python" -m unittest -q test_bmpwrite)
cd "$here"
for script in world.py pacific.py europe.py europe43.py icon.py; do
    echo "make-pictures: $script"
    "$python" "$script"
done
rm -rf "$here/__pycache__" "$here/../bmp/__pycache__"
