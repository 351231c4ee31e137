#!/usr/bin/python3
"""Europe between the wars: the states founded in 1918-19, the Danzig
corridor and the German expansion of 1935-39 -> content/pre/Picture3.bmp
(250 x 204, 8 bits, RLE8)."""

import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "cards"))

import geo  # noqa: E402
from common import font, save, text_halo  # noqa: E402

W, H = 250, 204

SEA_C = (172, 200, 224)
OTHER_C = (236, 232, 220)
NEW_C = (178, 206, 150)
GER_C = (150, 150, 150)
C1935 = (238, 190, 120)
C1938 = (226, 120, 70)
C1939 = (170, 40, 36)
DANZIG_C = (245, 225, 110)
BORDER_C = (90, 84, 78)
COAST_C = (80, 104, 132)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
DARK = (50, 50, 50)

GER, SAAR, AUT, SUD, BOH, MEM, DAN = 1, 2, 3, 4, 5, 6, 7
POL, SVK, YUG, HUN, LIT, LAT, EST, FIN = 10, 11, 12, 13, 14, 15, 16, 17
ROU, USSR, FRA, ITA = 20, 21, 22, 23

FILL = {GER: GER_C, SAAR: C1935, AUT: C1938, SUD: C1938, BOH: C1939, MEM: C1939,
        DAN: DANZIG_C, POL: NEW_C, HUN: NEW_C, SVK: NEW_C, YUG: NEW_C, LIT: NEW_C, LAT: NEW_C,
        EST: NEW_C, FIN: NEW_C}

COUNTRIES = {"DE": GER, "AT": AUT, "CZ": BOH, "SK": SVK, "PL": POL, "HU": HUN,
             "SI": YUG, "HR": YUG, "BA": YUG, "RS": YUG, "ME": YUG, "MK": YUG, "XK": YUG,
             "LT": LIT, "LV": LAT, "EE": EST, "FI": FIN, "AX": FIN, "RO": ROU, "MD": ROU,
             "RU": USSR, "BY": USSR, "UA": USSR, "GE": USSR, "FR": FRA, "IT": ITA,
             "SM": ITA, "VA": ITA}
# Every other country keeps an id of its own, so that its borders are drawn.
OTHERS = ["BE", "NL", "LU", "CH", "LI", "DK", "SE", "NO", "GB", "IE", "ES", "AD", "MC",
          "BG", "GR", "AL", "TR", "TN", "DZ", "LY", "MT"]

