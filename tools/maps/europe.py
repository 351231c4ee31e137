"""The European theatre's maps (content/eur)."""

import sys

import borders as B
from mapkit import Map, INK, SOVIET, font

GERMANY = (150, 150, 150)
GERMAN_HELD = (190, 190, 190)
ITALY = (140, 185, 120)
ALLIES = (165, 195, 230)
BRITAIN = (150, 180, 225)
USSR = (232, 180, 175)
NEUTRAL = (238, 232, 210)
RED = (200, 30, 30)
BLUE = (30, 70, 170)
GREEN = (0, 120, 40)

# Countries whose borders of 1939 are near enough to today's to be drawn
# from the modern outlines.
SAME_SINCE_1939 = "ES,PT,FR,CH,IT,BE,NL,LU,DK,SE,NO,IE,GB,GR,BG,TR,HU,AL,LI,AD,MA,DZ,TN,LY,EG,SY,LB,IQ,IR"


def europe_1939():
    m = Map((290, 218), -12, 42, lat1=29.0, projection="Q", parallel=40, res="l")
    m.base(fills=[("DE,AT,CZ", GERMANY), ("SK", GERMAN_HELD), ("IT,AL,LY", ITALY),
                  ("GB,FR,DZ,TN,MA", ALLIES), ("EG,IL,PS,JO,IQ,SY,LB,CY", (205, 220, 235)),
                  ("RU,BY,UA,GE,AM,AZ", USSR), ("MD", NEUTRAL)],
           borders=False, outline=SAME_SINCE_1939)
    land = m.mask()
    m.fill_within(B.POLAND_1939, ALLIES, land)
    m.fill_within(B.GERMANY_1937_EAST, GERMANY, land)
    m.fill_within(B.EAST_PRUSSIA, GERMANY, land)
    m.line(B.POLAND_1939 + B.POLAND_1939[:1], (90, 90, 110), 0.4)
    m.line(B.EAST_PRUSSIA[4:], (90, 90, 90), 0.4)
    for lon, lat in ((13.4, 52.52), (2.35, 48.86), (-0.12, 51.5), (12.5, 41.9), (21.0, 52.23),
                     (37.6, 55.75), (18.65, 54.35)):
        m.dot(lon, lat, 1.3)
    m.finish()
    t = dict(size=9)
    m.label(13.4, 52.52, "Berlin", dx=2, dy=-2, anchor="lb", **t)
    m.label(2.35, 48.86, "Paris", dx=-2, dy=2, anchor="rt", **t)
    m.label(-0.12, 51.5, "London", dx=-3, dy=-2, anchor="rb", **t)
    m.label(12.5, 41.9, "Rome", dx=-2, dy=2, anchor="rt", **t)
    m.label(21.0, 52.23, "Warsaw", dx=3, dy=0, anchor="lm", **t)
    m.label(37.6, 55.75, "Moscow", dx=-2, dy=-2, anchor="rb", **t)
    m.label(18.65, 54.35, "Danzig", dx=-1, dy=-3, anchor="rb", **t)
    big = dict(size=9, bold=True, halo=None)
    m.label(10.2, 51.0, "GERMANY", anchor="mm", **big)
    m.label(22.0, 50.5, "POLAND", anchor="mm", **big)
    m.label(2.5, 46.6, "FRANCE", anchor="mm", **big)
    m.label(18.5, 29.8, "LIBYA", anchor="mm", **big)
    m.label(32.0, 36.8, "TURKEY", anchor="mm", **big)

    m.label(35.0, 52.0, "USSR", anchor="mm", **big)
    m.label(-4.0, 40.0, "SPAIN", anchor="mm", **big)
    m.label(13.0, 43.2, "ITALY", anchor="mm", **big)
    m.label(14.6, 57.3, "SWEDEN", anchor="mm", **big)
    m.label(19.7, 44.3, "YUGOSLAVIA", anchor="mm", size=8, bold=True, halo=None)
    m.label(25.0, 46.0, "ROMANIA", anchor="mm", size=8, bold=True, halo=None)
    m.title("Europe, August 1939", size=10, where="top")
    m.legend(3, -3, [("fill", GERMANY, "Germany"), ("fill", GERMAN_HELD, "Slovakia"),
                     ("fill", ITALY, "Italy"), ("fill", ALLIES, "Allies"),
                     ("fill", USSR, "USSR"), ("fill", NEUTRAL, "neutral")], size=9, cols=2)
    m.frame()
    m.save("eur/Picture16.bmp", 24)


PICTURES = {
    "eur/Picture16.bmp": europe_1939,
}

if __name__ == "__main__":
    for name in sys.argv[1:] or PICTURES:
        PICTURES[name]()
