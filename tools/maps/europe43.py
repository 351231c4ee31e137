"""The maps of Europe 1943-45 and its aftermath (content/eura)."""

import math
import sys

import borders as B
from mapkit import Map, INK, font

RED = (200, 30, 30)
BLUE = (30, 70, 170)
GERMANY = (185, 185, 185)
ALLIED_LAND = (200, 215, 235)
USSR = (232, 180, 175)


def circle(lon0, lat0, km, steps=120):
    """Points on a circle of `km` round a point, on the sphere."""
    d = km / 6371.0
    la0, lo0 = math.radians(lat0), math.radians(lon0)
    out = []
    for k in range(steps + 1):
        b = 2 * math.pi * k / steps
        la = math.asin(math.sin(la0) * math.cos(d) + math.cos(la0) * math.sin(d) * math.cos(b))
        lo = lo0 + math.atan2(math.sin(b) * math.sin(d) * math.cos(la0),
                              math.cos(d) - math.sin(la0) * math.sin(la))
        out.append((math.degrees(lo), math.degrees(la)))
    return out


def air_war():
    m = Map((307, 160), -3.0, 17.0, lat1=47.6, res="i")
    m.base(fills=[("FR,BE,NL,LU,DK,PL", (210, 210, 205)), ("DE,AT,CZ", (175, 175, 175)),
                  ("GB", ALLIED_LAND)], borders=True)
    land = m.mask()
    m.fill_within(B.GERMANY_1937_EAST, (175, 175, 175), land)
    base = (0.8, 52.4)
    rings = [("Spitfire", 280, (60, 140, 60)), ("P-47 1943", 370, (200, 120, 0)),
             ("P-47 1944", 600, BLUE)]
    for name, km, colour in rings:
        m.line(circle(*base, km), colour, 1.2, dash=(3, 2))
    for lon, lat in ((0.6, 52.6), (1.1, 52.3), (0.2, 52.1), (-0.4, 53.1), (-0.6, 53.6), (-1.2, 54.1),
                     (1.4, 52.7), (0.9, 52.0)):
        m.square(lon, lat, 1.2, fill=BLUE)
    targets = [("Hamburg", 10.0, 53.55, 3, -1, "lb", "Jul 43"),
               ("Ruhr", 7.1, 51.45, -4, 0, "rm", "1943"),
               ("Cologne", 6.96, 50.94, -4, 2, "rt", "May 42"),
               ("Schweinfurt", 10.23, 50.05, -4, 0, "rm", "Aug, Oct 43"),
               ("Berlin", 13.4, 52.52, -4, -2, "rb", "Nov 43-Mar 44"),
               ("Dresden", 13.74, 51.05, -4, 0, "rm", "Feb 45"),
               ("Nuremberg", 11.08, 49.45, -4, 0, "rm", None)]
    for name, lon, lat, *_ in targets:
        x, y = m.bxy(lon, lat)
        r = 2.6 * m.scale
        m.draw.regular_polygon((x, y, r), 6, fill=RED, outline=INK)
    m.finish()
    for name, lon, lat, dx, dy, anchor, date in targets:
        label = name if date is None else name + " " + date
        m.label(lon, lat, label, dx=dx, dy=dy, anchor=anchor, size=9)
    m.label(-0.12, 51.5, "London", anchor="mm", size=8, halo=None, dy=4)
    m.text(3, 92, "bomber bases", size=9, fill=BLUE, bold=True)
    m.text(3, 102, "in England", size=9, fill=BLUE, bold=True)
    m.title("Air war over Germany 1942-45", size=10, where="bottom")
    box = m.legend(-3, -3, [("dash", c, n) for n, _, c in rings] + [("text", None, "P-51 1944: all")],
                   size=9)
    m.text(m.w - 3, box[1] - 1, "escorts' range", anchor="rb", size=9, bold=True)
    m.frame()
    m.save("eura/Picture3.bmp", 8)