# Border points of 1937-39 laid over the modern countries.
OVERRIDES = [
    # Pomerania, Brandenburg east of the Oder and Silesia: German until 1945.
    (GER, [(14.0, 55.2), (17.95, 54.9), (17.6, 54.4), (17.4, 53.95), (17.2, 53.5),
           (17.35, 53.15), (16.75, 53.05), (16.3, 52.85), (15.9, 52.5), (15.9, 52.1),
           (16.35, 51.8), (16.8, 51.65), (17.3, 51.5), (17.6, 51.3), (18.15, 51.15),
           (18.6, 50.9), (18.7, 50.55), (18.85, 50.4), (18.6, 50.25), (18.4, 50.05),
           (18.3, 49.9), (14.0, 49.9)], ["PL"]),
    # East Prussia.
    (GER, [(18.95, 54.45), (22.8, 54.4), (22.9, 54.1), (22.5, 53.55), (21.9, 53.4),
           (21.0, 53.25), (20.2, 53.3), (19.6, 53.4), (19.2, 53.45), (18.85, 53.45),
           (18.8, 53.9), (18.95, 54.1)], ["PL"]),
    (GER, [(19.3, 54.2), (23.0, 54.2), (23.0, 55.4), (19.3, 55.4)], ["RU"]),
    # The Free City of Danzig, 1920-39.
    (DAN, [(18.45, 54.49), (18.6, 54.49), (18.9, 54.4), (19.4, 54.42), (19.3, 54.15),
           (19.05, 54.12), (18.85, 54.1), (18.7, 54.13), (18.5, 54.2), (18.35, 54.3)],
     ["PL", "RU"]),
    # The Memel land: Lithuanian 1923-39, taken by Germany in March 1939.
    (MEM, [(20.9, 55.95), (21.15, 55.95), (21.6, 55.7), (22.0, 55.3), (22.3, 55.07),
           (22.0, 54.9), (20.9, 55.0)], ["LT"]),
    # Poland east of its modern border, to the line of the Riga treaty (1921).
    (POL, [(20.0, 56.5), (28.2, 56.5), (28.2, 55.8), (27.8, 55.0), (27.2, 54.3),
           (26.8, 53.45), (27.3, 53.0), (27.7, 52.3), (27.7, 51.5), (27.2, 50.6),
           (26.6, 50.3), (26.2, 49.6), (26.3, 48.55), (25.5, 48.6), (25.2, 48.3),
           (24.9, 48.0), (20.0, 48.0)], ["BY", "UA"]),
    # The Vilnius region, Polish 1922-39.
    (POL, [(23.5, 53.9), (24.0, 54.15), (24.4, 54.45), (24.7, 54.85), (25.3, 55.15),
           (25.8, 55.4), (26.6, 55.75), (27.5, 55.75), (27.5, 53.5)], ["LT"]),
    # Ruthenia, in Czechoslovakia until 1939.
    (SVK, [(22.0, 49.1), (22.6, 49.1), (23.5, 48.7), (24.6, 48.0), (24.7, 47.7),
           (22.0, 47.7)], ["UA"]),
    # Northern Bukovina and southern Bessarabia, Romanian 1918-40.
    (ROU, [(24.9, 47.7), (25.2, 48.3), (25.5, 48.6), (26.3, 48.55), (27.5, 48.5),
           (27.5, 47.7)], ["UA"]),
    (ROU, [(28.2, 46.5), (30.3, 46.4), (30.0, 45.0), (28.2, 45.0)], ["UA"]),
    (ROU, [(26.5, 44.2), (28.8, 44.2), (28.8, 43.35), (26.55, 44.0)], ["BG"]),
    # Gorizia, Trieste, Istria and Fiume, Italian 1920-47.
    (ITA, [(13.4, 46.5), (13.7, 46.45), (13.9, 46.2), (14.2, 45.95), (14.3, 45.7),
           (14.45, 45.4), (14.5, 45.3), (14.3, 44.9), (13.5, 44.8), (13.3, 45.7)],
     ["SI", "HR"]),
    # The Karelian isthmus, Finnish 1920-40.
    (FIN, [(27.5, 60.3), (29.95, 60.13), (30.3, 60.4), (31.0, 61.0), (32.5, 61.7),
           (27.5, 61.7)], ["RU"]),
    # The Saar, under the League of Nations 1920-35.
    (SAAR, [(6.37, 49.47), (6.6, 49.63), (7.0, 49.64), (7.4, 49.55), (7.4, 49.18),
            (7.05, 49.1), (6.75, 49.15), (6.5, 49.3)], ["DE"]),
]

# The demilitarised Rhineland: the left bank and a strip 50 km deep east
# of the Rhine, reoccupied on 7 March 1936.
RHINELAND = [(5.8, 51.9), (6.9, 51.95), (7.45, 51.65), (7.75, 51.2), (7.9, 50.8),
             (8.55, 50.4), (8.95, 50.0), (9.1, 49.5), (9.0, 49.0), (8.6, 48.6),
             (8.35, 47.6), (7.5, 47.55), (7.5, 49.0), (6.0, 49.5), (5.8, 50.5)]

NUMBERS = [("1", 6.9, 49.4), ("2", 7.3, 50.6), ("3", 14.3, 47.6),
           ("4", 12.7, 50.75), ("5", 15.3, 49.7), ("6", 20.4, 55.65)]
KEY_H = 50
KEY = ["1 Saar  1935", "2 Rhineland  1936", "3 Austria  1938",
       "4 Sudetenland  1938", "5 Bohemia-Moravia  1939", "6 Memel  1939"]


