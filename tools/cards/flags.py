"""The national flags of 1939-45, drawn at any size.

flag(name, width, height) returns an RGB image; each flag is laid out in
its own proportions on a supersampled canvas and then reduced, so that
stars and emblems keep their shape at a few dozen pixels.
"""

import math

from PIL import Image, ImageDraw

SS = 4  # supersampling factor

RED = (204, 0, 0)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GOLD = (255, 204, 0)
FR_BLUE, FR_RED = (0, 35, 149), (237, 41, 57)
UK_BLUE, UK_RED = (1, 33, 105), (200, 16, 46)
IT_GREEN, IT_RED, SAVOY_BLUE = (0, 140, 69), (205, 33, 42), (0, 70, 170)
JP_RED = (188, 0, 45)
US_RED, US_BLUE = (178, 34, 52), (60, 59, 110)

# Proportions height : width as flown in 1939-45.
RATIO = {"france": 2 / 3, "free_france": 2 / 3, "germany": 3 / 5, "britain": 1 / 2,
         "italy": 2 / 3, "japan": 2 / 3, "ussr": 1 / 2, "usa": 10 / 19}


def star_points(cx, cy, r, rot=-90.0, inner=0.382):
    pts = []
    for i in range(10):
        a = math.radians(rot + i * 36)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def _band(d, p, q, width, fill, offset=0.0):
    """A straight band from p to q, `width` wide, moved `offset` to the left
    of its direction (in canvas pixels)."""
    (x1, y1), (x2, y2) = p, q
    length = math.hypot(x2 - x1, y2 - y1)
    nx, ny = -(y2 - y1) / length, (x2 - x1) / length
    a, b = offset - width / 2, offset + width / 2
    d.polygon([(x1 + nx * a, y1 + ny * a), (x2 + nx * a, y2 + ny * a),
               (x2 + nx * b, y2 + ny * b), (x1 + nx * b, y1 + ny * b)], fill=fill)


def _france(d, w, h, lorraine=False):
    d.rectangle((0, 0, w / 3, h), fill=FR_BLUE)
    d.rectangle((w / 3, 0, 2 * w / 3, h), fill=WHITE)
    d.rectangle((2 * w / 3, 0, w, h), fill=FR_RED)
    if lorraine:
        cross_of_lorraine(d, w / 2, h / 2, h * 0.62, FR_RED)


def cross_of_lorraine(d, cx, cy, height, fill):
    t = height * 0.11
    d.rectangle((cx - t / 2, cy - height / 2, cx + t / 2, cy + height / 2), fill=fill)
    for y, half in ((cy - height * 0.27, height * 0.2), (cy - height * 0.02, height * 0.3)):
        d.rectangle((cx - half, y - t / 2, cx + half, y + t / 2), fill=fill)


def swastika(d, cx, cy, size, fill):
    """The emblem of the 1935-45 German flag, standing on a point."""
    cells = [(2, y) for y in range(5)] + [(x, 2) for x in range(5)]
    cells += [(3, 0), (4, 0), (4, 3), (4, 4), (1, 4), (0, 4), (0, 1), (0, 0)]
    u = size / 5 / math.sqrt(2) * 1.0
    ang = math.radians(45)
    ca, sa = math.cos(ang), math.sin(ang)

    def rot(x, y):
        x, y = (x - 2.5) * u * 1.0, (y - 2.5) * u * 1.0
        return cx + x * ca - y * sa, cy + x * sa + y * ca

    for gx, gy in cells:
        d.polygon([rot(gx, gy), rot(gx + 1, gy), rot(gx + 1, gy + 1), rot(gx, gy + 1)], fill=fill)


def _germany(d, w, h):
    d.rectangle((0, 0, w, h), fill=RED)
    cx, cy, r = w * 0.45, h / 2, h * 0.375
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=WHITE)
    swastika(d, cx, cy, r * 2 * 0.9 * math.sqrt(2) * 0.78, BLACK)


def _britain(d, w, h):
    d.rectangle((0, 0, w, h), fill=UK_BLUE)
    u = h / 30.0  # the flag is 60 x 30 units
    c = (w / 2, h / 2)
    corners = [(0, 0), (w, 0), (w, h), (0, h)]
    for k in corners:
        _band(d, c, k, 6 * u, WHITE)
    for k in corners:
        # The red saltire is counterchanged: each half-arm is moved to the
        # anticlockwise side of the white one.
        _band(d, c, k, 2 * u, UK_RED, offset=-2 * u)
    d.rectangle((w / 2 - 5 * u, 0, w / 2 + 5 * u, h), fill=WHITE)
    d.rectangle((0, h / 2 - 5 * u, w, h / 2 + 5 * u), fill=WHITE)
    d.rectangle((w / 2 - 3 * u, 0, w / 2 + 3 * u, h), fill=UK_RED)
    d.rectangle((0, h / 2 - 3 * u, w, h / 2 + 3 * u), fill=UK_RED)


