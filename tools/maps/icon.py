"""The program's icon: two crossed sabres with yellow hilts on a
transparent ground, as content/main/orvalen.ico (32 x 32, 16 colours, with
its transparency mask) and content/main/orvalen.png (the same, 16-colour
palette) for the desktop."""

import math
import os
import struct

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIZE = 32
BIG = 256
STEEL = (205, 212, 222)
STEEL_EDGE = (70, 78, 92)
GOLD = (245, 200, 30)
GOLD_DARK = (150, 100, 0)
GRIP = (200, 140, 20)


def bezier(p0, p1, p2, t):
    return tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t ** 2 * c for a, b, c in zip(p0, p1, p2))


def sabre(draw, mirror):
    def f(p):
        return (BIG - p[0], p[1]) if mirror else p
    base, ctrl, tip = (70, 186), (120, 80), (232, 22)
    n = 40
    left, right = [], []
    for k in range(n + 1):
        t = k / n
        x, y = bezier(base, ctrl, tip, t)
        x2, y2 = bezier(base, ctrl, tip, min(1, t + 0.01))
        dx, dy = x2 - x, y2 - y
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length, dx / length
        w = 16 * (1 - t) ** 0.7 + 2
        left.append(f((x + nx * w, y + ny * w)))
        right.append(f((x - nx * w * 0.5, y - ny * w * 0.5)))
    blade = left + right[::-1]
    draw.polygon(blade, fill=STEEL, outline=STEEL_EDGE)
    draw.line(blade + blade[:1], fill=STEEL_EDGE, width=5)
    # the hilt: cross guard, grip, knuckle bow and pommel
    draw.line([f((40, 160)), f((100, 214))], fill=GOLD_DARK, width=26)
    draw.line([f((40, 160)), f((100, 214))], fill=GOLD, width=14)
    draw.line([f((70, 186)), f((26, 232))], fill=GOLD_DARK, width=28)
    draw.line([f((70, 186)), f((26, 232))], fill=GRIP, width=16)
    draw.line([f((100, 214)), f((60, 244)), f((26, 232))], fill=GOLD_DARK, width=14)
    draw.line([f((100, 214)), f((60, 244)), f((26, 232))], fill=GOLD, width=6)
    x, y = f((24, 234))
    draw.ellipse((x - 16, y - 16, x + 16, y + 16), fill=GOLD, outline=GOLD_DARK, width=7)


def draw_icon():
    big = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    sabre(draw, False)
    sabre(draw, True)
    small = big.resize((SIZE, SIZE), Image.LANCZOS)
    # Opaque or transparent, nothing between; at most 15 colours plus the ground.
    alpha = small.getchannel("A").point(lambda a: 255 if a >= 110 else 0)
    rgb = Image.new("RGB", small.size, (0, 0, 0))
    rgb.paste(small.convert("RGB"), (0, 0), alpha)
    quant = rgb.quantize(colors=15, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    flat = quant.getpalette()[:45]
    palette = [(0, 0, 0)] + [tuple(flat[i:i + 3]) for i in range(0, 45, 3)]
    palette += [(0, 0, 0)] * (16 - len(palette))
    index = [[0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if alpha.getpixel((x, y)):
                index[y][x] = quant.getpixel((x, y)) + 1
    return palette, index


def write_ico(path, palette, index):
    xor = bytearray()
    mask = bytearray()
    for row in reversed(index):
        xor += bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
        bits = 0
        for x in range(SIZE):
            bits = (bits << 1) | (1 if row[x] == 0 else 0)
        mask += bits.to_bytes(4, "big")
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    image = info + pal + bytes(xor) + bytes(mask)
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(header + entry + image)


def write_png(path, palette, index):
    img = Image.new("P", (SIZE, SIZE))
    img.putpalette([c for rgb in palette for c in rgb])
    img.putdata([p for row in index for p in row])
    img.save(path, transparency=0, bits=4, optimize=False)


def main():
    palette, index = draw_icon()
    out = os.path.join(ROOT, "content", "main")
    os.makedirs(out, exist_ok=True)
    write_ico(os.path.join(out, "orvalen.ico"), palette, index)
    write_png(os.path.join(out, "orvalen.png"), palette, index)


if __name__ == "__main__":
    main()
