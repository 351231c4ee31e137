"""The Pacific theatre's maps (content/pac)."""

import sys

from mapkit import (Map, INK, JAPAN, US, AXIS, ALLIED, AXIS_LIGHT, ALLIED_LIGHT,
                    LAND, SEA, SOVIET)

RED = (200, 30, 30)
NAVY = (25, 55, 140)


def pearl_harbor():
    m = Map((335, 202), -158.62, -157.58, lat_mid=21.48, res="f").base(borders=False)
    wave1, wave2 = RED, (150, 30, 110)
    # The attack waves: from the carriers 370 km north, over Kahuku Point
    # and down the west coast; the second wave down the east side.
    m.arrow([(-158.08, 21.79), (-158.08, 21.66), (-158.06, 21.53), (-158.01, 21.43),
             (-157.975, 21.385)], wave1, width=2.2, head=7)
    m.arrow([(-158.46, 21.62), (-158.33, 21.47), (-158.23, 21.33), (-158.10, 21.295),
             (-157.99, 21.345)], wave1, width=1.6, head=6)
    m.arrow([(-157.80, 21.79), (-157.83, 21.62), (-157.79, 21.48)], wave2, width=2.2, head=7)
    m.arrow([(-157.79, 21.47), (-157.74, 21.40), (-157.72, 21.375)], wave2, width=1.6, head=6,
            dash=(3, 2))
    m.arrow([(-157.75, 21.35), (-157.84, 21.33), (-157.935, 21.345)], wave2, width=1.6, head=6,
            dash=(3, 2))
    # Battleship Row off Ford Island's east shore
    for k in range(7):
        m.dot(-157.9525 - 0.0016 * k, 21.3585 + 0.0022 * k, 0.9, fill=(40, 40, 40))
    airfields = {
        "Hickam": (-157.922, 21.318),
        "Wheeler": (-158.038, 21.482),
        "Kaneohe": (-157.768, 21.447),
        "Bellows": (-157.715, 21.366),
        "Ewa": (-158.05, 21.33),
    }
    for lon, lat in airfields.values():
        m.square(lon, lat, 2.0, fill=NAVY)
    m.dot(-157.858, 21.307, 2.0, fill=INK)   # Honolulu
    m.dot(-158.03, 21.70, 1.6, fill=(0, 110, 0))   # Opana radar
    m.finish()
    t = dict(size=10)
    m.label(*airfields["Hickam"], "Hickam", dx=-1, dy=5, anchor="ra", **t)
    m.label(*airfields["Wheeler"], "Wheeler", dx=4, anchor="lm", **t)
    m.label(*airfields["Kaneohe"], "Kaneohe", dx=-4, dy=-2, anchor="rm", **t)
    m.label(*airfields["Bellows"], "Bellows", dx=4, dy=2, anchor="lm", **t)
    m.label(*airfields["Ewa"], "Ewa", dx=-4, dy=3, anchor="rm", **t)
    m.label(-157.858, 21.307, "Honolulu", dx=2, dy=-3, anchor="lb", **t)
    m.label(-158.03, 21.70, "Opana radar", dx=4, dy=1, anchor="lt", size=9, fill=(0, 90, 0))
    x, y = m.xy(-157.957, 21.366)
    m.fdraw.line((x - 1, y - 1, x - 14, y - 12), fill=INK, width=1)
    m.text(x - 15, y - 22, "Ford Island,", anchor="rm", size=9)
    m.text(x - 15, y - 12, "Battleship Row", anchor="rm", size=9, bold=True)
    m.text(m.w - 4, 3, "from 6 carriers 370 km north", size=9, anchor="ra", italic=True)
    m.label(-158.16, 21.56, "OAHU", size=11, bold=True, fill=(90, 80, 60), halo=None, anchor="mm")
    m.legend(3, 3, [("arrow", wave1, "1st wave, 183 aircraft, 07:55"),
                    ("arrow", wave2, "2nd wave, 167 aircraft, 08:54"),
                    ("fill", NAVY, "US airfield")], size=9)
    m.title("Pearl Harbor, 7 December 1941", size=11, where="bottom")
    m.frame()
    m.save("pac/Picture16.bmp", 24)


