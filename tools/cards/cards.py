#!/usr/bin/python3
"""Portrait cards of the eighteen personalities: the nation's flag and
name, an emblem of the person's office or rank, the name, life dates and
wartime office -> content/pera/ and content/perb/ (8 bits, RLE8)."""

import sys

from PIL import Image, ImageDraw

from common import font, save, wrap
from emblems import EMBLEMS, GOLD
from flags import RATIO, SS, flag

PAPER = (246, 242, 230)
INK = (20, 20, 20)
MUTED = (70, 66, 60)
EDGE = (90, 84, 76)

NATIONS = {
    "uk": ("britain", "United Kingdom", [(1, 33, 105), (255, 255, 255), (200, 16, 46)]),
    "us": ("usa", "United States", [(60, 59, 110), (255, 255, 255), (178, 34, 52)]),
    "fr": ("free_france", "Free France", [(0, 35, 149), (255, 255, 255), (237, 41, 57)]),
    "de": ("germany", "Germany", [(20, 20, 20), (255, 255, 255), (204, 0, 0)]),
    "jp": ("japan", "Japan", [(255, 255, 255), (188, 0, 45), (255, 255, 255)]),
    "su": ("ussr", "Soviet Union", [(204, 0, 0), (255, 204, 0), (204, 0, 0)]),
    "it": ("italy", "Italy", [(0, 140, 69), (255, 255, 255), (205, 33, 42)]),
}

# (file, width, height, name, life, office, nation, emblem)
PEOPLE = [
    ("pera/Picture6.bmp", 150, 208, "Winston Churchill", "1874-1965",
     "Prime Minister of the United Kingdom 1940-45", "uk", "uk_government"),
    ("pera/Picture15.bmp", 152, 190, "Dwight D. Eisenhower", "1890-1969",
     "Supreme Allied Commander in Europe, General of the Army", "us", "us_general_army"),
    ("pera/Picture9.bmp", 180, 200, "Charles de Gaulle", "1890-1970",
     "Leader of the Free French, brigadier general", "fr", "free_french"),
    ("pera/Picture18.bmp", 152, 217, "Hermann Goering", "1893-1946",
     "Reich Marshal, commander of the Luftwaffe", "de", "reich_marshal"),
    ("pera/Picture8.bmp", 150, 184, "Emperor Hirohito", "1901-1989",
     "Emperor of Japan 1926-89", "jp", "emperor"),
    ("pera/Picture2.bmp", 151, 188, "Ivan S. Konev", "1897-1973",
     "Marshal of the Soviet Union", "su", "soviet_marshal"),
    ("pera/Picture13.bmp", 137, 175, "Douglas MacArthur", "1880-1964",
     "Supreme Commander South West Pacific Area, General of the Army", "us",
     "us_general_army"),
    ("pera/Picture11.bmp", 152, 196, "Bernard Montgomery", "1887-1976",
     "Field Marshal, commander of the Eighth Army and 21st Army Group", "uk",
     "uk_field_marshal"),
    ("pera/Picture7.bmp", 153, 189, "Benito Mussolini", "1883-1945",
     "Duce, head of the Italian government 1922-43", "it", "duce"),
    ("perb/Picture16.bmp", 188, 172, "Chester Nimitz", "1885-1966",
     "Fleet Admiral, Commander in Chief Pacific Fleet", "us", "us_fleet_admiral"),
    ("perb/Picture14.bmp", 145, 197, "George S. Patton", "1885-1945",
     "General, commander of the US Third Army", "us", "us_general"),
    ("perb/Picture5.bmp", 145, 173, "Joseph Stalin", "1878-1953",
     "General Secretary, Chairman of the Council of People's Commissars", "su",
     "soviet_state"),
    ("perb/Picture17.bmp", 147, 194, "Erwin Rommel", "1891-1944",
     "Field Marshal, Afrika Korps and Army Group B", "de", "de_field_marshal"),
    ("perb/Picture3.bmp", 152, 234, "Franklin D. Roosevelt", "1882-1945",
     "President of the United States 1933-45", "us", "us_president"),
    ("perb/Picture19.bmp", 169, 203, "Hideki Tojo", "1884-1948",
     "General, Prime Minister of Japan 1941-44", "jp", "jp_army_general"),
    ("perb/Picture4.bmp", 152, 217, "Harry S. Truman", "1884-1972",
     "President of the United States 1945-53", "us", "us_president"),
    ("perb/Picture10.bmp", 152, 210, "Isoroku Yamamoto", "1884-1943",
     "Admiral, Commander in Chief Combined Fleet", "jp", "jp_admiral"),
    ("perb/Picture12.bmp", 124, 191, "Georgy Zhukov", "1896-1974",
     "Marshal of the Soviet Union, Deputy Supreme Commander", "su", "soviet_marshal"),
]


