"""Emblems of office and rank for the personality cards: each is drawn in
a round medallion of radius r about (cx, cy) on a supersampled canvas."""

import math

from flags import (GOLD, RED, WHITE, FR_BLUE, FR_RED, JP_RED, US_BLUE, US_RED, _band,
                   crown_shape, cross_of_lorraine, hammer_sickle, star_points)

SILVER = (222, 224, 230)
DARK_GOLD = (150, 110, 20)
NAVY = (20, 34, 80)
KHAKI = (110, 98, 60)
FIELD_GREY = (88, 96, 88)
LUFT_BLUE = (80, 96, 120)
IMPERIAL = (120, 20, 40)
BLACK = (20, 20, 20)
BROWN = (120, 80, 40)


def stars_ring(d, cx, cy, radius, n, size, fill, rot=-90.0):
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        d.polygon(star_points(cx + radius * math.cos(a), cy + radius * math.sin(a), size),
                  fill=fill)


def stars_row(d, cx, cy, n, size, gap, fill):
    x0 = cx - (n - 1) * gap / 2
    for i in range(n):
        d.polygon(star_points(x0 + i * gap, cy, size), fill=fill)


def baton(d, p, q, width, body, ends):
    _band(d, p, q, width, body)
    for (x, y) in (p, q):
        d.ellipse((x - width * 0.6, y - width * 0.6, x + width * 0.6, y + width * 0.6), fill=ends)


def crossed_batons(d, cx, cy, r, body, ends):
    L, t = r * 0.62, r * 0.16
    baton(d, (cx - L, cy + L * 0.75), (cx + L, cy - L * 0.75), t, body, ends)
    baton(d, (cx + L, cy + L * 0.75), (cx - L, cy - L * 0.75), t, body, ends)


def laurel(d, cx, cy, r, fill):
    """Two branches of laurel leaves curving up round the medallion."""
    for side in (-1, 1):
        for i in range(7):
            a = math.radians(90 + side * (22 + i * 19))
            x, y = cx + r * math.cos(a), cy + r * math.sin(a)
            # A leaf lies along the branch, pointing up it.
            tx, ty = -side * math.sin(a), side * math.cos(a)
            nx, ny = -ty, tx
            ll, lw = r * 0.2, r * 0.07
            d.polygon([(x - tx * ll, y - ty * ll), (x + nx * lw, y + ny * lw),
                       (x + tx * ll, y + ty * ll), (x - nx * lw, y - ny * lw)], fill=fill)


def anchor(d, cx, cy, r, fill):
    t = r * 0.1
    top, bottom = cy - r * 0.62, cy + r * 0.6
    d.rectangle((cx - t / 2, top, cx + t / 2, bottom), fill=fill)
    ring = r * 0.13
    d.ellipse((cx - ring, top - ring * 1.8, cx + ring, top + ring * 0.2), outline=fill,
              width=max(1, int(t * 0.8)))
    d.rectangle((cx - r * 0.32, top + r * 0.12, cx + r * 0.32, top + r * 0.12 + t), fill=fill)
    a = r * 0.58
    d.arc((cx - a, bottom - a * 1.55, cx + a, bottom + a * 0.45), 20, 160, fill=fill,
          width=max(1, int(t)))
    for side in (-1, 1):
        x = cx + side * a * 0.94
        y = bottom - a * 0.55 + a * 0.25
        d.polygon([(x - r * 0.09, y), (x + r * 0.09, y), (x + side * r * 0.03, y - r * 0.2)],
                  fill=fill)


def chrysanthemum(d, cx, cy, r, fill, line):
    """The sixteen-petalled chrysanthemum of the Imperial House."""
    for layer, (rr, rot) in enumerate(((r, 0.0), (r * 0.86, 11.25))):
        for i in range(16):
            a = math.radians(rot + i * 22.5)
            tip = (cx + rr * math.cos(a), cy + rr * math.sin(a))
            w = math.radians(8.5)
            p1 = (cx + rr * 0.35 * math.cos(a - w * 2.4), cy + rr * 0.35 * math.sin(a - w * 2.4))
            p2 = (cx + rr * 0.35 * math.cos(a + w * 2.4), cy + rr * 0.35 * math.sin(a + w * 2.4))
            e1 = (cx + rr * 0.95 * math.cos(a - w), cy + rr * 0.95 * math.sin(a - w))
            e2 = (cx + rr * 0.95 * math.cos(a + w), cy + rr * 0.95 * math.sin(a + w))
            d.polygon([p1, e1, tip, e2, p2], fill=fill, outline=line)
    c = r * 0.22
    d.ellipse((cx - c, cy - c, cx + c, cy + c), fill=fill, outline=line, width=2)


