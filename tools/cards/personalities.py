#!/usr/bin/python3
"""The opening picture of the Personalities areas: the eighteen people,
grouped by nation under its flag and in its colours
-> content/pera/Picture1.bmp (270 x 181, 8 bits, RLE8)."""

from PIL import Image, ImageDraw

from common import font, save
from flags import RATIO, flag

W, H = 270, 181
PAPER = (246, 242, 230)
INK = (20, 20, 20)
EDGE = (90, 84, 76)

# (flag, nation, colour of its names, names), laid out in three columns.
COLUMNS = [
    [("usa", "United States", (40, 50, 120),
      ["D. D. Eisenhower", "D. MacArthur", "C. W. Nimitz", "G. S. Patton",
       "F. D. Roosevelt", "H. S. Truman"]),
     ("free_france", "France", (0, 45, 150), ["C. de Gaulle"])],
    [("britain", "Great Britain", (170, 16, 46), ["W. Churchill", "B. Montgomery"]),
     ("ussr", "Soviet Union", (180, 0, 0), ["I. S. Konev", "J. Stalin", "G. K. Zhukov"]),
     ("italy", "Italy", (0, 115, 55), ["B. Mussolini"])],
    [("germany", "Germany", (30, 30, 30), ["H. Goering", "E. Rommel"]),
     ("japan", "Japan", (170, 0, 40), ["Hirohito", "H. Tojo", "I. Yamamoto"])],
]


def main():
    img = Image.new("RGB", (W, H), PAPER)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W - 1, 32), fill=(50, 46, 42))
    ft = font("bold", 12)
    d.text((W // 2, 3), "Personalities of the", font=ft, fill=(250, 240, 210), anchor="mt")
    d.text((W // 2, 17), "Second World War", font=ft, fill=(250, 240, 210), anchor="mt")
    fh = font("condbold", 10)
    fn = font("cond", 11)
    for c, groups in enumerate(COLUMNS):
        x = (3, 100, 199)[c]
        y = 38
        for key, nation, colour, names in groups:
            fhgt = 11
            fw = round(fhgt / RATIO[key])
            img.paste(flag(key, fw, fhgt), (x, y))
            d.text((x + fw + 2, y - 1), nation, font=fh, fill=INK)
            y += 15
            for name in names:
                d.text((x + 6, y), name, font=fn, fill=colour)
                y += 13
            y += 5
    d.rectangle((0, 0, W - 1, H - 1), outline=EDGE)
    save(img, "pera/Picture1.bmp", 8, rle8=True)


if __name__ == "__main__":
    main()
