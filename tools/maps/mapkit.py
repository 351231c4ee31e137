"""Shared drawing for Orvalen's maps.

A Map draws its coast, sea, land and country fills with GMT (Mercator on a
sphere, or the plain equirectangular projection for the world) at several
times the final size; lines, fronts, arrows and polygons laid over it are
drawn at that size too and smoothed when the picture is brought down to its
exact pixel size; the labels are written last, at the final size, so that
they stay sharp.
"""

import math
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "bmp"))

from bmpwrite import write_bmp  # noqa: E402

FONTS = "/usr/share/fonts/truetype/dejavu/"
SEA = (170, 205, 230)
LAND = (236, 230, 210)
NEUTRAL = (215, 212, 200)
COAST = (90, 100, 110)
INK = (20, 20, 20)
AXIS = (200, 70, 60)
AXIS_LIGHT = (235, 170, 150)
ALLIED = (80, 120, 190)
ALLIED_LIGHT = (170, 195, 230)
JAPAN = (215, 90, 50)
US = (50, 90, 170)
SOVIET = (190, 40, 40)
GERMAN = (60, 60, 60)


def font(size, bold=False, condensed=True):
    name = "DejaVuSans"
    if condensed:
        name += "Condensed"
    if bold:
        name += "-Bold"
    return ImageFont.truetype(FONTS + name + ".ttf", size)


def mercator_y(lat):
    return math.log(math.tan(math.pi / 4 + math.radians(lat) / 2))


def mercator_lat(y):
    return math.degrees(2 * math.atan(math.exp(y)) - math.pi / 2)


