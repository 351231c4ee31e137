#!/usr/bin/python3
"""The seven belligerents of the Nations area with their flags of 1939-45
-> content/nat/Picture1.bmp (320 x 137, 8 bits, RLE8)."""

from PIL import Image, ImageDraw

from common import font, save
from flags import RATIO, flag

W, H = 320, 137
BG = (236, 232, 222)
INK = (20, 20, 20)

NATIONS = [("france", "France"), ("germany", "Germany"), ("britain", "Great Britain"),
           ("italy", "Italy"), ("japan", "Japan"), ("ussr", "Soviet Union"),
           ("usa", "United States")]


def main():
    img = Image.new("RGB", (W, H), BG)
    d = ImageDraw.Draw(img)
    d.text((W // 2, 3), "The nations at war 1939-1945", font=font("bold", 11), fill=INK,
           anchor="mt")
    fn = font("cond", 10)
    fh = 34
    rows = [NATIONS[:4], NATIONS[4:]]
    for r, row in enumerate(rows):
        top = 22 + r * 58
        x0 = (W - 80 * len(row)) // 2
        for i, (key, name) in enumerate(row):
            cx = x0 + 80 * i + 40
            fw = round(fh / RATIO[key])
            img.paste(flag(key, fw, fh), (cx - fw // 2, top))
            d.text((cx, top + fh + 3), name, font=fn, fill=INK, anchor="mt")
    save(img, "nat/Picture1.bmp", 8, rle8=True)


if __name__ == "__main__":
    main()
