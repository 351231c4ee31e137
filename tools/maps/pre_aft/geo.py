"""Country outlines from GMT's DCW data, a conic projection and a territory
raster on which period borders are laid over the modern countries.

A map is built in three steps: every modern country is painted with the id
of the state that held it in the year shown; override polygons (lon/lat,
from known historical border points) then repaint parts of given modern
countries; finally the borders are found where neighbouring land pixels
carry different ids, so that period borders follow from the same data as
the fills.
"""

import math
import os
import subprocess

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
CACHE = os.path.join(HERE, "..", "..", "cards", "out", "dcw")

SEA = 0


def outline(code):
    """Polygons [(lon, lat), ...] of one country (ISO code) from GMT's DCW."""
    os.makedirs(CACHE, exist_ok=True)
    path = os.path.join(CACHE, code + ".txt")
    if not os.path.exists(path):
        text = subprocess.run(["gmt", "coast", "-E" + code, "-M"], check=True,
                              capture_output=True, text=True, cwd=CACHE).stdout
        with open(path, "w") as f:
            f.write(text)
    with open(path) as f:
        text = f.read()
    polygons, current = [], []
    for line in text.splitlines():
        if line.startswith(">"):
            if current:
                polygons.append(current)
            current = []
            continue
        parts = line.split()
        if len(parts) < 2:
            continue
        lon, lat = float(parts[0]), float(parts[1])
        if lon > 180:
            lon -= 360
        current.append((lon, lat))
    if current:
        polygons.append(current)
    return polygons


class Conic:
    """Lambert conformal conic projection fitted to a pixel box."""

    def __init__(self, lon0, lat1, lat2, box, size, lat0=None):
        """box = (west, south, east, north) in degrees: the projected extent
        of its corners and edge midpoints is fitted to size = (w, h)."""
        self.lon0 = math.radians(lon0)
        p1, p2 = math.radians(lat1), math.radians(lat2)
        if abs(lat1 - lat2) < 1e-9:
            self.n = math.sin(p1)
        else:
            self.n = (math.log(math.cos(p1) / math.cos(p2)) /
                      math.log(math.tan(math.pi / 4 + p2 / 2) / math.tan(math.pi / 4 + p1 / 2)))
        self.F = math.cos(p1) * math.tan(math.pi / 4 + p1 / 2) ** self.n / self.n
        west, south, east, north = box
        pts = [self._raw(lon, lat) for lon in (west, (west + east) / 2, east)
               for lat in (south, north)]
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        w, h = size
        self.scale = min(w / (max(xs) - min(xs)), h / (max(ys) - min(ys)))
        self.x0 = (min(xs) + max(xs)) / 2
        self.y0 = (min(ys) + max(ys)) / 2
        self.w, self.h = w, h
        self.offset = (0, 0)

    def _raw(self, lon, lat):
        phi = math.radians(max(min(lat, 89.0), -89.0))
        rho = self.F / math.tan(math.pi / 4 + phi / 2) ** self.n
        theta = self.n * (math.radians(lon) - self.lon0)
        return rho * math.sin(theta), -rho * math.cos(theta)

    def __call__(self, lon, lat):
        x, y = self._raw(lon, lat)
        return (self.w / 2 + (x - self.x0) * self.scale + self.offset[0],
                self.h / 2 - (y - self.y0) * self.scale + self.offset[1])

    def km_per_px(self):
        return 6371.0 / self.scale


class Territory:
    """A raster of state ids over the map (0 = sea)."""

    def __init__(self, proj, size, supersample=1):
        self.proj = proj
        self.size = size
        self.img = Image.new("L", size, SEA)
        self.country = Image.new("L", size, 0)  # index of the modern country
        self.codes = [None]
        self.draw = ImageDraw.Draw(self.img)
        self.cdraw = ImageDraw.Draw(self.country)

    def paint_countries(self, mapping):
        """mapping: ISO code -> state id."""
        for code, state in mapping.items():
            self.codes.append(code)
            index = len(self.codes) - 1
            for poly in outline(code):
                pts = [self.proj(lon, lat) for lon, lat in poly]
                if len(pts) >= 3:
                    self.draw.polygon(pts, fill=state)
                    self.cdraw.polygon(pts, fill=index)

    def override(self, state, polygon, from_codes):
        """Repaint with `state` the pixels inside `polygon` (lon/lat) that
        belong to one of the modern countries `from_codes`."""
        mask = Image.new("1", self.size, 0)
        ImageDraw.Draw(mask).polygon([self.proj(lon, lat) for lon, lat in polygon], fill=1)
        indices = {self.codes.index(c) for c in from_codes if c in self.codes}
        src = self.country.load()
        m = mask.load()
        px = self.img.load()
        w, h = self.size
        for y in range(h):
            for x in range(w):
                if m[x, y] and src[x, y] in indices and px[x, y] != SEA:
                    px[x, y] = state

    def recolour(self, state, where):
        """Repaint with `state` every land pixel for which where(x, y, id) holds."""
        px = self.img.load()
        w, h = self.size
        changes = [(x, y) for y in range(h) for x in range(w)
                   if px[x, y] != SEA and where(x, y, px[x, y])]
        for x, y in changes:
            px[x, y] = state

    def borders(self, same=None):
        """Pixels on a border between two land states: a set of (x, y).
        same(a, b) may declare two ids one state (no border drawn)."""
        px = self.img.load()
        w, h = self.size
        out = set()
        for y in range(h):
            for x in range(w):
                a = px[x, y]
                if a == SEA:
                    continue
                for dx, dy in ((1, 0), (0, 1)):
                    nx, ny = x + dx, y + dy
                    if nx < w and ny < h:
                        b = px[nx, ny]
                        if b != SEA and b != a and not (same and same(a, b)):
                            out.add((x, y))
        return out

    def coast(self):
        """Land pixels next to the sea."""
        px = self.img.load()
        w, h = self.size
        out = set()
        for y in range(h):
            for x in range(w):
                if px[x, y] == SEA:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < w and 0 <= ny < h and px[nx, ny] == SEA:
                        out.add((x, y))
                        break
        return out

    def distance_to(self, ids, limit):
        """Map (x, y) -> distance in pixels (<= limit; a diagonal step counts
        as one) to the nearest pixel whose id is in `ids`."""
        px = self.img.load()
        w, h = self.size
        frontier = [(x, y) for y in range(h) for x in range(w) if px[x, y] in ids]
        dist = {p: 0 for p in frontier}
        for d in range(1, limit + 1):
            nxt = []
            for x, y in frontier:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1),
                               (1, 1), (1, -1), (-1, 1), (-1, -1)):
                    q = (x + dx, y + dy)
                    if 0 <= q[0] < w and 0 <= q[1] < h and q not in dist:
                        dist[q] = d
                        nxt.append(q)
            frontier = nxt
        return dist


def project_line(proj, points):
    return [proj(lon, lat) for lon, lat in points]