def normandy():
    m = Map((350, 119), -2.05, 0.85, lat1=49.08, res="f")
    m.base(fills=[], borders=False)
    beaches = [("Utah", (-1.25, 49.47), (-1.16, 49.36), BLUE),
               ("Omaha", (-1.02, 49.39), (-0.82, 49.36), BLUE),
               ("Gold", (-0.69, 49.35), (-0.48, 49.34), RED),
               ("Juno", (-0.48, 49.34), (-0.33, 49.33), (200, 110, 0)),
               ("Sword", (-0.33, 49.32), (-0.22, 49.29), RED)]
    for name, a, b, colour in beaches:
        m.line([a, b], colour, 3.0)
    drops = [(-1.32, 49.41), (-1.28, 49.36), (-1.22, 49.34), (-0.24, 49.23), (-0.2, 49.27)]
    for lon, lat in drops:
        x, y = m.bxy(lon, lat)
        r = 4.0 * m.scale
        m.draw.ellipse((x - r, y - r * 0.7, x + r, y + r * 0.7), outline=(120, 0, 140),
                       width=m.scale)
    for name, a, b, colour in beaches:
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 0.045)
        m.arrow([(mid[0], mid[1] + 0.12), mid], colour, width=1.4, head=5)
    for lon, lat in ((-1.62, 49.64), (-0.37, 49.18), (-0.70, 49.28), (-1.25, 49.30),
                     (-1.32, 49.41)):
        m.dot(lon, lat, 1.6)
    m.finish()
    for (name, a, b, colour), row in zip(beaches, (36, 24, 24, 36, 24)):
        x, _ = m.xy((a[0] + b[0]) / 2, 0)
        m.text(x, row, name, anchor="mb", size=10, bold=True, fill=colour)
    m.label(-1.62, 49.64, "Cherbourg", dx=-4, dy=0, anchor="rm", size=9)
    m.label(-0.37, 49.18, "Caen", dx=3, dy=-1, anchor="lb", size=9)
    m.label(-0.70, 49.28, "Bayeux", dx=0, dy=3, anchor="ma", size=9)
    m.label(-1.25, 49.30, "Carentan", dx=3, dy=3, anchor="la", size=9)
    m.label(-1.32, 49.41, "Ste-Mere-Eglise", dx=-5, dy=0, anchor="rm", size=9)
    m.label(-1.55, 49.2, "82nd, 101st Airborne", anchor="mm", size=9, fill=(120, 0, 140))
    m.label(-0.12, 49.25, "6th Airborne", anchor="lm", size=9, fill=(120, 0, 140))
    m.title("D-Day, 6 June 1944", size=11, where=(m.w - 118, m.h - 21))
    m.legend(-3, 3, [("line", BLUE, "US"), ("line", (200, 110, 0), "Canadian"), ("line", RED, "British")],
             size=9)
    m.frame()
    m.save("eura/Picture17.bmp", 24)


def ardennes():
    m = Map((310, 177), 4.2, 7.1, lat1=49.6, res="f")
    m.base(fills=[("DE", GERMANY)], borders=True)
    m.line([(4.72, 49.6), (4.72, 49.77), (4.65, 49.9), (4.83, 50.13), (4.91, 50.26), (4.87, 50.47),
            (5.1, 50.53), (5.25, 50.52), (5.57, 50.63), (5.7, 50.8)], (60, 120, 200), 1.6)
    front = [(6.24, 50.62), (6.24, 50.55), (6.27, 50.36), (6.2, 50.2), (6.13, 50.1),
             (6.2, 49.95), (6.42, 49.81), (6.5, 49.62)]
    bulge = [(6.24, 50.55), (6.2, 50.45), (6.03, 50.42), (5.93, 50.4), (5.87, 50.37),
             (5.81, 50.40), (5.6, 50.33), (5.45, 50.27), (5.34, 50.23), (5.1, 50.27),
             (4.98, 50.24), (5.05, 50.17), (5.22, 50.13), (5.37, 50.03), (5.55, 49.95),
             (5.5, 49.85), (5.74, 49.83), (6.1, 49.85), (6.42, 49.81)]
    m.polygon(bulge + front[::-1][1:-1], fill=(240, 200, 190))
    m.line(bulge, RED, 1.6)
    m.line(front, (40, 40, 40), 1.8, dash=(3, 1.5))
    m.arrow([(6.35, 50.35), (6.0, 50.32), (5.5, 50.28), (5.05, 50.23)], RED, width=2.2, head=6)
    m.arrow([(6.3, 50.0), (5.9, 50.02), (5.75, 50.06)], RED, width=1.6, head=5)
    m.arrow([(5.85, 49.62), (5.78, 49.9), (5.73, 49.97)], BLUE, width=2.0, head=5)
    m.arrow([(5.5, 50.55), (5.7, 50.3), (5.79, 50.16)], BLUE, width=2.0, head=5)
    for lon, lat in ((5.72, 50.0), (6.12, 50.28), (4.87, 50.47), (4.91, 50.26), (5.57, 50.63),
                     (5.79, 50.13), (6.03, 50.42)):
        m.dot(lon, lat, 1.7)
    m.finish()
    m.label(5.72, 50.0, "Bastogne", dx=-3, dy=2, anchor="rt", size=10, bold=True)
    m.label(5.72, 50.0, "held, relieved 26 Dec", dx=-3, dy=13, anchor="rt", size=9)
    m.label(6.12, 50.28, "St. Vith", dx=2, dy=-3, anchor="lb", size=10, bold=True)
    m.label(4.87, 50.47, "Namur", dx=-3, anchor="rm", size=9)
    m.label(4.91, 50.26, "Dinant", dx=-3, anchor="rm", size=9)
    m.label(5.57, 50.63, "Liege", dx=3, anchor="lm", size=9)
    m.label(5.79, 50.13, "Houffalize 16 Jan", dx=4, dy=-2, anchor="lm", size=9, fill=BLUE)
    m.label(6.03, 50.42, "Malmedy", dx=-2, dy=-3, anchor="rb", size=9)
    m.label(4.62, 50.05, "Meuse", anchor="mm", size=9, italic=True, fill=(30, 80, 160))
    m.label(5.0, 50.3, "25 Dec", dx=0, dy=-4, anchor="mb", size=9, fill=RED)
    m.label(6.75, 50.15, "GERMANY", anchor="mm", size=8, bold=True, halo=None)
    m.label(6.2, 49.7, "LUX.", anchor="mm", size=8, bold=True, halo=None, dx=-6)
    m.title("The Ardennes, Dec 1944-Jan 1945", size=10, where="top")
    m.legend(3, -3, [("dash", (40, 40, 40), "front, 16 Dec"), ("line", RED, "deepest advance"),
                     ("arrow", BLUE, "US counter-attacks")], size=9)
    m.frame()
    m.save("eura/Picture19.bmp", 24)


