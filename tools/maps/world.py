"""The main window's picture: the world at war (content/main/Picture1.bmp)."""

import sys

from mapkit import Map, INK, font

AXIS = (190, 55, 45)
AXIS_HELD = (235, 155, 135)
ALLIED = (85, 125, 195)
ALLIED_HELD = (165, 190, 225)
NEUTRAL = (222, 218, 200)

# At the height of the Axis conquests, 1942.
AXIS_POWERS = "DE,AT,IT,JP,HU,RO,BG,FI,TH"
AXIS_OCCUPIED = ("FR,BE,NL,LU,DK,NO,PL,CZ,SK,GR,AL,SI,HR,BA,RS,ME,MK,XK,LT,LV,EE,BY,UA,MD,"
                 "KR,KP,TW,CN.HL,CN.JL,CN.LN,CN.BJ,CN.TJ,CN.HE,CN.SD,CN.JS,CN.SH,CN.ZJ,CN.GD,"
                 "VN,LA,KH,MM,MY,SG,ID,PH,BN,TL,PG,LY,TN")
ALLIES = "US,CA,MX,BR,GB,AU,NZ,IN,PK,BD,LK,ZA,RU,KZ,UZ,TM,KG,TJ,MN,GE,AM,AZ,CN"
ALLIED_CONTROL = "EG,IQ,IR,SY,LB,IL,PS,JO,ET,ER,SO,KE,NG,GH,CD,MA,DZ,SD,SS,IS,GL"


def world():
    m = Map((400, 200), -170, 190, lat1=-58.0, projection="Q", parallel=38.9, res="c", scale=3)
    m.base(fills=[(ALLIES, ALLIED), (ALLIED_CONTROL, ALLIED_HELD), (AXIS_OCCUPIED, AXIS_HELD),
                  (AXIS_POWERS, AXIS)], land=NEUTRAL, borders=False)
    # the two theatres
    m.polygon([(-25, 25), (50, 25), (50, 72), (-25, 72)], outline=(70, 40, 30), width=0.8)
    m.polygon([(92, -20), (188, -20), (188, 50), (92, 50)], outline=(70, 40, 30), width=0.8)
    m.line([(-168, 18), (-150, 18), (-150, 30), (-168, 30), (-168, 18)], (70, 40, 30), 0.8)
    for lon, lat in ((13.4, 52.5), (-0.1, 51.5), (37.6, 55.8), (139.7, 35.7), (-157.9, 21.4),
                     (-77.0, 38.9), (12.5, 41.9)):
        m.dot(lon, lat, 1.3)
    m.finish()
    t = dict(size=9)
    m.label(-157.9, 21.4, "Pearl Harbor", dx=4, dy=4, anchor="lt", **t)
    m.label(139.7, 35.7, "Tokyo", dx=3, dy=2, anchor="lt", **t)
    m.label(-77.0, 38.9, "Washington", dx=-3, dy=3, anchor="rt", **t)
    m.label(37.6, 55.8, "Moscow", dx=3, dy=0, anchor="lm", **t)
    m.text(*m.xy(-25, 25), "EUROPEAN THEATRE", anchor="lt", size=9, bold=True, fill=(70, 40, 30))
    m.text(*m.xy(92, 50), "PACIFIC THEATRE", anchor="lb", size=9, bold=True, fill=(70, 40, 30))
    m.title("The Second World War 1939-1945", size=12, where=(95, 2))
    panel(m, 3, 116, "1939-1941", [("1 Sep 1939", "Poland invaded"), ("22 Jun 1941", "USSR invaded"),
                                   ("7 Dec 1941", "Pearl Harbor")])
    panel(m, 238, 122, "1944-1945", [("6 Jun 1944", "D-Day"), ("8 May 1945", "VE Day"),
                                     ("2 Sep 1945", "Japan surrenders")])
    m.legend(150, -3, [("fill", AXIS, "Axis powers"), ("fill", AXIS_HELD, "Axis-held 1942"),
                       ("fill", ALLIED, "Allies"), ("fill", ALLIED_HELD, "Allied-held"),
                       ("fill", NEUTRAL, "neutral")], size=9)
    m.frame()
    m.save("main/Picture1.bmp", 8, rle8=True, data_bytes=87046)


def panel(m, x0, y0, heading, events):
    f, fb = font(9), font(9, True)
    lines = [(heading, fb)]
    for date, what in events:
        lines += [(date, fb), ("  " + what, f)]
    w = max(m.fdraw.textlength(s, font=ft) for s, ft in lines) + 8
    h = 10 * len(lines) + 5
    m.fdraw.rectangle((x0, y0, x0 + w, y0 + h), fill=(250, 248, 240), outline=(60, 60, 60))
    m.fdraw.rectangle((x0, y0, x0 + w, y0 + 12), fill=(110, 40, 30), outline=(60, 60, 60))
    for k, (s, ft) in enumerate(lines):
        m.fdraw.text((x0 + 4, y0 + 2 + 10 * k), s, font=ft, fill=(255, 255, 255) if k == 0 else INK)


PICTURES = {"main/Picture1.bmp": world}

if __name__ == "__main__":
    for name in sys.argv[1:] or PICTURES:
        PICTURES[name]()
