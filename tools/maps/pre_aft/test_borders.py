"""The period borders of the maps, checked against towns whose state in the
year shown is known: each town is projected onto the map's raster and must
fall in that state. A border point entered wrongly moves a town across."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import camps  # noqa: E402
import europe1914 as m14  # noqa: E402
import europe1919 as m19  # noqa: E402

TOWNS_1914 = [
    ("Strasbourg", 7.75, 48.58, m14.GER), ("Metz", 6.18, 49.12, m14.GER),
    ("Nancy", 6.18, 48.69, m14.FRA), ("Poznan", 16.93, 52.41, m14.GER),
    ("Wroclaw", 17.04, 51.11, m14.GER), ("Kaliningrad", 20.51, 54.71, m14.GER),
    ("Warsaw", 21.01, 52.23, m14.RUS), ("Lodz", 19.46, 51.76, m14.RUS),
    ("Krakow", 19.94, 50.06, m14.AH), ("Lviv", 24.03, 49.84, m14.AH),
    ("Chernivtsi", 25.94, 48.29, m14.AH), ("Rivne", 26.25, 50.62, m14.RUS),
    ("Cluj", 23.6, 46.77, m14.AH), ("Bucharest", 26.1, 44.43, m14.ROU),
    ("Iasi", 27.6, 47.16, m14.ROU), ("Chisinau", 28.86, 47.01, m14.RUS),
    ("Novi Sad", 19.83, 45.27, m14.AH), ("Nis", 21.9, 43.32, m14.SRB),
    ("Skopje", 21.43, 42.0, m14.SRB), ("Sarajevo", 18.41, 43.86, m14.AH),
    ("Trento", 11.12, 46.07, m14.AH), ("Verona", 10.99, 45.44, m14.ITA),
    ("Vilnius", 25.28, 54.69, m14.RUS), ("Helsinki", 25.0, 60.3, m14.RUS),
    ("Sofia", 23.32, 42.7, m14.BUL), ("Ankara", 32.85, 39.93, m14.OTT),
    ("Bursa", 29.06, 40.19, m14.OTT), ("Dublin", -6.3, 53.35, m14.GBR),
    ("Brussels", 4.35, 50.85, m14.BEL), ("Haderslev", 9.49, 55.25, m14.GER),
]

TOWNS_1938 = [
    ("Neunkirchen", 7.18, 49.35, m19.SAAR), ("Vienna", 16.37, 48.21, m19.AUT),
    ("Prague", 14.42, 50.08, m19.BOH), ("Brno", 16.61, 49.2, m19.BOH),
    ("Karlovy Vary", 12.87, 50.23, m19.SUD), ("Liberec", 15.06, 50.77, m19.SUD),
    ("Klaipeda", 21.2, 55.68, m19.MEM), ("Kaunas", 23.9, 54.9, m19.LIT),
    ("Vilnius", 25.28, 54.69, m19.POL), ("Lviv", 24.03, 49.84, m19.POL),
    ("Rivne", 26.25, 50.62, m19.POL), ("Minsk", 27.56, 53.9, m19.USSR),
    ("Poznan", 16.93, 52.41, m19.POL), ("Katowice", 19.02, 50.26, m19.POL),
    ("Wroclaw", 17.04, 51.11, m19.GER), ("Olsztyn", 20.48, 53.78, m19.GER),
    ("Bydgoszcz", 18.0, 53.12, m19.POL), ("Szczecin", 14.55, 53.43, m19.GER),
    ("Uzhhorod", 22.3, 48.62, m19.SVK), ("Chernivtsi", 25.94, 48.29, m19.ROU),
    ("Chisinau", 28.86, 47.01, m19.ROU), ("Cluj", 23.6, 46.77, m19.ROU),
    ("Zagreb", 15.98, 45.81, m19.YUG), ("Trieste", 13.9, 45.7, m19.ITA),
    ("Budapest", 19.04, 47.5, m19.HUN), ("Riga", 24.1, 56.95, m19.LAT),
    ("Tallinn", 24.75, 59.4, m19.EST), ("Cologne", 6.96, 50.94, m19.GER),
]

TOWNS_1942 = [
    ("Auschwitz", 19.21, 50.03, camps.REICH), ("Chelmno", 18.73, 52.15, camps.REICH),
    ("Lodz", 19.46, 51.76, camps.REICH), ("Poznan", 16.93, 52.41, camps.REICH),
    ("Krakow", 19.94, 50.06, camps.GG), ("Warsaw", 21.01, 52.23, camps.GG),
    ("Lublin", 22.57, 51.25, camps.GG), ("Treblinka", 22.05, 52.63, camps.GG),
    ("Lviv", 24.03, 49.84, camps.GG), ("Czestochowa", 19.12, 50.81, camps.GG),
    ("Bialystok", 23.16, 53.13, camps.OCC), ("Prague", 14.42, 50.08, camps.REICH),
    ("Vienna", 16.37, 48.21, camps.REICH),
]


class PeriodBorders(unittest.TestCase):

    def check(self, module, towns):
        proj, terr = module.territory()
        ids = terr.img.load()
        for name, lon, lat, state in towns:
            with self.subTest(town=name):
                x, y = proj(lon, lat)
                self.assertEqual(ids[int(x), int(y)], state)

    def test_1914(self):
        self.check(m14, TOWNS_1914)

    def test_1938(self):
        self.check(m19, TOWNS_1938)

    def test_1942(self):
        self.check(camps, TOWNS_1942)


if __name__ == "__main__":
    unittest.main()