JAPAN_EMPIRE = "JP,KR,KP,TW"
J_LAND = (236, 175, 150)
US_LAND = (175, 200, 235)
SUNK = (0, 0, 0)


def cross(m, lon, lat, r=3.0, colour=SUNK, width=1.4):
    x, y = m.bxy(lon, lat)
    k = r * m.scale
    w = max(1, int(width * m.scale))
    m.draw.line((x - k, y - k, x + k, y + k), fill=colour, width=w)
    m.draw.line((x - k, y + k, x + k, y - k), fill=colour, width=w)


def midway():
    m = Map((299, 182), 128, 208, lat1=17.3, res="l")
    m.base(fills=[(JAPAN_EMPIRE, J_LAND), ("US", US_LAND)], borders=True)
    # Japanese forces
    m.arrow([(132.5, 33.6), (140, 31.5), (155, 32.5), (170, 32.5), (178.5, 30.8)], JAPAN, width=2.0)
    m.arrow([(145.5, 17.3), (160, 22.5), (172, 26.5), (176.8, 27.8)], JAPAN, width=1.4, dash=(3, 2))
    m.arrow([(141.5, 41.3), (155, 46.5), (168, 50.2), (176.5, 51.6)], JAPAN, width=1.6)
    m.arrow([(168, 50.2), (182, 51.5), (192.8, 53.6)], JAPAN, width=1.2, dash=(3, 2))
    # US carrier task forces from Pearl Harbor to Point Luck
    m.arrow([(201.5, 21.8), (195, 27.5), (187.5, 31.8)], US, width=2.0)
    m.arrow([(187.0, 32.0), (183.5, 31.2)], US, width=1.4, head=5)
    for lon, lat in ((181.4, 30.4), (181.8, 31.0), (181.0, 29.9), (182.0, 31.7)):
        cross(m, lon, lat, 1.6, width=1.0)
    cross(m, 183.6, 30.5, 1.6, colour=US, width=1.0)
    m.dot(182.63, 28.21, 2.4, fill=(255, 255, 255), outline=INK)   # Midway
    m.dot(202.05, 21.35, 2.0)   # Pearl Harbor
    for lon, lat in ((173.2, 52.9), (177.5, 52.0), (193.46, 53.89)):
        m.dot(lon, lat, 1.6)
    m.dot(139.7, 35.7, 1.8)
    m.finish()
    m.label(182.63, 28.21, "Midway", dx=0, dy=5, anchor="ma", size=10, bold=True)
    m.label(202.05, 21.35, "Pearl Harbor", dx=-4, dy=4, anchor="ra", size=10)
    m.label(173.2, 52.9, "Attu", dx=-3, dy=1, anchor="rt", size=9)
    m.label(177.5, 52.0, "Kiska", dx=-1, dy=3, anchor="ra", size=9)
    m.label(193.46, 53.89, "Dutch Harbor", dx=3, dy=4, anchor="ra", size=9)
    m.label(186, 51.4, "Aleutian Is.", anchor="ma", size=9, italic=True)
    m.label(139.7, 35.7, "Tokyo", dx=2, dy=3, anchor="la", size=9)
    m.label(137, 39.5, "JAPAN", anchor="mm", size=9, bold=True, halo=None)
    m.label(154, 34.2, "Nagumo: 4 carriers", anchor="mb", size=9, fill=JAPAN)
    m.label(165, 22.8, "invasion force", anchor="mm", size=9, fill=JAPAN)
    m.label(160, 45.8, "Aleutians diversion", anchor="ma", size=9, fill=JAPAN)
    for k, t in enumerate(("Spruance,", "Fletcher:", "3 carriers")):
        m.text(m.w - 3, 86 + 11 * k, t, anchor="ra", size=9, fill=US)
    m.text(m.w - 3, 124, "X carrier sunk", anchor="ra", size=9)
    m.legend(3, -3, [("arrow", JAPAN, "Japanese forces"), ("arrow", US, "US task forces")], size=9)
    m.title("Midway, 4-7 June 1942", size=11, where="top")
    m.frame()
    m.save("pac/Picture14.bmp", 8)