def europe_1945():
    m = Map((275, 202), 3.0, 25.0, lat1=45.2, projection="Q", parallel=50, res="l")
    m.base(fills=[("PL", (225, 215, 170)), ("RU,BY,UA,LT,LV,EE,MD", USSR), ("CZ,SK", (215, 200, 225)),
                  ("DE,AT", (200, 200, 200))],
           borders=False, outline="FR,BE,NL,LU,CH,IT,DK,SE,HU,RO,SI,HR,RS,BA,PL,CZ,SK,DE,AT,LI")
    land = m.mask()
    de, at = m.mask("DE"), m.mask("AT")
    soviet, british, us, french = (235, 150, 140), (150, 180, 230), (160, 205, 150), (240, 215, 120)
    m.fill_within([(5, 56), (16, 56), (16, 45), (5, 45)], us, de)
    m.fill_within(B.SOVIET_ZONE_WEST + [(12.1, 50.3), (13.0, 49.8), (15.5, 50.0), (15.5, 55.5),
                                        (10.9, 55.5)], soviet, de)
    m.fill_within([(5.5, 55.5), (10.9, 55.5)] + B.SOVIET_ZONE_WEST[:11] + B.BRITISH_ZONE_SOUTH[::-1]
                  + [(5.5, 50.35)], british, de)
    m.fill_within([(5.5, 50.35)] + B.BRITISH_ZONE_SOUTH[:4] + B.FRENCH_ZONE_EAST[1:] + [(5.5, 47.4)],
                  french, de)
    m.fill_within([(9, 50), (18, 50), (18, 45), (9, 45)], british, at)
    m.fill_within([(13.4, 48.6), (13.4, 49.2), (17.5, 49.2), (17.5, 46.8), (16.0, 46.8), (16.0, 47.5),
                   (15.0, 47.75), (14.5, 47.7), (14.5, 48.23), (14.29, 48.3)], soviet, at)
    m.fill_within([(12.3, 48.8), (13.4, 48.6), (14.29, 48.3), (14.5, 48.23), (14.5, 47.7),
                   (13.9, 47.45), (13.6, 47.1), (12.7, 47.05), (12.3, 47.2), (12.15, 47.6)], us, at)
    m.fill_within([(9.4, 47.8), (12.3, 48.0), (12.15, 47.6), (12.3, 47.2), (12.1, 46.5), (9.4, 46.5)],
                  french, at)
    m.fill_within(B.GERMANY_1937_EAST, (240, 232, 200), land)
    m.fill_within(B.EAST_PRUSSIA[:4] + [(22.0, 55.3), (22.6, 55.07), (22.8, 54.9), (22.8, 54.4),
                                       (19.5, 54.4)], (240, 205, 200), land)
    # the German border of 1937, the new Oder-Neisse line
    m.line(B.GERMANY_1937_EAST[2:-13], (90, 90, 90), 0.9, dash=(2, 1.5))
    m.line(B.EAST_PRUSSIA_SOUTH + [(22.8, 54.9)], (90, 90, 90), 0.9, dash=(2, 1.5))
    m.line(B.ODER_NEISSE, (150, 0, 0), 1.8)
    m.dot(13.4, 52.52, 1.8)
    x, y = m.bxy(13.0, 51.56)
    r = 3.0 * m.scale
    m.draw.regular_polygon((x, y, r), 5, fill=(255, 230, 0), outline=INK)
    for lon, lat in ((16.37, 48.21), (20.5, 54.7), (21.0, 52.23), (14.42, 50.09)):
        m.dot(lon, lat, 1.4)
    m.finish()
    m.label(13.4, 52.52, "Berlin", dx=3, dy=-2, anchor="lb", size=9, bold=True)
    m.label(13.0, 51.56, "Torgau: the Elbe,", dx=-5, dy=-1, anchor="rb", size=9)
    m.label(13.0, 51.56, "25 April 1945", dx=-5, dy=0, anchor="rt", size=9)
    m.label(16.37, 48.21, "Vienna", dx=3, dy=-2, anchor="lb", size=9)
    m.label(20.5, 54.7, "Konigsberg", dx=2, dy=-2, anchor="lb", size=9)
    m.label(21.0, 52.23, "Warsaw", dx=3, anchor="lm", size=9)
    m.label(14.42, 50.09, "Prague", dx=3, dy=2, anchor="lt", size=9)
    m.label(16.5, 53.3, "to Poland", anchor="mm", size=9, italic=True)
    m.label(14.8, 54.1, "Oder-Neisse", anchor="lb", size=9, fill=(150, 0, 0), dx=2, dy=-6)
    m.label(21.0, 50.7, "POLAND", anchor="mm", size=8, bold=True, halo=None)
    m.label(23.8, 53.9, "USSR", anchor="mm", size=8, bold=True, halo=None)
    m.title("Europe 1945", size=11, where="top")
    m.legend(3, -3, [("fill", soviet, "Soviet zone"), ("fill", british, "British zone"),
                     ("fill", us, "US zone"), ("fill", french, "French zone")], size=9, cols=2)
    # divided Berlin, enlarged
    bx0, by0, bw, bh = m.w - 78, m.h - 66, 75, 63
    m.box(bx0, by0, bx0 + bw, by0 + bh)
    m.text(bx0 + 3, by0 + 2, "Berlin, 4 sectors", size=8, halo=None)
    lon1, lon2, lat1, lat2 = 13.05, 13.80, 52.33, 52.70

    def ixy(lon, lat):
        return (bx0 + 4 + (lon - lon1) / (lon2 - lon1) * (bw - 8),
                by0 + 13 + (lat2 - lat) / (lat2 - lat1) * (bh - 17))

    from PIL import Image, ImageDraw, ImageChops
    city = Image.new("L", m.img.size, 0)
    ImageDraw.Draw(city).polygon([ixy(*p) for p in B.BERLIN], fill=255)
    sectors = [(soviet, B.BERLIN_SOVIET_WEST + [(14.0, 52.35), (14.0, 52.7)]),
               (french, [(13.0, 52.75)] + B.BERLIN_FRENCH_SOUTH + B.BERLIN_SOVIET_WEST[1:2][::-1]
                + [(13.38, 52.75)]),
               (british, B.BERLIN_FRENCH_SOUTH + B.BERLIN_SOVIET_WEST[2:3] + B.BERLIN_BRITISH_SOUTH[::-1]),
               (us, B.BERLIN_BRITISH_SOUTH + B.BERLIN_SOVIET_WEST[3:] + [(13.0, 52.3)])]
    for colour, poly in sectors:
        shape = Image.new("L", m.img.size, 0)
        ImageDraw.Draw(shape).polygon([ixy(*p) for p in poly], fill=255)
        m.img.paste(Image.new("RGB", m.img.size, colour), (0, 0), ImageChops.multiply(shape, city))
    m.fdraw.line([ixy(*p) for p in B.BERLIN + B.BERLIN[:1]], fill=(60, 60, 60), width=1)
    m.frame()
    m.save("eura/Picture2.bmp", 8)


PICTURES = {
    "eura/Picture3.bmp": air_war,
    "eura/Picture17.bmp": normandy,
    "eura/Picture19.bmp": ardennes,
    "eura/Picture2.bmp": europe_1945,
}

if __name__ == "__main__":
    for name in sys.argv[1:] or PICTURES:
        PICTURES[name]()
