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
    m.fill_within(B.CARPATHIANS_TO_DNIESTER, NEUTRAL, land)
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


GREY_AXIS = (175, 175, 175)

# The Soviet Union's western border of June 1941 with the Finnish border of
# 1940, closed round far to the east (laid on the land only).
USSR_1941_WEST = [
    (31.0, 76.0), (60.0, 76.0), (60.0, 39.0), (46.0, 39.0), (44.8, 39.7), (43.8, 40.6),
    (43.0, 41.2), (41.5, 41.5), (40.0, 43.5), (29.7, 45.3), (28.2, 45.5), (28.1, 46.0),
    (27.9, 47.0), (27.2, 47.8), (26.3, 48.0), (25.3, 47.9), (24.6, 47.95), (23.5, 48.7),
    (22.6, 49.1), (22.8, 49.7), (23.7, 50.3), (24.1, 50.8), (24.0, 51.5), (23.6, 52.1),
    (23.9, 53.0), (23.5, 53.9), (22.8, 54.35), (22.8, 55.0), (21.1, 55.8), (21.0, 57.5),
    (23.5, 59.5), (27.8, 60.5), (29.5, 61.5), (30.0, 64.0), (29.5, 66.5), (29.0, 69.0),
    (30.5, 69.8),
]
ALLIED_LAND = (200, 215, 235)


def triangle(m, lon, lat, r=2.2, fill=(0, 120, 40)):
    x, y = m.bxy(lon, lat)
    k = r * m.scale
    m.draw.polygon([(x, y - k), (x - k, y + k * 0.8), (x + k, y + k * 0.8)], fill=fill)


def cross(m, lon, lat, r=2.4, colour=INK, width=1.2):
    x, y = m.bxy(lon, lat)
    k = r * m.scale
    w = max(1, int(width * m.scale))
    m.draw.line((x - k, y, x + k, y), fill=colour, width=w)
    m.draw.line((x, y - k, x, y + k), fill=colour, width=w)


def france_1940():
    m = Map((172, 250), -0.3, 8.4, lat1=46.3, res="i")
    m.base(fills=[("DE", GREY_AXIS), ("FR,BE,NL,LU,GB", ALLIED_LAND)], borders=True)
    # the Maginot Line, from Longwy to the Rhine and up the Rhine to Basel
    maginot = [(5.75, 49.52), (6.15, 49.42), (6.55, 49.25), (7.0, 49.12), (7.5, 49.08),
               (8.1, 48.98), (7.9, 48.6), (7.7, 48.2), (7.55, 47.6)]
    m.line(maginot, (120, 60, 20), 2.2)
    for lon, lat in maginot[::1]:
        m.square(lon, lat, 1.1, fill=(120, 60, 20))
    # Allied advance into Belgium, 10 May
    m.arrow([(3.1, 50.45), (4.0, 50.7), (4.6, 50.8)], BLUE, width=1.8, head=5)
    # Army Group B into the Netherlands and Belgium
    m.arrow([(6.9, 52.0), (5.6, 51.95), (4.6, 51.9)], RED, width=1.8, head=5)
    m.arrow([(6.4, 50.9), (5.6, 50.8), (4.9, 50.75)], RED, width=1.8, head=5)
    # Army Group A through the Ardennes, over the Meuse at Sedan, to the Channel
    m.arrow([(7.0, 50.2), (5.9, 49.95), (4.95, 49.7), (3.8, 49.85), (2.7, 50.0), (1.7, 50.15)],
            RED, width=3.0, head=7)
    m.arrow([(1.75, 50.3), (1.7, 50.7), (2.1, 50.95)], RED, width=1.6, head=5)
    # southward, 5-14 June
    m.arrow([(2.6, 49.85), (2.45, 49.1)], RED, width=1.4, head=5, dash=(2, 1.5))
    for lon, lat in ((2.37, 51.03), (4.94, 49.70), (2.35, 48.86), (4.35, 50.85), (4.48, 51.92),
                     (1.83, 50.1)):
        m.dot(lon, lat, 1.5)
    m.finish()
    t = dict(size=9)
    m.label(2.37, 51.03, "Dunkirk", dx=-2, dy=-3, anchor="rb", size=10, bold=True)
    m.text(3, 41, "evacuated", size=9)
    m.text(3, 51, "26 May-4 June:", size=9)
    m.text(3, 61, "338,000 men", size=9)
    m.label(4.94, 49.70, "Sedan", dx=-1, dy=3, anchor="ra", size=10, bold=True)
    m.label(4.94, 49.70, "13 May", dx=-1, dy=13, anchor="ra", **t)
    m.label(2.35, 48.86, "Paris 14 June", dx=2, dy=3, anchor="la", **t)
    m.label(4.35, 50.85, "Brussels", dx=0, dy=4, anchor="ma", **t)
    m.label(4.48, 51.92, "Rotterdam", dx=-2, dy=-3, anchor="rb", **t)
    m.label(1.83, 50.1, "Abbeville", dx=-2, dy=4, anchor="ra", **t)
    m.label(1.83, 50.1, "20 May", dx=-2, dy=14, anchor="ra", **t)
    m.label(6.3, 50.35, "Ardennes", anchor="mb", size=9, italic=True)
    m.label(6.6, 48.75, "Maginot", anchor="ma", size=9, fill=(120, 60, 20))
    m.label(6.6, 48.75, "Line", anchor="ma", size=9, fill=(120, 60, 20), dy=10)
    m.label(7.3, 51.4, "GERMANY", anchor="mm", size=8, bold=True, halo=None)
    m.label(3.3, 47.6, "FRANCE", anchor="mm", size=8, bold=True, halo=None)
    m.title("France, May 1940", size=10, where="top")
    m.legend(-3, -3, [("arrow", RED, "German"), ("arrow", BLUE, "Allied")], size=9)
    m.frame()
    m.save("eur/Picture5.bmp", 8)