def islands():
    m = Map((185, 204), 126, 176, lat1=-18.0, res="l")
    m.base(fills=[(JAPAN_EMPIRE, J_LAND), ("AU,NZ", US_LAND)], borders=False)
    # Japanese perimeter at its height, mid-1942
    m.line([(126, 21), (142, 22), (150, 14), (160, 10), (168, 12), (176, 4), (176, -2),
            (166, -9), (161, -12.5), (150, -12), (141, -9.5), (131, -8.5), (126, -9.2)],
           JAPAN, width=1.0, dash=(2, 2))
    # MacArthur along New Guinea; the Solomons; Nimitz across the central Pacific
    m.arrow([(147.2, -9.6), (148.3, -8.7), (147.0, -6.7), (145.8, -5.2), (140.7, -2.5),
             (136.0, -1.0), (128.5, 2.3)], US, width=2.2)
    m.arrow([(160.0, -9.4), (157.3, -8.2), (155.2, -6.2), (152.8, -4.6)], US, width=1.8, head=5)
    m.arrow([(173.0, 1.4), (167.7, 9.0), (162.3, 11.5), (145.9, 15.0), (144.8, 13.5),
             (134.4, 7.0)], NAVY, width=2.2)
    places = [
        ("Guadalcanal Aug 42", 160.0, -9.5, -2, 5, "ma"),
        ("Buna", 148.3, -8.7, -3, 3, "ra"),
        ("Lae", 147.0, -6.7, -4, 1, "rm"),
        ("Hollandia Apr 44", 140.7, -2.5, 0, -4, "mb"),
        ("Rabaul", 152.2, -4.2, 3, -4, "lb"),
        ("Tarawa", 173.0, 1.4, -3, 4, "ra"),
        ("Nov 43", 173.0, 1.4, -3, 14, "ra"),
        ("Kwajalein", 167.7, 9.0, -4, 1, "rm"),
        ("Feb 44", 167.7, 9.0, 4, 1, "lm"),
        ("Saipan Jun 44", 145.75, 15.2, 1, -4, "mb"),
        ("Guam", 144.8, 13.45, 3, 4, "la"),
        ("Peleliu Sep 44", 134.3, 7.0, 2, 5, "ma"),
        ("Truk", 151.8, 7.4, 0, 4, "ma"),
    ]
    for name, lon, lat, *_ in places:
        m.dot(lon, lat, 1.5)
    m.finish()
    for name, lon, lat, dx, dy, anchor in places:
        m.label(lon, lat, name, dx=dx, dy=dy, anchor=anchor, size=9)
    m.label(142.3, -4.8, "NEW GUINEA", anchor="mm", size=8, bold=True, halo=None)
    m.label(162, -5.2, "Solomons", anchor="mm", size=9, italic=True)
    m.label(137.5, -15.0, "AUSTRALIA", anchor="mm", size=8, bold=True, halo=None)
    m.title("Island campaigns 1942-44", size=10, where="top")
    m.legend(3, 19, [("arrow", US, "MacArthur"), ("arrow", NAVY, "Nimitz"),
                     ("dash", JAPAN, "Japanese limit 1942")], size=9)
    m.frame()
    m.save("pac/Picture5.bmp", 8)


