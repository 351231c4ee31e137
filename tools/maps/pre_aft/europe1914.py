#!/usr/bin/python3
"""Europe in 1914: the Central Powers, the Entente and its later allies, the
neutral states, and the main fronts of 1914-18 -> content/pre/Picture2.bmp
(300 x 178, 16 colours)."""

import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "cards"))

import geo  # noqa: E402
from common import font, save, text_halo, to_palette  # noqa: E402

W, H = 300, 178

SEA_C = (166, 196, 222)
NEUTRAL_C = (238, 234, 220)
CENTRAL_C = (206, 158, 112)
ENTENTE_C = (142, 182, 128)
LATER_C = (204, 224, 168)
BORDER_C = (96, 86, 76)
COAST_C = (70, 96, 128)
FRONT_C = (200, 24, 24)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
DARK = (60, 60, 60)
PALETTE = [SEA_C, NEUTRAL_C, CENTRAL_C, ENTENTE_C, LATER_C, BORDER_C, COAST_C,
           FRONT_C, BLACK, WHITE, GREY, DARK, (180, 180, 180), (230, 150, 150),
           (110, 140, 110), (150, 110, 80)]

# State ids of 1914.
GER, AH, OTT, BUL = 1, 2, 3, 4            # Central Powers (Bulgaria from 1915)
FRA, GBR, RUS, SRB, BEL, MNE = 10, 11, 12, 13, 14, 15   # Entente 1914
ITA, ROU, POR, GRE, JAP = 20, 21, 22, 23, 24            # joined later
NEU_ES, NEU_NL, NEU_CH, NEU_DK, NEU_NO, NEU_SE, NEU_OTHER = 30, 31, 32, 33, 34, 35, 36
ALB, LUX, PER = 37, 38, 39
FR_AFR, IT_AFR, ES_AFR = 40, 41, 42

BLOC = {GER: CENTRAL_C, AH: CENTRAL_C, OTT: CENTRAL_C, BUL: CENTRAL_C,
        FRA: ENTENTE_C, GBR: ENTENTE_C, RUS: ENTENTE_C, SRB: ENTENTE_C,
        BEL: ENTENTE_C, MNE: ENTENTE_C, FR_AFR: ENTENTE_C,
        ITA: LATER_C, ROU: LATER_C, POR: LATER_C, GRE: LATER_C, IT_AFR: LATER_C}

COUNTRIES = {
    "DE": GER, "AT": AH, "HU": AH, "CZ": AH, "SK": AH, "SI": AH, "HR": AH, "BA": AH,
    "TR": OTT, "SY": OTT, "IQ": OTT, "LB": OTT, "IL": OTT, "PS": OTT, "JO": OTT,
    "SA": OTT, "BG": BUL,
    "FR": FRA, "GB": GBR, "IE": GBR, "IM": GBR, "JE": GBR, "GG": GBR, "MT": GBR, "CY": GBR,
    "RU": RUS, "FI": RUS, "EE": RUS, "LV": RUS, "LT": RUS, "BY": RUS, "UA": RUS,
    "MD": RUS, "PL": RUS, "GE": RUS, "AM": RUS, "AZ": RUS, "KZ": RUS,
    "RS": SRB, "XK": SRB, "MK": SRB, "ME": MNE, "BE": BEL,
    "IT": ITA, "SM": ITA, "VA": ITA, "RO": ROU, "PT": POR, "GR": GRE,
    "ES": NEU_ES, "AD": NEU_ES, "NL": NEU_NL, "CH": NEU_CH, "LI": NEU_CH,
    "DK": NEU_DK, "NO": NEU_NO, "SE": NEU_SE, "AX": RUS, "IS": NEU_DK, "FO": NEU_DK,
    "AL": ALB, "LU": LUX, "MC": NEU_OTHER, "IR": PER,
    "DZ": FR_AFR, "TN": FR_AFR, "MA": FR_AFR, "LY": IT_AFR, "EG": GBR,
}