def cherry_blossom(d, cx, cy, r, fill, centre):
    for i in range(5):
        a = math.radians(-90 + i * 72)
        px, py = cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a)
        d.ellipse((px - r * 0.5, py - r * 0.5, px + r * 0.5, py + r * 0.5), fill=fill)
    d.ellipse((cx - r * 0.2, cy - r * 0.2, cx + r * 0.2, cy + r * 0.2), fill=centre)


def fasces(d, cx, cy, r, rods, axe, band):
    top, bottom = cy - r * 0.62, cy + r * 0.66
    for i in range(-3, 4):
        x = cx + i * r * 0.07
        d.rectangle((x - r * 0.03, top + r * 0.1, x + r * 0.03, bottom), fill=rods)
    for y in (top + r * 0.3, cy + r * 0.05, bottom - r * 0.22):
        d.rectangle((cx - r * 0.28, y - r * 0.04, cx + r * 0.28, y + r * 0.04), fill=band)
    d.rectangle((cx - r * 0.03, top - r * 0.05, cx + r * 0.03, top + r * 0.2), fill=band)
    d.pieslice((cx - r * 0.05 - r * 0.55, top - r * 0.15, cx - r * 0.05, top + r * 0.55),
               90, 270, fill=axe)
    d.polygon([(cx - r * 0.1, top + r * 0.08), (cx - r * 0.32, top + r * 0.05),
               (cx - r * 0.32, top + r * 0.35), (cx - r * 0.1, top + r * 0.32)], fill=axe)


def wings(d, cx, cy, r, fill):
    """Spread wings of an aviator's badge."""
    for side in (-1, 1):
        for i in range(5):
            length = r * (0.85 - i * 0.12)
            y = cy - r * 0.22 + i * r * 0.1
            x0 = cx + side * r * 0.12
            d.polygon([(x0, y), (x0 + side * length, y - r * 0.18 + i * r * 0.04),
                       (x0 + side * length * 0.9, y + r * 0.05), (x0, y + r * 0.09)], fill=fill)
    d.ellipse((cx - r * 0.16, cy - r * 0.32, cx + r * 0.16, cy + r * 0.08), fill=fill)


def us_shield(d, cx, cy, h):
    """The shield of the Great Seal: a blue chief over thirteen stripes."""
    w = h * 0.8
    top = cy - h / 2
    outline = [(cx - w / 2, top), (cx + w / 2, top), (cx + w / 2, top + h * 0.55),
               (cx, top + h), (cx - w / 2, top + h * 0.55)]
    d.polygon(outline, fill=WHITE)
    def edge(x):  # the lower edge of the shield at x
        return top + h * 0.55 + h * 0.45 * (1 - abs(x - cx) / (w / 2))

    for i in range(0, 13, 2):
        x1 = cx - w / 2 + i * w / 13
        x2 = x1 + w / 13
        d.polygon([(x1, top + h * 0.3), (x2, top + h * 0.3), (x2, edge(x2)), (x1, edge(x1))],
                  fill=US_RED)
    d.rectangle((cx - w / 2, top, cx + w / 2, top + h * 0.3), fill=US_BLUE)
    return outline


# --- one emblem for each kind of office -------------------------------------
# Each returns the medallion colour and draws on it.

def e_uk_government(d, cx, cy, r):
    crown_shape(d, cx, cy + r * 0.38, r * 1.05, r * 0.85, GOLD, jewels=RED)
    d.rectangle((cx - r * 0.55, cy + r * 0.42, cx + r * 0.55, cy + r * 0.5), fill=GOLD)


def e_field_marshal_uk(d, cx, cy, r):
    laurel(d, cx, cy + r * 0.05, r * 0.62, GOLD)
    crossed_batons(d, cx, cy + r * 0.12, r * 0.7, RED, GOLD)
    crown_shape(d, cx, cy - r * 0.38, r * 0.55, r * 0.38, GOLD, jewels=RED)


def e_us_five_stars(d, cx, cy, r):
    stars_ring(d, cx, cy, r * 0.45, 5, r * 0.26, SILVER)