def philippines():
    m = Map((180, 226), 115.5, 128.4, lat1=6.0, res="i")
    m.base(fills=[("PH", (230, 220, 190))], borders=False)
    kurita = (205, 60, 40)
    m.arrow([(115.5, 8.0), (118.3, 10.6), (120.3, 12.3), (122.5, 12.75), (123.8, 12.8),
             (124.3, 12.55), (125.6, 12.2), (126.0, 11.7)], kurita, width=1.8, head=5)
    m.arrow([(115.5, 6.6), (121, 8.8), (124.4, 9.3), (125.3, 10.0)], kurita, width=1.4, head=5)
    m.arrow([(127.2, 19.9), (126.2, 19.4)], kurita, width=1.4, head=5)
    m.arrow([(126.4, 13.5), (126.8, 16.5), (126.2, 18.9)], US, width=1.8, head=5)
    m.arrow([(128.4, 10.5), (125.35, 11.0)], US, width=1.8, head=5)   # landing 20 Oct
    battles = [("Sibuyan Sea", 122.5, 12.7, 0, -6, "mb"),
               ("Surigao Strait", 125.35, 10.05, 2, 5, "ra"),
               ("Samar", 126.1, 11.6, 0, -5, "mb"),
               ("Cape Engano", 125.9, 19.3, 0, 6, "ra")]
    for name, lon, lat, *_ in battles:
        x, y = m.bxy(lon, lat)
        r = 3.2 * m.scale
        m.draw.regular_polygon((x, y, r), 8, fill=(250, 210, 0), outline=INK)
    for lon, lat in ((120.98, 14.6), (120.57, 14.38), (125.0, 11.24)):
        m.dot(lon, lat, 1.6)
    m.finish()
    for name, lon, lat, dx, dy, anchor in battles:
        m.label(lon, lat, name, dx=dx, dy=dy, anchor=anchor, size=9, bold=True)
    m.label(120.98, 14.6, "Manila", dx=3, dy=-2, anchor="lb", size=9)
    m.label(120.45, 14.62, "Bataan, Apr 42", dx=-4, dy=-3, anchor="rb", size=9)
    m.label(120.57, 14.38, "Corregidor", dx=-3, dy=3, anchor="rt", size=9)
    m.label(120.57, 14.38, "May 42", dx=-3, dy=13, anchor="rt", size=9)
    m.label(121.2, 16.9, "LUZON", anchor="mm", size=9, bold=True, halo=None)
    m.label(124.75, 10.85, "Leyte", dx=-3, anchor="rm", size=9, bold=True)
    m.text(m.w - 3, 159, "Leyte", anchor="ra", size=9)
    m.text(m.w - 3, 168, "Gulf", anchor="ra", size=9)
    m.label(124.6, 7.6, "MINDANAO", anchor="mm", size=8, bold=True, halo=None)
    m.label(115.7, 9.7, "Kurita", anchor="lb", size=9, fill=kurita)
    m.label(118.0, 7.1, "Nishimura", anchor="la", size=9, fill=kurita)
    m.label(126.2, 16.0, "Halsey", anchor="rm", size=9, fill=US)
    m.text(m.w - 3, 27, "Ozawa", anchor="ra", size=9, fill=kurita)
    m.text(m.w - 3, 181, "landing", anchor="ra", size=9, fill=US)
    m.text(m.w - 3, 191, "20 Oct", anchor="ra", size=9, fill=US)
    m.title("Leyte Gulf 1944", size=10, where="topright")
    m.text(3, 44, "battles 24-25 Oct", size=9)
    m.legend(3, 3, [("fill", (250, 210, 0), "battle"), ("arrow", kurita, "Japanese"),
                     ("arrow", US, "US")], size=9)
    m.frame()
    m.save("pac/Picture17.bmp", 8)