class Map:
    def __init__(self, size, lon1, lon2, lat_mid=None, lat1=None, res="i",
                 scale=4, projection="M", parallel=0.0):
        self.w, self.h = size
        self.lon1, self.lon2 = lon1, lon2
        self.scale = scale
        self.res = res
        self.projection = projection
        self.parallel = parallel
        span = math.radians(lon2 - lon1)
        if projection == "M":
            yspan = span * self.h / self.w
            if lat1 is not None:
                y1 = mercator_y(lat1)
            else:
                y1 = mercator_y(lat_mid) - yspan / 2
            self.y1, self.y2 = y1, y1 + yspan
            self.lat1, self.lat2 = mercator_lat(self.y1), mercator_lat(self.y2)
        else:
            latspan = (lon2 - lon1) * math.cos(math.radians(parallel)) * self.h / self.w
            self.lat1 = lat1 if lat1 is not None else lat_mid - latspan / 2
            self.lat2 = self.lat1 + latspan
        self.big = None

    # -- coordinates --------------------------------------------------------
    def xy(self, lon, lat):
        """Final-size pixel position of a point."""
        x = (lon - self.lon1) / (self.lon2 - self.lon1) * self.w
        if self.projection == "M":
            y = (self.y2 - mercator_y(lat)) / (self.y2 - self.y1) * self.h
        else:
            y = (self.lat2 - lat) / (self.lat2 - self.lat1) * self.h
        return x, y

    def bxy(self, lon, lat):
        x, y = self.xy(lon, lat)
        return x * self.scale, y * self.scale

    # -- the ground ---------------------------------------------------------
    def base(self, fills=(), borders=True, land=LAND, sea=SEA, lakes=True,
             rivers=None, extra=None, outline=None):
        """GMT draws sea, land, the listed country fills ((codes, rgb) with
        DCW codes such as "DE,AT") and the modern borders (thin) if asked."""
        win = self.w / 100.0
        hin = self.h / 100.0
        region = "%.5f/%.5f/%.5f/%.5f" % (self.lon1, self.lon2, self.lat1, self.lat2)
        proj = ("-JM%.4fi" if self.projection == "M" else "-JQ%.4fi") % win
        if self.projection == "Q":
            proj = "-JQ%.4f/%.4f/%.4fi" % ((self.lon1 + self.lon2) / 2, self.parallel, win)
        rgb = lambda c: "%d/%d/%d" % c
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(os.environ, GMT_SESSION_NAME="orvalen%d" % os.getpid(),
                       GMT_TMPDIR=tmp, GMT_USERDIR=tmp)
            cmds = [
                ["gmt", "begin", os.path.join(tmp, "base"), "png", "E%d,A" % (100 * self.scale)],
                ["gmt", "set", "PS_MEDIA", "%.4fix%.4fi" % (win, hin), "PROJ_ELLIPSOID", "Sphere",
                 "MAP_FRAME_PEN", "0p", "MAP_FRAME_TYPE", "plain"],
                ["gmt", "coast", "-R" + region, proj, "-D" + self.res, "-A0/0/4" if lakes else "-A0/0/1",
                 "-G" + rgb(land), "-S" + rgb(sea), "-X0", "-Y0"],
            ]
            for codes, colour in fills:
                cmds.append(["gmt", "coast", "-D" + self.res, "-E%s+g%s" % (codes, rgb(colour))])
            if rivers:
                cmds.append(["gmt", "coast", "-D" + self.res, "-I%s/%.2fp,%s" % (rivers[0], rivers[1], rgb(SEA))])
            if outline:
                cmds.append(["gmt", "coast", "-D" + self.res, "-E%s+p0.35p,110/105/95" % outline])
            if borders:
                cmds.append(["gmt", "coast", "-D" + self.res, "-N1/0.35p,110/105/95"])
            cmds.append(["gmt", "coast", "-D" + self.res, "-W1/0.4p," + rgb(COAST)])
            if extra:
                cmds.extend(extra)
            cmds.append(["gmt", "end"])
            for cmd in cmds:
                subprocess.run(cmd, check=True, env=env, cwd=tmp)
            image = Image.open(os.path.join(tmp, "base.png")).convert("RGB")
            image.load()
        want = (self.w * self.scale, self.h * self.scale)
        if image.size != want:
            image = image.resize(want, Image.LANCZOS)
        self.big = image
        self.draw = ImageDraw.Draw(self.big)
        return self

    def mask(self, codes=None):
        """A mask (L image at the large size) of the land, or of the
        countries listed by DCW codes."""
        win, hin = self.w / 100.0, self.h / 100.0
        region = "%.5f/%.5f/%.5f/%.5f" % (self.lon1, self.lon2, self.lat1, self.lat2)
        if self.projection == "M":
            proj = "-JM%.4fi" % win
        else:
            proj = "-JQ%.4f/%.4f/%.4fi" % ((self.lon1 + self.lon2) / 2, self.parallel, win)
        ground = ["gmt", "coast", "-R" + region, proj, "-D" + self.res, "-X0", "-Y0", "-Sblack"]
        if codes is None:
            draws = [ground + ["-Gwhite"]]
        else:
            draws = [ground + ["-Gblack"], ["gmt", "coast", "-D" + self.res, "-E%s+gwhite" % codes]]
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(os.environ, GMT_SESSION_NAME="orvalenm%d" % os.getpid(),
                       GMT_TMPDIR=tmp, GMT_USERDIR=tmp)
            cmds = ([["gmt", "begin", os.path.join(tmp, "mask"), "png", "E%d,A" % (100 * self.scale)],
                     ["gmt", "set", "PS_MEDIA", "%.4fix%.4fi" % (win, hin), "PROJ_ELLIPSOID", "Sphere"]]
                    + draws + [["gmt", "end"]])
            for cmd in cmds:
                subprocess.run(cmd, check=True, env=env, cwd=tmp)
            image = Image.open(os.path.join(tmp, "mask.png")).convert("L")
            image.load()
        want = (self.w * self.scale, self.h * self.scale)
        if image.size != want:
            image = image.resize(want, Image.LANCZOS)
        return image.point(lambda v: 255 if v > 127 else 0)

    def fill_within(self, points, colour, mask):
        """Fill a polygon, only where the mask is set (e.g. on land)."""
        from PIL import ImageChops
        shape = Image.new("L", self.big.size, 0)
        ImageDraw.Draw(shape).polygon(self.pts(points), fill=255)
        self.big.paste(Image.new("RGB", self.big.size, colour), (0, 0),
                       ImageChops.multiply(shape, mask))

    # -- shapes, at the large size -----------------------------------------
    def pts(self, points):
        return [self.bxy(lon, lat) for lon, lat in points]

    def polygon(self, points, fill=None, outline=None, width=1.0):
        p = self.pts(points)
        if fill is not None:
            self.draw.polygon(p, fill=fill)
        if outline is not None:
            self.line(points + [points[0]], outline, width)

    def line(self, points, colour, width=1.0, dash=None):
        p = self.pts(points)
        wpx = max(1, int(round(width * self.scale)))
        if dash:
            on, off = dash[0] * self.scale, dash[1] * self.scale
            for seg in dashes(p, on, off):
                self.draw.line(seg, fill=colour, width=wpx)
        else:
            self.draw.line(p, fill=colour, width=wpx, joint="curve")
            r = wpx / 2.0
            for x, y in (p[0], p[-1]):
                self.draw.ellipse((x - r, y - r, x + r, y + r), fill=colour)

    def arrow(self, points, colour, width=2.0, head=6.0, dash=None):
        """A line with an arrowhead at its last point; `head` in final px."""
        p = self.pts(points)
        (x0, y0), (x1, y1) = p[-2], p[-1]
        ang = math.atan2(y1 - y0, x1 - x0)
        hl = head * self.scale
        hw = head * 0.6 * self.scale
        bx, by = x1 - hl * math.cos(ang), y1 - hl * math.sin(ang)
        # stop the shaft inside the head
        q = [self.unb(x, y) for x, y in p[:-1]] + [self.unb(bx + 0.3 * hl * math.cos(ang),
                                                           by + 0.3 * hl * math.sin(ang))]
        self.line(q, colour, width, dash)
        nx, ny = -math.sin(ang), math.cos(ang)
        self.draw.polygon([(x1, y1), (bx + nx * hw, by + ny * hw), (bx - nx * hw, by - ny * hw)],
                          fill=colour)

    def unb(self, bx, by):
        """Large-size pixel back to lon/lat."""
        x, y = bx / self.scale, by / self.scale
        lon = self.lon1 + x / self.w * (self.lon2 - self.lon1)
        if self.projection == "M":
            lat = mercator_lat(self.y2 - y / self.h * (self.y2 - self.y1))
        else:
            lat = self.lat2 - y / self.h * (self.lat2 - self.lat1)
        return lon, lat

    def dot(self, lon, lat, r=2.0, fill=INK, outline=None):
        x, y = self.bxy(lon, lat)
        r *= self.scale
        self.draw.ellipse((x - r, y - r, x + r, y + r), fill=fill,
                          outline=outline, width=max(1, self.scale // 2) if outline else 0)

    def square(self, lon, lat, r=2.0, fill=INK):
        x, y = self.bxy(lon, lat)
        r *= self.scale
        self.draw.rectangle((x - r, y - r, x + r, y + r), fill=fill)

    def hatch(self, points, colour, spacing=4.0, width=0.6):
        """Diagonal hatching inside a polygon."""
        mask = Image.new("L", self.big.size, 0)
        ImageDraw.Draw(mask).polygon(self.pts(points), fill=255)
        layer = Image.new("RGB", self.big.size, colour)
        lines = Image.new("L", self.big.size, 0)
        ld = ImageDraw.Draw(lines)
        s = spacing * self.scale
        W, H = self.big.size
        k = -H
        while k < W:
            ld.line([(k, H), (k + H, 0)], fill=255, width=max(1, int(width * self.scale)))
            k += s
        from PIL import ImageChops
        self.big.paste(layer, (0, 0), ImageChops.multiply(mask, lines))

    # -- finishing ----------------------------------------------------------
    def finish(self):
        """Bring the picture down to its final size; labels follow."""
        self.img = self.big.resize((self.w, self.h), Image.LANCZOS)
        self.fdraw = ImageDraw.Draw(self.img)
        return self

    def text(self, x, y, s, size=10, bold=False, fill=INK, halo=(255, 255, 255),
             anchor="la", condensed=True, italic=False):
        f = font(size, bold, condensed)
        if italic:
            name = "DejaVuSans" + ("Condensed" if condensed else "") + ("-BoldOblique" if bold else "-Oblique")
            f = ImageFont.truetype(FONTS + name + ".ttf", size)
        kw = {}
        if halo is not None:
            kw = dict(stroke_width=1, stroke_fill=halo)
        self.fdraw.text((x, y), s, font=f, fill=fill, anchor=anchor, **kw)

    def label(self, lon, lat, s, dx=0, dy=0, anchor="lm", **kw):
        x, y = self.xy(lon, lat)
        self.text(x + dx, y + dy, s, anchor=anchor, **kw)

    def box(self, x0, y0, x1, y1, fill=(250, 248, 240), outline=(60, 60, 60)):
        self.fdraw.rectangle((x0, y0, x1, y1), fill=fill, outline=outline)

    def title(self, s, size=12, where="top", pad=2, fill=(250, 248, 240)):
        f = font(size, True)
        l, t, r, b = self.fdraw.textbbox((0, 0), s, font=f)
        tw, th = r - l, b - t
        if where == "top":
            x0, y0 = pad, pad
        elif where == "bottom":
            x0, y0 = pad, self.h - th - 6 - pad
        elif where == "topright":
            x0, y0 = self.w - tw - 8 - pad, pad
        else:
            x0, y0 = where
        self.fdraw.rectangle((x0, y0, x0 + tw + 7, y0 + th + 5), fill=fill, outline=(60, 60, 60))
        self.fdraw.text((x0 + 4 - l, y0 + 3 - t), s, font=f, fill=INK)
        return (x0, y0, x0 + tw + 7, y0 + th + 5)

    def legend(self, x0, y0, items, size=9, width=None, swatch=9, cols=1):
        """items: (kind, colour, text): kind "fill", "line", "dash", "arrow",
        "dot"; laid out in `cols` columns. Negative x0/y0 count from the
        right/bottom edge."""
        f = font(size)
        lh = size + 3
        rows = (len(items) + cols - 1) // cols
        tw = max(self.fdraw.textlength(t, font=f) for _, _, t in items)
        cw = int(swatch + 9 + tw)
        w = width or cw * cols + 2
        h = lh * rows + 4
        if x0 < 0:
            x0 = self.w + x0 - w
        if y0 < 0:
            y0 = self.h + y0 - h
        self.fdraw.rectangle((x0, y0, x0 + w, y0 + h), fill=(250, 248, 240), outline=(60, 60, 60))
        for i, (kind, colour, t) in enumerate(items):
            yy = y0 + 3 + (i % rows) * lh
            cy = yy + lh // 2 - 1
            sx = x0 + 3 + (i // rows) * cw
            if kind == "fill":
                self.fdraw.rectangle((sx, yy + 1, sx + swatch, yy + lh - 3), fill=colour, outline=(90, 90, 90))
            elif kind == "line":
                self.fdraw.line((sx, cy, sx + swatch, cy), fill=colour, width=2)
            elif kind == "dash":
                for k in range(0, swatch, 4):
                    self.fdraw.line((sx + k, cy, sx + min(k + 2, swatch), cy), fill=colour, width=2)
            elif kind == "arrow":
                self.fdraw.line((sx, cy, sx + swatch - 3, cy), fill=colour, width=2)
                self.fdraw.polygon([(sx + swatch, cy), (sx + swatch - 4, cy - 3), (sx + swatch - 4, cy + 3)], fill=colour)
            elif kind == "dot":
                self.fdraw.ellipse((sx + 2, cy - 3, sx + 8, cy + 3), fill=colour, outline=INK)
            elif kind == "triangle":
                self.fdraw.polygon([(sx + 4.5, cy - 4), (sx + 0.5, cy + 3), (sx + 8.5, cy + 3)], fill=colour)
            elif kind == "cross":
                self.fdraw.line((sx + 1, cy, sx + 8, cy), fill=colour, width=2)
                self.fdraw.line((sx + 4.5, cy - 4, sx + 4.5, cy + 4), fill=colour, width=2)
            self.fdraw.text((sx + swatch + 4, yy + lh // 2), t, font=f, fill=INK, anchor="lm")
        return (x0, y0, x0 + w, y0 + h)

    def frame(self):
        self.fdraw.rectangle((0, 0, self.w - 1, self.h - 1), outline=(60, 60, 60))

    def save(self, relpath, bits, rle8=False, data_bytes=None):
        path = os.path.join(ROOT, "content", relpath)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_bmp(self.img, path, bits, rle8=rle8, data_bytes=data_bytes)
        preview = os.environ.get("ORVALEN_PREVIEW")
        if preview:
            os.makedirs(preview, exist_ok=True)
            self.img.save(os.path.join(preview, relpath.replace("/", "-") + ".png"))
        return path


def dashes(points, on, off):
    segs = []
    draw_on = True
    left = on
    cur = [points[0]]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        d = math.hypot(x1 - x0, y1 - y0)
        pos = 0.0
        while d - pos > left:
            pos += left
            t = pos / d
            p = (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
            if draw_on:
                cur.append(p)
                segs.append(cur)
            cur = [p]
            draw_on = not draw_on
            left = on if draw_on else off
        left -= d - pos
        cur.append((x1, y1))
    if draw_on and len(cur) > 1:
        segs.append(cur)
    return segs