def savoy_shield(d, cx, cy, sh, crown=True):
    """The shield of the House of Savoy (red, a white cross, a blue
    border), crowned, as on the Italian flag until 1946."""
    sw = sh * 0.78
    top = cy - sh / 2
    outline = [(cx - sw / 2, top), (cx + sw / 2, top), (cx + sw / 2, top + sh * 0.6),
               (cx, top + sh), (cx - sw / 2, top + sh * 0.6)]
    d.polygon(outline, fill=SAVOY_BLUE)
    b = sh * 0.09
    inner = [(cx - sw / 2 + b, top + b), (cx + sw / 2 - b, top + b),
             (cx + sw / 2 - b, top + sh * 0.6 - b * 0.3), (cx, top + sh - b * 1.6),
             (cx - sw / 2 + b, top + sh * 0.6 - b * 0.3)]
    d.polygon(inner, fill=IT_RED)
    t = sh * 0.13
    d.rectangle((cx - t / 2, top + b, cx + t / 2, top + sh - b * 1.8), fill=WHITE)
    d.rectangle((cx - sw / 2 + b, top + sh * 0.36 - t / 2, cx + sw / 2 - b,
                 top + sh * 0.36 + t / 2), fill=WHITE)
    if crown:
        crown_shape(d, cx, top - sh * 0.05, sh * 0.62, sh * 0.28, GOLD)


def crown_shape(d, cx, base, w, h, fill, jewels=None):
    """A royal crown: a band with three points topped by balls, above y=base."""
    band = h * 0.3
    d.rectangle((cx - w / 2, base - band, cx + w / 2, base), fill=fill)
    d.polygon([(cx - w / 2, base - band), (cx - w / 2, base - h * 0.85),
               (cx - w / 4, base - h * 0.5), (cx, base - h), (cx + w / 4, base - h * 0.5),
               (cx + w / 2, base - h * 0.85), (cx + w / 2, base - band)], fill=fill)
    r = h * 0.11
    for x, y in ((cx - w / 2, base - h * 0.85), (cx, base - h), (cx + w / 2, base - h * 0.85)):
        d.ellipse((x - r, y - r, x + r, y + r), fill=fill)
    if jewels:
        for x in (cx - w / 4, cx, cx + w / 4):
            d.ellipse((x - r * 0.8, base - band / 2 - r * 0.8, x + r * 0.8,
                       base - band / 2 + r * 0.8), fill=jewels)


def _italy(d, w, h):
    d.rectangle((0, 0, w / 3, h), fill=IT_GREEN)
    d.rectangle((w / 3, 0, 2 * w / 3, h), fill=WHITE)
    d.rectangle((2 * w / 3, 0, w, h), fill=IT_RED)
    savoy_shield(d, w / 2, h * 0.56, h * 0.5)


def _japan(d, w, h):
    d.rectangle((0, 0, w, h), fill=WHITE)
    r = h * 0.3
    d.ellipse((w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r), fill=JP_RED)


def hammer_sickle(d, cx, cy, s, fill, bg):
    """Hammer and sickle, `s` across, centred at (cx, cy)."""
    # Sickle: a thick arc opening to the upper right, with a handle.
    r = s * 0.38
    ox, oy = cx + s * 0.02, cy - s * 0.06
    d.pieslice((ox - r, oy - r, ox + r, oy + r), 20, 300, fill=fill)
    ri = r * 0.72
    ix, iy = ox + s * 0.06, oy - s * 0.05
    d.ellipse((ix - ri, iy - ri, ix + ri, iy + ri), fill=bg)
    _band(d, (cx - s * 0.18, cy + s * 0.22), (cx - s * 0.4, cy + s * 0.45), s * 0.12, fill)
    # Hammer: a handle from lower right to upper left, a head across it.
    _band(d, (cx + s * 0.38, cy + s * 0.42), (cx - s * 0.2, cy - s * 0.2), s * 0.1, fill)
    _band(d, (cx - s * 0.36, cy - s * 0.06), (cx - s * 0.06, cy - s * 0.36), s * 0.17, fill)


def _ussr(d, w, h):
    d.rectangle((0, 0, w, h), fill=RED)
    s = h * 0.38
    cx, cy = w * 0.17, h * 0.4
    hammer_sickle(d, cx, cy, s, GOLD, RED)
    sr = h * 0.1
    d.polygon(star_points(cx, h * 0.13, sr), fill=None, outline=GOLD, width=max(1, SS))


def _usa(d, w, h):
    stripe = h / 13
    for i in range(13):
        d.rectangle((0, i * stripe, w, (i + 1) * stripe), fill=US_RED if i % 2 == 0 else WHITE)
    cw, ch = w * 0.4, stripe * 7
    d.rectangle((0, 0, cw, ch), fill=US_BLUE)
    for row in range(6):
        for col in range(8):
            x = cw * (col + 0.5) / 8
            y = ch * (row + 0.5) / 6
            d.polygon(star_points(x, y, min(cw / 8, ch / 6) * 0.42), fill=WHITE)


DRAW = {"france": _france, "free_france": lambda d, w, h: _france(d, w, h, True),
        "germany": _germany, "britain": _britain, "italy": _italy, "japan": _japan,
        "ussr": _ussr, "usa": _usa}


def flag(name, width, height=None):
    """The flag `name`, `width` pixels wide (height from its proportions
    unless given), with a thin dark edge."""
    if height is None:
        height = max(1, round(width * RATIO[name]))
    big = Image.new("RGB", (width * SS, height * SS), WHITE)
    DRAW[name](ImageDraw.Draw(big), width * SS, height * SS)
    img = big.resize((width, height), Image.LANCZOS)
    ImageDraw.Draw(img).rectangle((0, 0, width - 1, height - 1), outline=(70, 70, 70))
    return img