def medallion(kind, diameter):
    """The emblem in a gold-rimmed disc, with its mask."""
    draw_fn, ground = EMBLEMS[kind]
    size = diameter * SS
    big = Image.new("RGB", (size, size), PAPER)
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).ellipse((0, 0, size - 1, size - 1), fill=255)
    d = ImageDraw.Draw(big)
    rim = max(SS * 2, size // 28)
    d.ellipse((0, 0, size - 1, size - 1), fill=GOLD)
    d.ellipse((rim, rim, size - 1 - rim, size - 1 - rim), fill=ground)
    draw_fn(d, size / 2, size / 2, size / 2 - rim)
    # Keep the emblem inside the disc.
    inner = Image.new("L", (size, size), 0)
    ImageDraw.Draw(inner).ellipse((rim, rim, size - 1 - rim, size - 1 - rim), fill=255)
    ring = Image.new("RGB", (size, size), GOLD)
    ImageDraw.Draw(ring).ellipse((rim, rim, size - 1 - rim, size - 1 - rim), fill=ground)
    big = Image.composite(big, ring, inner)
    return (big.resize((diameter, diameter), Image.LANCZOS),
            mask.resize((diameter, diameter), Image.LANCZOS))


def card(w, h, name, life, office, nation, emblem):
    flag_key, nation_name, stripes = NATIONS[nation]
    img = Image.new("RGB", (w, h), PAPER)
    d = ImageDraw.Draw(img)
    # Head: the flag and the nation.
    fh = 22
    fw = round(fh / RATIO[flag_key])
    img.paste(flag(flag_key, fw, fh), (6, 6))
    fn = font("condbold", 11)
    label = wrap(d, nation_name, fn, w - fw - 16)
    ty = 6 + fh // 2 - 6 * len(label)
    for i, line in enumerate(label):
        d.text((fw + 11, ty + i * 12), line, font=fn, fill=MUTED)
    d.line((6, fh + 11, w - 7, fh + 11), fill=EDGE)
    # Foot: the name, the dates and the office.
    fname = font("condbold", 12)
    fdate = font("cond", 11)
    foff = font("cond", 11)
    name_lines = wrap(d, name, fname, w - 12)
    office_lines = wrap(d, office, foff, w - 12)
    text_h = 15 * len(name_lines) + 14 + 13 * len(office_lines)
    bottom = h - 9
    y = bottom - text_h
    for line in name_lines:
        d.text((w // 2, y), line, font=fname, fill=INK, anchor="mt")
        y += 15
    d.text((w // 2, y), life, font=fdate, fill=MUTED, anchor="mt")
    y += 14
    for line in office_lines:
        d.text((w // 2, y), line, font=foff, fill=INK, anchor="mt")
        y += 13
    # The emblem between head and foot.
    top = fh + 16
    space = bottom - text_h - 5 - top
    diameter = max(24, min(w - 30, space))
    disc, mask = medallion(emblem, diameter)
    img.paste(disc, ((w - diameter) // 2, top + (space - diameter) // 2), mask)
    # National colours along the foot, and the card's edge.
    band = (w - 2) / 3
    for i, colour in enumerate(stripes):
        d.rectangle((1 + round(i * band), h - 5, round((i + 1) * band), h - 2), fill=colour)
    d.rectangle((0, 0, w - 1, h - 1), outline=EDGE)
    return img


def main(only=None):
    for rel, w, h, name, life, office, nation, emblem in PEOPLE:
        if only and only not in rel and only not in name:
            continue
        save(card(w, h, name, life, office, nation, emblem), rel, 8, rle8=True)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else None)
