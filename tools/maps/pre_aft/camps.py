#!/usr/bin/python3
"""The main concentration and extermination camps in German-ruled Europe,
over the borders of 1942 -> content/aft/Picture14.bmp (180 x 229, 8 bits,
RLE8)."""

import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "cards"))

import geo  # noqa: E402
from common import font, save, text_halo  # noqa: E402

W, H = 180, 229
TITLE_H, MAP_H = 19, 146

PAPER = (244, 242, 236)
SEA_C = (200, 210, 218)
OTHER_C = (232, 229, 222)
REICH_C = (196, 190, 180)
GG_C = (214, 204, 186)
BORDER_C = (110, 104, 96)
REICH_LINE = (60, 56, 52)
COAST_C = (130, 140, 150)
INK = (20, 20, 20)
MUTED = (80, 76, 70)
DEATH_C = (110, 20, 24)
CONC_C = (40, 44, 60)
WHITE = (255, 255, 255)

REICH, GG, OCC = 1, 2, 3

# Extermination camps, all in occupied Poland; the main concentration
# camps in the Reich. Each label is placed (anchor, dx, dy) from its mark.
EXTERMINATION = [
    ("Chelmno", 18.73, 52.15, "mb", 0, -4),
    ("Auschwitz-Birkenau", 19.18, 50.03, "mt", 0, 4),
    ("Treblinka", 22.05, 52.63, "lm", 5, 0),
    ("Majdanek", 22.60, 51.22, "rm", -5, 0),
    ("Sobibor", 23.59, 51.45, "lm", 5, 0),
    ("Belzec", 23.46, 50.37, "lm", 5, 0),
]
CONCENTRATION = [
    ("Bergen-Belsen", 9.91, 52.76, "lt", None, 4),
    ("Ravensbrück", 13.17, 53.19, "mb", 0, -4),
    ("Buchenwald", 11.25, 51.02, "lt", -2, 4),
    ("Dachau", 11.43, 48.27, "mt", 0, 4),
    ("Mauthausen", 14.52, 48.26, "lm", 5, 0),
]

COUNTRIES = {"DE": REICH, "AT": REICH, "CZ": REICH, "PL": GG, "RU": OCC, "LT": OCC,
             "LV": OCC, "BY": OCC, "UA": OCC, "SK": 20, "HU": 21, "RO": 22, "NL": OCC,
             "BE": OCC, "LU": OCC, "FR": OCC, "DK": OCC, "NO": OCC, "SE": 23, "CH": 24,
             "IT": 25, "SI": OCC, "HR": 26, "LI": 24, "MD": 22, "RS": OCC, "BA": 26,
             "EE": OCC}

OVERRIDES = [
    # Western Poland annexed to the Reich in 1939 (Danzig-West Prussia,
    # the Wartheland, East Upper Silesia, Zichenau and Suwalki).
    (REICH, [(14.0, 55.5), (24.0, 55.5), (24.0, 53.75), (22.6, 53.6), (22.2, 53.2),
             (21.9, 53.0), (21.5, 52.7), (21.0, 52.5), (20.4, 52.45), (20.2, 52.35),
             (19.7, 52.25), (19.9, 52.0), (19.8, 51.75), (19.4, 51.5), (19.25, 51.1),
             (19.0, 51.0), (18.98, 50.85), (19.05, 50.7), (19.35, 50.6), (19.7, 50.4), (19.6, 50.2), (19.5, 49.9),
             (19.45, 49.4), (14.0, 49.4)], ["PL"]),
    # The Bialystok district, under East Prussian rule from 1941.
    (OCC, [(21.9, 53.0), (22.2, 53.2), (22.6, 53.6), (24.0, 53.75), (24.0, 52.3),
           (22.6, 52.3), (22.1, 52.75)], ["PL"]),
    # Eastern Galicia, joined to the General Government in August 1941.
    (GG, [(22.0, 50.6), (23.9, 50.5), (24.4, 50.55), (25.2, 50.1), (26.1, 49.9),
          (26.2, 49.0), (26.3, 48.6), (25.5, 48.6), (25.2, 48.3), (24.9, 48.0),
          (24.6, 48.0), (23.5, 48.7), (22.6, 49.1), (22.0, 49.1)], ["UA"]),
    (REICH, [(19.3, 54.2), (23.0, 54.2), (23.0, 55.4), (19.3, 55.4)], ["RU"]),
    (REICH, [(20.9, 55.95), (21.15, 55.95), (21.6, 55.7), (22.0, 55.3), (22.3, 55.07),
             (22.0, 54.9), (20.9, 55.0)], ["LT"]),
]