def e_us_four_stars(d, cx, cy, r):
    stars_row(d, cx, cy - r * 0.18, 4, r * 0.2, r * 0.42, SILVER)
    stars_row(d, cx, cy + r * 0.3, 3, r * 0.09, r * 0.26, GOLD)


def e_us_fleet_admiral(d, cx, cy, r):
    anchor(d, cx, cy + r * 0.12, r * 0.72, GOLD)
    stars_row(d, cx, cy - r * 0.62, 5, r * 0.1, r * 0.22, SILVER)


def e_us_president(d, cx, cy, r):
    stars_ring(d, cx, cy, r * 0.78, 13, r * 0.075, WHITE)
    us_shield(d, cx, cy, r * 0.95)


def e_free_french(d, cx, cy, r):
    cross_of_lorraine(d, cx, cy - r * 0.1, r * 1.05, FR_RED)
    stars_row(d, cx, cy + r * 0.64, 2, r * 0.14, r * 0.36, FR_BLUE)


def e_reich_marshal(d, cx, cy, r):
    wings(d, cx, cy - r * 0.25, r * 0.85, SILVER)
    crossed_batons(d, cx, cy + r * 0.3, r * 0.5, (240, 240, 240), GOLD)


def e_field_marshal_de(d, cx, cy, r):
    crossed_batons(d, cx, cy, r * 0.95, RED, SILVER)
    d.ellipse((cx - r * 0.08, cy - r * 0.08, cx + r * 0.08, cy + r * 0.08), fill=SILVER)


def e_emperor(d, cx, cy, r):
    chrysanthemum(d, cx, cy, r * 0.82, GOLD, DARK_GOLD)


def e_soviet_marshal(d, cx, cy, r):
    d.polygon(star_points(cx, cy + r * 0.05, r * 0.82), fill=GOLD, outline=DARK_GOLD)
    d.polygon(star_points(cx, cy + r * 0.05, r * 0.38), fill=RED)


def e_soviet_state(d, cx, cy, r):
    hammer_sickle(d, cx, cy + r * 0.12, r * 1.05, GOLD, (160, 20, 20))
    d.polygon(star_points(cx, cy - r * 0.6, r * 0.2), fill=None, outline=GOLD, width=4)


def e_duce(d, cx, cy, r):
    fasces(d, cx, cy, r, GOLD, SILVER, DARK_GOLD)


def e_japan_army_general(d, cx, cy, r):
    d.polygon(star_points(cx, cy - r * 0.15, r * 0.55), fill=GOLD, outline=DARK_GOLD)
    tab = (cx - r * 0.6, cy + r * 0.45, cx + r * 0.6, cy + r * 0.75)
    d.rectangle(tab, fill=RED)
    d.rectangle((tab[0], tab[1], tab[2], tab[1] + r * 0.05), fill=GOLD)
    d.rectangle((tab[0], tab[3] - r * 0.05, tab[2], tab[3]), fill=GOLD)
    stars_row(d, cx, (tab[1] + tab[3]) / 2, 3, r * 0.09, r * 0.3, GOLD)


def e_japan_admiral(d, cx, cy, r):
    anchor(d, cx, cy + r * 0.14, r * 0.75, GOLD)
    cherry_blossom(d, cx, cy - r * 0.52, r * 0.26, (250, 215, 225), GOLD)


EMBLEMS = {
    "uk_government": (e_uk_government, NAVY),
    "uk_field_marshal": (e_field_marshal_uk, (60, 70, 50)),
    "us_general_army": (e_us_five_stars, KHAKI),
    "us_general": (e_us_four_stars, KHAKI),
    "us_fleet_admiral": (e_us_fleet_admiral, NAVY),
    "us_president": (e_us_president, NAVY),
    "free_french": (e_free_french, WHITE),
    "reich_marshal": (e_reich_marshal, LUFT_BLUE),
    "de_field_marshal": (e_field_marshal_de, FIELD_GREY),
    "emperor": (e_emperor, IMPERIAL),
    "soviet_marshal": (e_soviet_marshal, (160, 20, 20)),
    "soviet_state": (e_soviet_state, (160, 20, 20)),
    "duce": (e_duce, BLACK),
    "jp_army_general": (e_japan_army_general, KHAKI),
    "jp_admiral": (e_japan_admiral, NAVY),
}