# Parts of modern countries that lay in another state in 1914:
# (state, polygon of lon/lat border points, modern countries it applies to).
OVERRIDES = [
    # Alsace-Lorraine, German 1871-1918.
    (GER, [(5.85, 49.55), (5.9, 49.1), (6.3, 48.9), (6.8, 48.65), (7.1, 48.5),
           (7.05, 48.05), (6.85, 47.85), (7.0, 47.6), (7.2, 47.45), (7.7, 47.5),
           (8.3, 49.0), (8.3, 49.8), (6.5, 49.6)], ["FR"]),
    # North Schleswig, German 1864-1920.
    (GER, [(7.9, 55.47), (9.95, 55.47), (9.95, 54.75), (7.9, 54.75)], ["DK"]),
    # Posen, West Prussia, Pomerania, Silesia and southern East Prussia.
    (GER, [(14.0, 55.2), (19.6, 55.2), (22.8, 54.4), (22.9, 54.1), (22.5, 53.55),
           (21.9, 53.4), (21.0, 53.25), (20.2, 53.2), (19.3, 53.1), (18.9, 52.9),
           (18.35, 52.6), (17.9, 52.35), (17.95, 51.7), (18.3, 51.2), (18.9, 50.9),
           (19.2, 50.3), (19.0, 50.0), (18.6, 49.9), (14.0, 49.9)], ["PL"]),
    # Koenigsberg (now Kaliningrad) and the Memel land.
    (GER, [(19.3, 54.2), (23.0, 54.2), (23.0, 55.4), (19.3, 55.4)], ["RU"]),
    (GER, [(20.9, 55.95), (21.15, 55.95), (21.6, 55.7), (22.0, 55.3), (22.3, 55.07),
           (22.0, 54.9), (20.9, 55.0)], ["LT"]),
    # Galicia (Austrian), in modern Poland and Ukraine, with Bukovina.
    (AH, [(19.1, 50.25), (19.8, 50.2), (20.5, 50.2), (21.2, 50.3), (21.8, 50.7),
          (22.5, 50.6), (23.5, 50.4), (24.0, 50.4), (24.5, 48.0), (19.0, 49.0)], ["PL"]),
    (AH, [(22.0, 50.6), (23.9, 50.5), (24.4, 50.55), (25.2, 50.1), (26.1, 49.9),
          (26.2, 49.0), (26.3, 48.55), (26.28, 48.2), (26.7, 48.0), (26.7, 47.5),
          (22.0, 47.5)], ["UA"]),
    # Transylvania, the Banat and southern Bukovina in modern Romania.
    (AH, [(20.0, 48.5), (26.7, 48.4), (26.6, 47.75), (26.1, 47.45), (25.8, 47.2),
          (25.9, 46.8), (26.2, 46.4), (26.4, 46.0), (26.1, 45.6), (25.6, 45.45),
          (24.5, 45.35), (23.5, 45.35), (22.7, 45.05), (22.4, 44.65), (20.0, 44.6)], ["RO"]),
    # Vojvodina (Hungarian) north of the Sava and the Danube.
    (AH, [(18.8, 47.0), (23.0, 47.0), (22.5, 44.7), (21.6, 44.73), (21.3, 44.8),
          (20.95, 44.7), (20.5, 44.84), (20.2, 44.75), (19.6, 44.9), (19.2, 44.95),
          (18.8, 44.95)], ["RS"]),
    # Trentino, South Tyrol, Gorizia and Trieste (Austrian until 1918).
    (AH, [(10.4, 46.6), (10.5, 46.2), (10.5, 45.85), (10.85, 45.85), (11.1, 45.75),
          (11.7, 45.95), (12.0, 46.15), (12.4, 46.45), (12.75, 46.65), (13.7, 46.6),
          (13.45, 46.35), (13.5, 46.2), (13.45, 46.0), (13.25, 45.7), (14.0, 45.5),
          (14.0, 47.1), (10.4, 47.1)], ["IT"]),
    # Southern Dobruja, Romanian 1913-40.
    (ROU, [(26.5, 44.2), (28.8, 44.2), (28.8, 43.35), (26.55, 44.0)], ["BG"]),
    # Western Thrace, Bulgarian 1913-19.
    (BUL, [(24.6, 41.7), (26.7, 41.8), (26.2, 40.75), (24.6, 40.8)], ["GR"]),
    # Kars, Ardahan and Batum, Russian 1878-1918.
    (RUS, [(41.5, 41.55), (41.6, 40.9), (42.0, 40.5), (42.6, 40.2), (43.5, 40.1),
           (44.0, 40.0), (44.8, 41.5)], ["TR"]),
]

# Fronts (lon/lat), the lines that held longest.
WESTERN = [(2.75, 51.15), (2.9, 50.85), (2.95, 50.55), (2.8, 50.3), (2.75, 50.0),
           (3.0, 49.6), (3.4, 49.45), (4.0, 49.3), (4.6, 49.2), (5.35, 49.15),
           (5.6, 48.95), (6.1, 48.9), (6.8, 48.5), (7.05, 48.0), (7.15, 47.55)]
EASTERN = [(23.9, 57.0), (24.3, 56.5), (26.5, 55.9), (26.8, 55.2), (26.2, 54.3),
           (25.9, 53.4), (26.0, 52.5), (25.3, 51.7), (25.6, 51.0), (25.8, 50.0),
           (25.5, 49.2), (25.8, 48.3), (26.0, 47.9)]
ITALIAN = [(10.5, 46.6), (11.2, 46.0), (12.2, 46.3), (12.9, 46.55), (13.5, 46.3),
           (13.6, 45.9), (13.55, 45.75)]
SALONIKA = [(19.6, 40.6), (20.7, 40.9), (21.5, 41.1), (22.2, 41.25), (22.9, 41.3),
            (23.6, 41.1), (24.0, 40.8)]