def territory():
    """The projection and the state of every pixel."""
    proj = geo.Conic(17, 47, 54, (8.2, 47.2, 26.4, 55.0), (W, MAP_H))
    proj.offset = (-8, TITLE_H)
    terr = geo.Territory(proj, (W, H))
    terr.paint_countries(COUNTRIES)
    for state, poly, codes in OVERRIDES:
        terr.override(state, poly, codes)
    return proj, terr


def main():
    proj, terr = territory()

    img = Image.new("RGB", (W, H), SEA_C)
    px = img.load()
    ids = terr.img.load()
    fills = {REICH: REICH_C, GG: GG_C}
    for y in range(H):
        for x in range(W):
            s = ids[x, y]
            if s != geo.SEA:
                px[x, y] = fills.get(s, OTHER_C)
    for x, y in terr.coast():
        px[x, y] = COAST_C
    for x, y in terr.borders():
        a = ids[x, y]
        nb = [ids[min(x + 1, W - 1), y], ids[x, min(y + 1, H - 1)]]
        heavy = any((a == REICH) != (b == REICH) for b in nb if b != geo.SEA)
        px[x, y] = REICH_LINE if heavy else BORDER_C

    d = ImageDraw.Draw(img)
    f = font("cond", 10)
    for marks, colour in ((CONCENTRATION, CONC_C), (EXTERMINATION, DEATH_C)):
        for name, lon, lat, anchor, dx, dy in marks:
            x, y = proj(lon, lat)
            if marks is CONCENTRATION:
                d.ellipse((x - 3, y - 3, x + 3, y + 3), fill=colour, outline=WHITE)
            else:
                d.rectangle((x - 3, y - 3, x + 3, y + 3), fill=colour, outline=WHITE)
            lx = 2 if dx is None else x + dx  # None: from the left edge
            text_halo(d, (lx, y + dy), name, f, colour, PAPER, anchor=anchor)

    # Title.
    d.rectangle((0, 0, W - 1, TITLE_H - 1), fill=PAPER)
    d.text((W // 2, 3), "The main Nazi camps", font=font("bold", 11), fill=INK, anchor="mt")
    d.line((0, TITLE_H - 1, W - 1, TITLE_H - 1), fill=BORDER_C)
    # Key.
    top = TITLE_H + MAP_H
    d.rectangle((0, top, W - 1, H - 1), fill=PAPER)
    d.line((0, top, W - 1, top), fill=BORDER_C)
    y = top + 3
    d.rectangle((5, y + 2, 11, y + 8), fill=DEATH_C)
    d.text((17, y), "extermination camp 1941-45", font=f, fill=INK)
    y += 12
    d.ellipse((5, y + 2, 11, y + 8), fill=CONC_C)
    d.text((17, y), "concentration camp", font=f, fill=INK)
    y += 12
    d.rectangle((4, y + 2, 12, y + 9), fill=REICH_C, outline=REICH_LINE)
    d.text((17, y), "German Reich 1942", font=f, fill=INK)
    y += 12
    d.rectangle((4, y + 2, 12, y + 9), fill=GG_C, outline=BORDER_C)
    d.text((17, y), "General Government", font=f, fill=INK)
    y += 12
    d.rectangle((4, y + 2, 12, y + 9), fill=OTHER_C, outline=BORDER_C)
    d.text((17, y), "other lands, 1942 borders", font=f, fill=INK)

    save(img, "aft/Picture14.bmp", 8, rle8=True)


if __name__ == "__main__":
    main()