def territory():
    """The projection and the state of every pixel."""
    proj = geo.Conic(17, 44, 56, (4.0, 44.0, 30.0, 59.6), (W, H - KEY_H))
    terr = geo.Territory(proj, (W, H))
    mapping = dict(COUNTRIES)
    for i, code in enumerate(OTHERS):
        mapping[code] = 40 + i
    terr.paint_countries(mapping)
    for state, poly, codes in OVERRIDES:
        terr.override(state, poly, codes)
    # The Sudetenland: the German-speaking border belt of Bohemia and
    # Moravia, some 40 km deep, ceded in October 1938.
    belt = terr.distance_to({GER, AUT, SAAR}, max(2, round(40 / proj.km_per_px())))
    terr.recolour(SUD, lambda x, y, s: s == BOH and (x, y) in belt)
    return proj, terr


def main():
    proj, terr = territory()

    img = Image.new("RGB", (W, H), SEA_C)
    px = img.load()
    ids = terr.img.load()
    for y in range(H):
        for x in range(W):
            s = ids[x, y]
            if s != geo.SEA:
                px[x, y] = FILL.get(s, OTHER_C)
    # Rhineland: hatched over the German grey.
    mask = Image.new("1", (W, H), 0)
    ImageDraw.Draw(mask).polygon(geo.project_line(proj, RHINELAND), fill=1)
    m = mask.load()
    for y in range(H):
        for x in range(W):
            if m[x, y] and ids[x, y] == GER and (x + y) % 3 == 0:
                px[x, y] = C1935
    for x, y in terr.coast():
        px[x, y] = COAST_C
    for x, y in terr.borders(same=lambda a, b: {a, b} <= {SUD, BOH}):
        px[x, y] = BORDER_C

    d = ImageDraw.Draw(img)
    fb = font("condbold", 10)
    f9 = font("cond", 10)
    for text, lon, lat in (("GERMANY", 10.2, 51.9), ("POLAND", 20.6, 52.3),
                           ("USSR", 29.6, 53.2), ("FRANCE", 4.6, 46.8),
                           ("ITALY", 12.6, 43.2), ("HUNGARY", 19.4, 47.1),
                           ("YUGOSLAVIA", 18.0, 45.0), ("ROMANIA", 25.0, 45.9),
                           ("LITH.", 24.7, 55.45), ("LATVIA", 25.6, 56.9),
                           ("ESTONIA", 25.8, 58.7), ("SLOVAKIA", 19.5, 48.7)):
        x, y = proj(lon, lat)
        text_halo(d, (x, y), text, fb, DARK, WHITE, anchor="mm")
    for text, lon, lat, anchor in (("Danzig", 18.2, 54.6, "rb"),
                                   ("Corridor", 16.9, 53.75, "rm")):
        x, y = proj(lon, lat)
        text_halo(d, (x, y), text, f9, BLACK, DANZIG_C if text == "Danzig" else WHITE,
                  anchor=anchor)
    # Leader from the label into the corridor.
    x1, y1 = proj(16.95, 53.75)
    x2, y2 = proj(17.65, 53.75)
    d.line((x1 + 1, y1, x2, y2), fill=BLACK)
    fn = font("bold", 10)
    for num, lon, lat in NUMBERS:
        x, y = proj(lon, lat)
        d.ellipse((x - 6, y - 6, x + 6, y + 6), fill=WHITE, outline=BLACK)
        d.text((x, y + 1), num, font=fn, fill=BLACK, anchor="mm")

    # Title over the North Sea.
    ft = font("bold", 11)
    d.rectangle((1, 1, 84, 30), fill=WHITE, outline=DARK)
    d.text((5, 3), "Europe", font=ft, fill=BLACK)
    d.text((5, 16), "1919-1939", font=ft, fill=BLACK)

    # Key along the foot.
    top = H - KEY_H
    d.rectangle((0, top, W - 1, H - 1), fill=WHITE, outline=DARK)
    cells = [(NEW_C, "new states 1918-19"), (GER_C, "Germany before 1935")]
    colours = [C1935, C1935, C1938, C1938, C1939, C1939]
    cells += [(colours[i], KEY[i]) for i in (0, 3, 1, 4, 2, 5)]
    for i, (colour, label) in enumerate(cells):
        x = (3, 112)[i % 2]
        y = top + 2 + (i // 2) * 12
        d.rectangle((x, y + 2, x + 9, y + 9), fill=colour, outline=DARK)
        d.text((x + 13, y), label, font=f9, fill=BLACK)

    save(img, "pre/Picture3.bmp", 8, rle8=True)


if __name__ == "__main__":
    main()
