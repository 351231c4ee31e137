"""Fonts, text helpers and the step that writes a finished picture: a PNG
under tools/cards/out/ to look at, and the BMP in content/ through the
project's writer."""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(HERE, "out")
sys.path.insert(0, os.path.join(ROOT, "tools", "bmp"))

from bmpwrite import write_bmp  # noqa: E402

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONTS = {
    "sans": "DejaVuSans.ttf",
    "bold": "DejaVuSans-Bold.ttf",
    "cond": "DejaVuSansCondensed.ttf",
    "condbold": "DejaVuSansCondensed-Bold.ttf",
    "oblique": "DejaVuSansCondensed-Oblique.ttf",
    "serifbold": "DejaVuSerif-Bold.ttf",
}


def font(kind, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, FONTS[kind]), size)


def text_size(fnt, text):
    box = fnt.getbbox(text)
    return box[2] - box[0], box[3] - box[1]


def text_center(draw, cx, y, text, fnt, fill):
    w = draw.textlength(text, font=fnt)
    draw.text((round(cx - w / 2), y), text, font=fnt, fill=fill)


def text_halo(draw, xy, text, fnt, fill, halo, anchor="la"):
    """Text with a one-pixel halo so that it reads over a map."""
    x, y = xy
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            if dx or dy:
                draw.text((x + dx, y + dy), text, font=fnt, fill=halo, anchor=anchor)
    draw.text((x, y), text, font=fnt, fill=fill, anchor=anchor)


def wrap(draw, text, fnt, width):
    """Split `text` into lines no wider than `width` pixels."""
    lines, line = [], ""
    for word in text.split():
        trial = (line + " " + word).strip()
        if draw.textlength(trial, font=fnt) <= width or not line:
            line = trial
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


def to_palette(image, palette):
    """Map every pixel to the nearest of `palette` (RGB triples, at most 16
    or 256) without dithering; returns an RGB image of those colours."""
    pal = Image.new("P", (1, 1))
    flat = [c for rgb in palette for c in rgb]
    flat += [0] * (768 - len(flat))
    pal.putpalette(flat)
    return image.convert("RGB").quantize(palette=pal, dither=Image.Dither.NONE).convert("RGB")


def limit_colours(image, colours=256):
    """Reduce an RGB image to at most `colours` colours (octree, no dither),
    leaving an image that already has few colours untouched."""
    rgb = image.convert("RGB")
    if rgb.getcolors(colours) is not None:
        return rgb
    return rgb.quantize(colors=colours, method=Image.Quantize.FASTOCTREE,
                        dither=Image.Dither.NONE).convert("RGB")


def save(image, rel, bits, rle8=False, data_bytes=None):
    """Write content/<rel> and a PNG copy of it under tools/cards/out/."""
    colours = {4: 16, 8: 256}.get(bits)
    if colours:
        image = limit_colours(image, colours)
    os.makedirs(OUT, exist_ok=True)
    image.save(os.path.join(OUT, rel.replace("/", "_").replace(".bmp", ".png")))
    target = os.path.join(ROOT, "content", rel)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    write_bmp(image, target, bits, rle8=rle8, data_bytes=data_bytes)
    return target
