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


PICTURES = {
    "pac/Picture16.bmp": pearl_harbor,
}

if __name__ == "__main__":
    for name in sys.argv[1:] or PICTURES:
        PICTURES[name]()