GALLIPOLI = (26.3, 40.15)
SARAJEVO = (18.41, 43.86)
# The German advance of August-September 1914 through Belgium to the Marne.
ADVANCE = [(6.2, 50.8), (4.6, 50.5), (3.4, 49.8), (3.2, 49.05)]


def territory():
    """The projection and the state of every pixel."""
    proj = geo.Conic(14, 40, 58, (-10.0, 38.0, 40.0, 60.0), (W, H - 27))
    proj.offset = (8, 6)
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
    for y in range(H):
        for x in range(W):
            s = ids[x, y]
            if s != geo.SEA:
                px[x, y] = BLOC.get(s, NEUTRAL_C)
    for x, y in terr.coast():
        px[x, y] = COAST_C
    for x, y in terr.borders(same=lambda a, b: {a, b} <= {FRA, FR_AFR}):
        px[x, y] = BORDER_C

    d = ImageDraw.Draw(img)
    d.fontmode = "1"  # crisp glyphs: 16 colours leave no room for smoothing
    # Fronts.
    for line in (WESTERN, EASTERN, ITALIAN, SALONIKA):
        d.line(geo.project_line(proj, line), fill=FRONT_C, width=2)
    gx, gy = proj(*GALLIPOLI)
    d.ellipse((gx - 3, gy - 3, gx + 3, gy + 3), outline=FRONT_C, width=2)
    # German advance 1914.
    pts = geo.project_line(proj, ADVANCE)
    d.line(pts, fill=DARK, width=1)
    (x1, y1), (x2, y2) = pts[-2], pts[-1]
    d.polygon([(x2, y2 + 1), (x2 - 3, y2 - 4), (x2 + 3, y2 - 3)], fill=DARK)
    sx, sy = proj(*SARAJEVO)
    d.rectangle((sx - 1, sy - 1, sx + 1, sy + 1), fill=BLACK)

    f9 = font("cond", 10)
    fb = font("condbold", 10)
    # State names (few, in capitals).
    for text, lon, lat in (("GERMANY", 12.4, 52.0), ("FRANCE", 1.8, 46.8),
                           ("RUSSIA", 33.0, 55.5), ("AUSTRIA-", 19.0, 48.6),
                           ("HUNGARY", 19.4, 47.35),
                           ("OTTOMAN", 35.5, 40.0), ("EMPIRE", 35.5, 39.0), ("ITALY", 14.2, 41.3),
                           ("BRITAIN", -2.6, 53.1), ("SPAIN", -4.0, 40.0)):
        x, y = proj(lon, lat)
        text_halo(d, (x, y), text, fb, DARK, WHITE, anchor="mm")
    # Front names.
    for text, lon, lat, anchor in (("Western Front", 1.5, 49.3, "rm"),
                                   ("Eastern Front", 27.2, 51.4, "lm"),
                                   ("Isonzo", 13.9, 45.55, "lt"),
                                   ("Salonika", 21.2, 41.5, "mb"),
                                   ("Gallipoli", 26.7, 39.9, "lt"),
                                   ("Sarajevo", 17.9, 43.86, "rm")):
        x, y = proj(lon, lat)
        text_halo(d, (x, y), text, f9, FRONT_C if text != "Sarajevo" else BLACK, WHITE,
                  anchor=anchor)

    # Title.
    ft = font("bold", 11)
    title = "Europe 1914-1918"
    tw = d.textlength(title, font=ft)
    d.rectangle((2, 2, 8 + tw, 17), fill=WHITE, outline=DARK)
    d.text((5, 3), title, font=ft, fill=BLACK)

    # Legend along the foot, over the southern Mediterranean.
    items = [(CENTRAL_C, "Central Powers"), (ENTENTE_C, "Entente 1914"),
             (LATER_C, "Entente later"), (NEUTRAL_C, "neutral"),
             (FRONT_C, "front 1914-18"), (DARK, "German drive 1914")]
    top = H - 27
    d.rectangle((0, top, W - 1, H - 1), fill=WHITE, outline=DARK)
    for i, (colour, label) in enumerate(items):
        x = (3, 100, 194)[i % 3]
        y = top + 1 + (i // 3) * 12
        if label.startswith("front"):
            d.line((x + 1, y + 6, x + 11, y + 6), fill=colour, width=2)
        elif label.startswith("German"):
            d.line((x + 1, y + 6, x + 9, y + 6), fill=colour)
            d.polygon([(x + 12, y + 6), (x + 8, y + 3), (x + 8, y + 9)], fill=colour)
        else:
            d.rectangle((x + 1, y + 2, x + 11, y + 9), fill=colour, outline=DARK)
        d.text((x + 15, y), label, font=f9, fill=BLACK)

    save(to_palette(img, PALETTE), "pre/Picture2.bmp", 4)


if __name__ == "__main__":
    main()