def battle_of_britain():
    m = Map((290, 225), -6.0, 9.0, lat1=48.4, res="i")
    m.base(fills=[("FR,BE,NL,DK,NO,LU", GERMAN_HELD), ("DE", GREY_AXIS), ("GB", (220, 230, 240))],
           borders=True)
    dash = dict(width=0.8, dash=(2, 1.5))
    grp = (40, 60, 140)
    m.line([(-1.3, 50.55), (-1.2, 51.3), (-0.9, 51.75), (-0.5, 52.05), (0.3, 52.1), (1.8, 52.1)], grp, **dash)
    m.line([(-1.2, 51.3), (-2.1, 51.9), (-3.0, 52.2), (-4.5, 52.3)], grp, **dash)
    m.line([(-3.2, 53.3), (-2.5, 53.4), (-1.8, 54.0), (-0.1, 54.1)], grp, **dash)
    m.line([(-3.0, 52.2), (-3.2, 53.3)], grp, **dash)
    radar = [(-2.0, 50.6), (-1.2, 50.6), (-0.5, 50.83), (0.33, 50.82), (0.75, 50.95), (1.3, 51.13),
             (1.0, 51.3), (0.7, 51.62), (1.05, 51.9), (1.4, 52.0), (1.6, 52.3), (1.2, 52.9),
             (-0.15, 53.3), (-0.9, 54.47), (-3.5, 50.4), (-5.1, 50.0)]
    for lon, lat in radar:
        triangle(m, lon, lat, 1.8)
    fields = [(0.03, 51.33), (0.2, 51.54), (-0.71, 50.85), (1.35, 51.35), (0.15, 51.72),
              (0.13, 52.09), (-1.57, 51.15)]
    for lon, lat in fields:
        m.square(lon, lat, 1.3, fill=grp)
    m.dot(-0.12, 51.5, 2.2)
    lf = (150, 20, 20)
    for lon, lat in ((2.25, 50.75), (3.07, 50.63), (2.3, 49.9), (4.35, 50.85), (5.2, 51.6),
                     (-1.6, 49.65), (-0.4, 49.18), (1.15, 49.02), (-2.08, 48.6), (2.35, 48.86)):
        cross(m, lon, lat, 1.9, lf)
    m.arrow([(8.6, 55.6), (5.0, 55.2), (0.5, 54.8)], lf, width=1.6, head=5, dash=(3, 2))
    m.arrow([(2.0, 50.9), (0.9, 51.25), (0.1, 51.45)], lf, width=1.6, head=5)
    m.arrow([(-1.0, 49.5), (-1.3, 50.4)], lf, width=1.6, head=5)
    m.finish()
    m.label(-0.12, 51.5, "London", dx=-3, dy=-4, anchor="rb", size=9, bold=True)
    big = dict(size=10, bold=True, fill=grp)
    m.label(0.2, 51.1, "11", anchor="mm", **big)
    m.label(-2.8, 51.0, "10", anchor="mm", **big)
    m.label(-0.5, 52.9, "12", anchor="mm", **big)
    m.label(-1.0, 54.3, "13", anchor="mm", **big)
    m.label(3.4, 50.45, "Luftflotte 2", dx=2, dy=0, anchor="la", size=9, fill=lf, bold=True)
    m.label(3.4, 50.45, "Kesselring", dx=2, dy=10, anchor="la", size=9, fill=lf)
    m.label(-3.2, 49.35, "Luftflotte 3", anchor="ma", size=9, fill=lf, bold=True)
    m.label(-3.2, 49.35, "Sperrle", dy=10, anchor="ma", size=9, fill=lf)
    m.text(m.w - 3, 24, "Luftflotte 5", anchor="ra", size=9, fill=lf, bold=True)
    m.text(m.w - 3, 34, "from Norway", anchor="ra", size=9, fill=lf)
    m.text(m.w - 3, 44, "and Denmark", anchor="ra", size=9, fill=lf)
    m.title("Battle of Britain, July-October 1940", size=10, where="top")
    m.legend(3, 22, [("triangle", (0, 120, 40), "radar station"), ("fill", grp, "RAF airfield"),
                     ("cross", lf, "Luftwaffe base"), ("dash", grp, "RAF group 10-13")], size=9)
    m.frame()
    m.save("eur/Picture17.bmp", 8)