def japan_1945():
    m = Map((275, 185), 102, 154, lat1=22.0, res="l")
    manchukuo = "CN.HL,CN.JL,CN.LN"
    m.base(fills=[("CN", (220, 215, 190)), (JAPAN_EMPIRE, J_LAND), (manchukuo, (240, 200, 170)),
                  ("RU,MN", (225, 180, 180))], borders=True)
    # Manchukuo also held eastern Inner Mongolia and Jehol, up to the Great Wall
    m.fill_within([(115.0, 51.0), (135.0, 51.0), (135.0, 39.0), (119.75, 40.0), (118.0, 40.3),
                   (116.3, 40.9), (116.0, 42.0), (117.0, 43.2), (118.5, 45.0), (119.6, 46.5),
                   (115.0, 46.5)], (240, 200, 170), m.mask("CN.NM,CN.HE"))
    # the Soviet offensive of 9 August 1945
    m.arrow([(114.5, 47.5), (120.0, 45.5), (124.5, 43.2)], SOVIET, width=2.2)
    m.arrow([(131.5, 44.0), (128.5, 44.8), (126.9, 45.5)], SOVIET, width=2.0)
    m.arrow([(128.0, 49.8), (127.2, 47.6), (126.8, 46.3)], SOVIET, width=2.0)
    m.arrow([(127.5, 42.5), (127.0, 40.0), (126.4, 38.6)], SOVIET, width=1.4, head=5)
    # the American advance
    m.arrow([(145.5, 22.0), (141.6, 24.2)], US, width=1.8, head=5)
    m.arrow([(141.3, 25.4), (140.2, 32.0), (139.8, 34.9)], US, width=1.4, head=5, dash=(3, 2))
    m.arrow([(131.0, 22.0), (128.3, 25.9)], US, width=1.8, head=5)
    for lon, lat in ((139.7, 35.7), (141.3, 24.78), (127.8, 26.4), (125.3, 43.9), (126.6, 45.75),
                     (131.9, 43.1)):
        m.dot(lon, lat, 1.6)
    for lon, lat in ((132.45, 34.4), (129.87, 32.75)):
        x, y = m.bxy(lon, lat)
        m.draw.regular_polygon((x, y, 4.2 * m.scale), 12, fill=(255, 200, 0), outline=(150, 0, 0))
    m.finish()
    m.label(139.7, 35.7, "Tokyo", dx=4, dy=1, anchor="lm", size=10, bold=True)
    m.label(132.45, 34.4, "Hiroshima 6 Aug", dx=-2, dy=-5, anchor="rb", size=9)
    m.label(129.87, 32.75, "Nagasaki 9 Aug", dx=-5, dy=2, anchor="rm", size=9)
    m.label(141.3, 24.78, "Iwo Jima", dx=3, dy=-2, anchor="lb", size=9)
    m.label(141.3, 24.78, "Feb-Mar", dx=3, dy=2, anchor="lt", size=9, fill=US)
    m.label(127.8, 26.4, "Okinawa", dx=-4, anchor="rm", size=9)
    m.label(127.8, 26.4, "Apr-Jun", dx=-4, dy=10, anchor="rm", size=9, fill=US)
    m.label(125.3, 43.9, "Changchun", dx=-3, dy=4, anchor="ra", size=9)
    m.label(126.6, 45.75, "Harbin", dx=3, dy=-3, anchor="lb", size=9)
    m.label(131.9, 43.1, "Vladivostok", dx=3, dy=3, anchor="la", size=9)
    m.label(126.0, 48.2, "MANCHURIA", anchor="rm", size=8, bold=True, dx=-4, halo=(240, 200, 170))
    m.label(104.0, 45.3, "Soviet attack 9 Aug", anchor="la", size=9, fill=SOVIET)
    m.label(112.0, 33.0, "CHINA", anchor="mm", size=8, bold=True, halo=None)
    m.label(125.0, 37.6, "KOREA", anchor="rm", size=8, bold=True)
    m.title("Japan 1945", size=11, where="bottom")
    m.legend(-3, 3, [("arrow", US, "US advance"), ("arrow", SOVIET, "Soviet offensive"),
                      ("dot", (255, 200, 0), "atomic bomb")], size=9)
    m.frame()
    m.save("pac/Picture19.bmp", 24)


PICTURES = {
    "pac/Picture16.bmp": pearl_harbor,
    "pac/Picture14.bmp": midway,
    "pac/Picture5.bmp": islands,
    "pac/Picture17.bmp": philippines,
    "pac/Picture19.bmp": japan_1945,
}

if __name__ == "__main__":
    for name in sys.argv[1:] or PICTURES:
        PICTURES[name]()
