#!/usr/bin/python3
"""The verdicts of the two international military tribunals, one block a
defendant -> content/aft/Picture12.bmp (240 x 194, 8 bits, RLE8)."""

from PIL import Image, ImageDraw

from common import font, save

W, H = 240, 194

BG = (250, 248, 242)
INK = (20, 20, 20)
MUTED = (90, 90, 90)
DEATH = (140, 28, 28)
LIFE = (70, 80, 130)
PRISON = (120, 145, 170)
ACQUIT = (150, 180, 140)

# (heading, dates, tried, [(verdict, count, colour, blocks drawn hollow)]).
TRIBUNALS = [
    ("Nuremberg (IMT)", "20 Nov 1945 - 1 Oct 1946", 22,
     [("death", 12, DEATH, 1), ("life", 3, LIFE, 0),
      ("prison term", 4, PRISON, 0), ("acquitted", 3, ACQUIT, 0)]),
    ("Tokyo (IMTFE)", "3 May 1946 - 12 Nov 1948", 25,
     [("death", 7, DEATH, 0), ("life", 16, LIFE, 0),
      ("prison term", 2, PRISON, 0), ("acquitted", 0, ACQUIT, 0)]),
]


def main():
    for _, _, tried, rows in TRIBUNALS:
        assert sum(r[1] for r in rows) == tried
    img = Image.new("RGB", (W, H), BG)
    d = ImageDraw.Draw(img)
    ft = font("bold", 11)
    fh = font("condbold", 10)
    f = font("cond", 10)
    d.text((W // 2, 2), "War crimes trials: verdicts", font=ft, fill=INK, anchor="mt")
    d.line((6, 17, W - 7, 17), fill=MUTED)
    block, gap, left = 8, 1, 58
    y = 21
    for heading, dates, tried, rows in TRIBUNALS:
        d.text((4, y), heading, font=fh, fill=INK)
        d.text((W - 4, y), "%d tried" % tried, font=f, fill=MUTED, anchor="ra")
        d.text((4, y + 11), dates, font=f, fill=MUTED)
        y += 25
        for verdict, count, colour, hollow in rows:
            d.text((left - 4, y), verdict, font=f, fill=INK, anchor="ra")
            for i in range(count):
                x = left + i * (block + gap)
                if i >= count - hollow:
                    d.rectangle((x, y + 1, x + block - 1, y + 10), fill=BG, outline=colour)
                else:
                    d.rectangle((x, y + 1, x + block - 1, y + 10), fill=colour)
            d.text((left + count * (block + gap) + 3, y), str(count), font=fh, fill=INK)
            y += 13
        y += 4
    # Note on the hollow block.
    x = 4
    d.rectangle((x, y + 1, x + block - 1, y + 10), fill=BG, outline=DEATH)
    d.text((x + block + 4, y), "Bormann, sentenced in absentia", font=f, fill=MUTED)
    save(img, "aft/Picture12.bmp", 8, rle8=True)


if __name__ == "__main__":
    main()