def atlantic():
    m = Map((300, 163), -82, 46, lat1=27.0, projection="Q", parallel=50, res="l")
    m.base(fills=[("US,CA", ALLIED_LAND), ("GB", (190, 205, 235)),
                  ("FR,NO,DK,NL,BE,DE,PL", GREY_AXIS)], borders=False)
    m.fill_within(USSR_1941_WEST, USSR, m.mask())
    gap = [(-46, 56), (-42, 60.5), (-35, 61.5), (-28, 59), (-24, 54), (-26, 48), (-33, 44),
           (-42, 45), (-47, 50)]
    m.polygon(gap, fill=(235, 215, 215), outline=(170, 60, 60), width=0.6)
    route = (20, 60, 150)
    m.line([(-63.6, 44.65), (-58, 46.5), (-50, 50.5), (-40, 54.5), (-28, 56.8), (-17, 57.0),
            (-8, 55.8), (-4, 54.2), (-3.0, 53.4)], route, 1.8)
    m.line([(-74.0, 40.7), (-66, 42.5), (-63.6, 44.65)], route, 1.2, dash=(3, 2))
    m.line([(-5.6, 57.8), (-12, 64.5), (-21.9, 64.1)], route, 1.2, dash=(3, 2))
    m.line([(-12, 64.5), (-5, 70.3), (8, 71.2), (20, 71.4), (30, 70.6), (33.1, 68.97)], route, 1.8)
    m.line([(30, 70.6), (40, 68.5), (40.5, 64.6)], route, 1.2, dash=(3, 2))
    bases = [(-4.49, 48.39), (-3.37, 47.75), (-2.2, 47.27), (-1.22, 46.16), (-0.57, 44.84)]
    for lon, lat in bases:
        x, y = m.bxy(lon, lat)
        r = 1.8 * m.scale
        m.draw.rectangle((x - r, y - r, x + r, y + r), fill=RED)
    for lon, lat in ((-63.6, 44.65), (-3.0, 53.4), (33.1, 68.97), (-21.9, 64.1), (40.5, 64.6)):
        m.dot(lon, lat, 1.6)
    m.finish()
    t = dict(size=9)
    m.label(-63.6, 44.65, "Halifax", dx=-3, dy=2, anchor="rt", **t)
    m.label(-3.0, 53.4, "Liverpool", dx=3, dy=-1, anchor="lm", **t)
    m.label(33.1, 68.97, "Murmansk", dx=-2, dy=4, anchor="ra", **t)
    m.label(40.5, 64.6, "Archangel", dx=-2, dy=3, anchor="ra", **t)
    m.label(-21.9, 64.1, "Reykjavik", dx=0, dy=4, anchor="ma", **t)
    m.label(-36, 52.5, "air gap", anchor="mm", size=9, bold=True, fill=(150, 40, 40))
    m.label(-36, 50.0, "to May 1943", anchor="mm", size=9, fill=(150, 40, 40))
    m.label(-5.0, 45.5, "U-boat bases", dx=-3, anchor="rm", size=9, fill=RED, bold=True)
    m.label(-44, 57.5, "HX, SC convoys", anchor="mm", size=9, fill=route)
    m.label(0, 69.0, "Arctic convoys", anchor="mt", size=9, fill=route)
    m.title("Battle of the Atlantic 1939-45", size=10, where="bottom")
    m.frame()
    m.save("eur/Picture3.bmp", 8)


FRONTS = [
    ("June 1941", (40, 40, 40), [
        (21.1, 55.8), (22.8, 55.0), (22.8, 54.35), (23.5, 53.9), (23.9, 53.0), (23.6, 52.1),
        (24.0, 51.5), (24.1, 50.8), (23.7, 50.3), (22.8, 49.7), (22.6, 49.1), (23.5, 48.7),
        (24.6, 47.95), (25.3, 47.9), (26.3, 48.0), (27.2, 47.8), (27.9, 47.0), (28.1, 46.0),
        (28.2, 45.5), (29.7, 45.3)]),
    ("Dec 1941", (40, 80, 200), [
        (30.3, 60.3), (31.0, 59.95), (33.5, 59.6), (32.3, 59.0), (31.3, 58.3), (32.5, 57.4),
        (34.5, 57.0), (35.9, 56.85), (36.7, 56.33), (37.5, 56.3), (37.2, 55.9), (36.5, 55.5),
        (36.75, 55.2), (37.2, 54.6), (37.9, 54.1), (38.5, 52.6), (37.5, 51.8), (36.8, 50.8),
        (37.0, 49.8), (37.8, 48.3), (38.8, 47.3)]),
    ("Nov 1942", (210, 30, 30), [
        (30.3, 60.3), (31.0, 59.95), (31.6, 59.0), (31.3, 58.3), (33.2, 57.3), (32.5, 56.6),
        (34.3, 56.25), (35.0, 55.5), (34.6, 54.8), (35.3, 54.1), (36.3, 53.3), (38.0, 52.5),
        (39.2, 51.66), (40.5, 50.3), (42.5, 49.5), (44.5, 48.75), (44.0, 47.5), (44.3, 46.3),
        (44.7, 44.2), (44.6, 43.6)]),
    ("Aug 1944", (230, 130, 0), [
        (28.2, 59.4), (27.5, 58.6), (27.0, 57.9), (25.5, 57.0), (23.7, 56.65), (23.1, 57.0),
        (23.3, 55.9), (22.9, 55.0), (22.9, 54.1), (21.5, 52.9), (21.1, 52.25), (21.35, 51.75),
        (21.7, 50.7), (22.0, 49.7), (23.0, 49.0), (24.9, 48.0), (27.5, 47.2), (29.6, 46.5),
        (30.3, 46.1)]),
    ("May 1945", (0, 130, 50), [
        (11.5, 53.95), (11.2, 53.2), (11.9, 52.9), (12.1, 51.9), (13.0, 51.56), (13.5, 50.9),
        (14.4, 50.1), (14.0, 49.3), (14.5, 48.2), (15.4, 47.1)]),
]


def eastern_front():
    m = Map((300, 194), 9.0, 51.0, lat1=43.2, projection="Q", parallel=50, res="l")
    m.base(fills=[("RU,BY,UA,LT,LV,EE,MD,GE,AM,AZ,KZ", USSR), ("RU.KGD", GREY_AXIS),
                  ("DE,AT,CZ,PL", GREY_AXIS), ("FI,RO,HU,SK,BG", (205, 205, 200))],
           borders=False, outline="FI,SE,NO,RO,HU,BG,TR,DK,CH,IT,SK")
    for name, colour, pts in FRONTS:
        m.line(pts, colour, 2.4 if name == "Nov 1942" else 1.7)
    for lon, lat in ((30.3, 59.94), (37.62, 55.75), (44.5, 48.7), (36.2, 51.73), (13.4, 52.52),
                     (21.0, 52.23), (30.5, 50.45)):
        m.dot(lon, lat, 1.7)
    m.finish()
    t = dict(size=9, bold=True)
    m.label(30.3, 59.94, "Leningrad", dx=3, dy=2, anchor="lt", **t)
    m.label(37.62, 55.75, "Moscow", dx=3, dy=2, anchor="lt", **t)
    m.label(44.5, 48.7, "Stalingrad", dx=-2, dy=-4, anchor="rb", **t)
    m.label(36.2, 51.73, "Kursk", dx=-3, dy=0, anchor="rm", **t)
    m.label(36.2, 51.73, "Jul 1943", dx=-3, dy=10, anchor="rm", size=9)
    m.label(13.4, 52.52, "Berlin", dx=-2, dy=-3, anchor="rb", **t)
    m.label(21.0, 52.23, "Warsaw", dx=-3, dy=3, anchor="rt", size=9)
    m.label(30.5, 50.45, "Kiev", dx=-3, dy=0, anchor="rm", size=9)
    m.title("Eastern Front 1941-45", size=10, where="top")
    m.legend(3, -3, [("line", c, n[:3] + " " + n[-2:]) for n, c, _ in FRONTS], size=9, cols=5)
    m.label(45.3, 47.4, "deepest", anchor="lb", size=9, fill=(210, 30, 30))
    m.label(45.3, 47.4, "advance", anchor="lt", size=9, fill=(210, 30, 30))
    m.frame()
    m.save("eur/Picture19.bmp", 24)


PICTURES = {
    "eur/Picture16.bmp": europe_1939,
    "eur/Picture5.bmp": france_1940,
    "eur/Picture17.bmp": battle_of_britain,
    "eur/Picture3.bmp": atlantic,
    "eur/Picture19.bmp": eastern_front,
}

if __name__ == "__main__":
    for name in sys.argv[1:] or PICTURES:
        PICTURES[name]()
