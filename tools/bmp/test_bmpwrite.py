"""Tests for bmpwrite: every file written is read back by the decoder below
(written from the BMP format, not from the writer) and compared pixel by
pixel with the picture it came from."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from bmpwrite import BmpError, write_bmp  # noqa: E402


class Fault(Exception):
    pass


def decode_rle8(data, width, height):
    """Rows (top row first) of palette indices, and the codes seen. Faults
    on anything a strict reader would refuse: a row not exactly `width`
    pixels, a missing end of line, an absolute run not padded to an even
    length or shorter than 3, data after the end of the bitmap."""
    rows, row, i = [], [], 0
    codes = {"runs": 0, "absolute": 0}
    while True:
        if i + 1 >= len(data):
            raise Fault("no end-of-bitmap code")
        count, value = data[i], data[i + 1]
        i += 2
        if count:
            row += [value] * count
            codes["runs"] += 1
        elif value == 0:
            if len(row) != width:
                raise Fault("row %d holds %d pixels" % (len(rows), len(row)))
            rows.append(row)
            row = []
        elif value == 1:
            if row or len(rows) != height:
                raise Fault("end of bitmap after %d rows" % len(rows))
            if i != len(data):
                raise Fault("data after the end of the bitmap")
            break
        elif value == 2:
            raise Fault("delta code")
        else:
            row += list(data[i:i + value])
            i += value + (value & 1)
            if i > len(data):
                raise Fault("absolute run past the end")
            if value & 1 and data[i - 1] != 0:
                raise Fault("absolute run padded with a non-zero byte")
            codes["absolute"] += 1
        if len(row) > width:
            raise Fault("row %d runs past the width" % len(rows))
    rows.reverse()
    return rows, codes


def read_bmp(path):
    """Header fields, palette and the rows of pixels as RGB tuples."""
    with open(path, "rb") as f:
        data = f.read()
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    (info, width, height, planes, bits, compression, size_image, _, _,
     used, _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    h = dict(magic=magic, size=size, offset=offset, info=info, width=width,
             height=height, planes=planes, bits=bits, compression=compression,
             size_image=size_image, used=used, length=len(data))
    palette = []
    if bits <= 8:
        count = used or (1 << bits)
        for k in range(count):
            b, g, r, zero = data[54 + 4 * k:58 + 4 * k]
            palette.append((r, g, b))
    pixels = data[offset:]
    h["pixel_bytes"] = len(pixels)
    h["padding"] = []
    if compression == 1:
        indexed, h["codes"] = decode_rle8(pixels, width, height)
    else:
        stride = ((width * bits + 31) // 32) * 4
        if len(pixels) != stride * height:
            raise Fault("%d pixel bytes, rows want %d" % (len(pixels), stride * height))
        indexed = []
        for y in range(height):
            line = pixels[(height - 1 - y) * stride:(height - y) * stride]
            used_bytes = (width * bits + 7) // 8
            h["padding"] += list(line[used_bytes:])
            if bits == 24:
                indexed.append([(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(width)])
            elif bits == 8:
                indexed.append(list(line[:width]))
            else:
                indexed.append([(line[x // 2] >> (4 if x % 2 == 0 else 0)) & 15 for x in range(width)])
    rows = indexed if bits == 24 else [[palette[p] for p in row] for row in indexed]
    return h, palette, rows


def pixels_of(image):
    rgb = image.convert("RGB")
    w, h = rgb.size
    flat = list(rgb.getdata())
    return [flat[y * w:(y + 1) * w] for y in range(h)]


def picture(rows):
    """An RGB image from rows of colour numbers (0..n), drawn from a fixed
    table of colours."""
    table = [(0, 0, 0), (255, 255, 255), (200, 30, 30), (30, 160, 40), (20, 40, 200),
             (250, 220, 0), (128, 128, 128), (90, 50, 10), (0, 200, 200), (255, 0, 255),
             (10, 10, 10), (60, 60, 60), (100, 200, 100), (240, 120, 20), (30, 30, 90),
             (170, 170, 250), (1, 2, 3)]
    image = Image.new("RGB", (len(rows[0]), len(rows)))
    image.putdata([table[c] for row in rows for c in row])
    return image


def many_colours(w, h):
    image = Image.new("RGB", (w, h))
    image.putdata([((x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256)
                   for y in range(h) for x in range(w)])
    return image


def stripes(w, h, period):
    return picture([[((x + y) // period) % 7 for x in range(w)] for y in range(h)])


class Case(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, image, bits, rle8=False, data_bytes=None):
        path = os.path.join(self.dir.name, "out.bmp")
        write_bmp(image, path, bits, rle8=rle8, data_bytes=data_bytes)
        return path


class HeadersAndRows(Case):
    # Widths chosen so that rows need 0, 1, 2 and 3 bytes of padding at
    # every depth; heights so that a bottom-up/top-down mix-up shows.
    SIZES = [(1, 1), (2, 3), (3, 2), (4, 5), (5, 4), (7, 3), (8, 2), (33, 7)]
    FORMS = [(4, False), (8, False), (8, True), (24, False)]

    def test_every_form_and_width(self):
        for bits, rle8 in self.FORMS:
            for w, h in self.SIZES:
                with self.subTest(bits=bits, rle8=rle8, size=(w, h)):
                    image = picture([[(x * 3 + y * 5) % 16 for x in range(w)] for y in range(h)])
                    path = self.write(image, bits, rle8)
                    head, palette, rows = read_bmp(path)
                    self.assertEqual(head["magic"], b"BM")
                    self.assertEqual(head["size"], head["length"])
                    self.assertEqual(head["info"], 40)
                    self.assertEqual((head["width"], head["height"]), (w, h))
                    self.assertEqual(head["planes"], 1)
                    self.assertEqual(head["bits"], bits)
                    self.assertEqual(head["compression"], 1 if rle8 else 0)
                    palette_bytes = 4 << bits if bits <= 8 else 0
                    self.assertEqual(head["offset"], 14 + 40 + palette_bytes)
                    self.assertIn(head["used"], (0, 1 << bits) if bits <= 8 else (0,))
                    self.assertEqual(len(palette), 1 << bits if bits <= 8 else 0)
                    self.assertEqual(head["size_image"], head["pixel_bytes"])
                    if not rle8:
                        stride = ((w * bits + 31) // 32) * 4
                        self.assertEqual(head["pixel_bytes"], stride * h)
                        self.assertEqual(set(head["padding"]) - {0}, set())
                    self.assertEqual(rows, pixels_of(image))

    def test_pil_reads_what_is_written(self):
        # A second, independent reader agrees on every pixel.
        image = picture([[(x // 3 + y) % 9 for x in range(37)] for y in range(11)])
        for bits, rle8 in self.FORMS:
            with self.subTest(bits=bits, rle8=rle8):
                with Image.open(self.write(image, bits, rle8)) as back:
                    self.assertEqual(pixels_of(back), pixels_of(image))

    def test_few_colours_keep_the_depth_asked_for(self):
        # Two colours still make a 4- or 8-bit file with its full palette.
        image = picture([[x % 2 for x in range(6)] for _ in range(3)])
        for bits in (4, 8):
            with self.subTest(bits=bits):
                head, palette, rows = read_bmp(self.write(image, bits))
                self.assertEqual(head["bits"], bits)
                self.assertEqual(len(palette), 1 << bits)
                self.assertEqual(rows, pixels_of(image))

    def test_rich_pictures_are_quantised_closely(self):
        image = many_colours(64, 48)
        for bits, limit in ((4, 60), (8, 16)):
            with self.subTest(bits=bits):
                head, palette, rows = read_bmp(self.write(image, bits))
                want = pixels_of(image)
                error = sum(abs(a - b) for r1, r2 in zip(rows, want) for p, q in zip(r1, r2)
                            for a, b in zip(p, q)) / (64 * 48 * 3)
                self.assertLess(error, limit)
                self.assertGreater(len({p for row in rows for p in row}), (1 << bits) // 2)

    def test_alpha_and_palette_sources(self):
        rgba = Image.new("RGBA", (5, 3), (10, 200, 30, 0))
        mode_p = picture([[x % 3 for x in range(5)] for _ in range(3)]).convert("P")
        for source in (rgba, mode_p):
            with self.subTest(mode=source.mode):
                _, _, rows = read_bmp(self.write(source, 8))
                self.assertEqual(rows, pixels_of(source))

    def test_refuses_impossible_forms(self):
        image = picture([[0, 1, 2]])
        for bits, rle8, data_bytes in ((16, False, None), (4, True, None), (24, True, None),
                                       (8, False, 100)):
            with self.subTest(bits=bits, rle8=rle8, data_bytes=data_bytes):
                with self.assertRaises(BmpError):
                    self.write(image, bits, rle8, data_bytes)


class Rle8(Case):
    # (rows of colour numbers, the shortest pixel data in bytes)
    MINIMAL = [
        ([[0] * 10], 2 + 2 + 2),                      # one run, EOL, EOB
        ([[0] * 255], 2 + 2 + 2),
        ([[0] * 256], 4 + 2 + 2),                     # a run stops at 255
        ([[0] * 600], 6 + 2 + 2),
        ([[0, 1] * 5], 2 + 10 + 2 + 2),               # absolute, even
        ([[0, 1, 0, 1, 0]], 2 + 5 + 1 + 2 + 2),       # absolute, padded
        ([[0, 1]], 4 + 2 + 2),                        # too short for absolute
        ([[0, 1] * 200], 2 + 254 + 2 + 146 + 2 + 2),  # absolute stops at 255, even splits
        ([[0, 0, 0, 1, 2, 3, 4, 4, 4, 4]], 2 + 6 + 2 + 2 + 2),
        ([[0] * 4, [1] * 4, [2] * 4], 3 * 4 + 2),
    ]

    def test_shortest_encoding(self):
        for rows, size in self.MINIMAL:
            with self.subTest(rows=rows):
                head, _, back = read_bmp(self.write(picture(rows), 8, rle8=True))
                self.assertEqual(head["pixel_bytes"], size)
                self.assertEqual(back, pixels_of(picture(rows)))

    def test_rows_are_encoded_at_the_image_width(self):
        # Widths not a multiple of 4: an encoder working on the padded width
        # would put extra pixels in each row and the decoder would fault.
        for w in (1, 3, 5, 6, 7, 255, 257, 301):
            with self.subTest(width=w):
                image = stripes(w, 5, 4)
                _, _, rows = read_bmp(self.write(image, 8, rle8=True))
                self.assertEqual(rows, pixels_of(image))

    def test_absolute_runs_are_well_formed(self):
        # Mixed noise and flats exercise absolute runs of every parity.
        rows = [[(x * x + y) % 11 if (x // 7) % 2 else 3 for x in range(120)] for y in range(9)]
        head, _, back = read_bmp(self.write(picture(rows), 8, rle8=True))
        self.assertGreater(head["codes"]["absolute"], 0)
        self.assertEqual(back, pixels_of(picture(rows)))


class ExactSize(Case):
    def sizes(self, image):
        """The shortest and the longest pixel data for the picture."""
        head, _, _ = read_bmp(self.write(image, 8, rle8=True))
        w, h = image.size
        return head["pixel_bytes"], 2 * w * h + 2 * h + 2

    FIXTURES = {
        "flat": lambda: picture([[0] * 40 for _ in range(6)]),
        "stripes": lambda: stripes(41, 9, 3),
        "noise": lambda: picture([[(x * 7 + y * 3 + x * y) % 16 for x in range(33)] for y in range(5)]),
        "mixed": lambda: picture([[(x * x) % 13 if x % 20 < 9 else 2 for x in range(300)] for y in range(4)]),
    }

    def test_every_reachable_size(self):
        for name, make in self.FIXTURES.items():
            image = make()
            low, high = self.sizes(image)
            # Every even size from the shortest to the longest, sampled.
            targets = sorted({low, low + 2, low + 4, (low + high) // 2 & ~1, high - 2, high}
                             | set(range(low, high + 1, max(2, (high - low) // 40 & ~1))))
            for n in targets:
                with self.subTest(fixture=name, bytes=n):
                    head, _, rows = read_bmp(self.write(image, 8, rle8=True, data_bytes=n))
                    self.assertEqual(head["pixel_bytes"], n)
                    self.assertEqual(head["size_image"], n)
                    self.assertEqual(head["size"], head["length"])
                    self.assertEqual(rows, pixels_of(image))

    def test_unreachable_sizes_fail(self):
        image = self.FIXTURES["stripes"]()
        low, high = self.sizes(image)
        for n in (low - 2, high + 2, low + 1, 0):
            with self.subTest(bytes=n):
                with self.assertRaises(BmpError):
                    self.write(image, 8, rle8=True, data_bytes=n)


class CommandLine(Case):
    TOOL = os.path.join(HERE, "bmpwrite.py")

    def run_tool(self, *args):
        return subprocess.run([sys.executable, self.TOOL] + list(args),
                              capture_output=True, text=True)

    def test_writes_the_form_asked_for(self):
        source = os.path.join(self.dir.name, "in.png")
        image = stripes(29, 13, 2)
        image.save(source)
        low = None
        for args, bits, compression in ((["--bits", "4"], 4, 0), (["--bits", "8"], 8, 0),
                                        (["--bits", "24"], 24, 0),
                                        (["--bits", "8", "--rle8"], 8, 1)):
            with self.subTest(args=args):
                target = os.path.join(self.dir.name, "out.bmp")
                done = self.run_tool(source, target, *args)
                self.assertEqual(done.returncode, 0, done.stderr)
                head, _, rows = read_bmp(target)
                self.assertEqual((head["bits"], head["compression"]), (bits, compression))
                self.assertEqual(rows, pixels_of(image))
                if compression:
                    low = head["pixel_bytes"]
        target = os.path.join(self.dir.name, "exact.bmp")
        done = self.run_tool(source, target, "--bits", "8", "--rle8", "--data-bytes", str(low + 20))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(read_bmp(target)[0]["pixel_bytes"], low + 20)

    def test_fails_loudly(self):
        source = os.path.join(self.dir.name, "in.png")
        stripes(10, 4, 2).save(source)
        target = os.path.join(self.dir.name, "out.bmp")
        for args in (["--bits", "8", "--rle8", "--data-bytes", "3"],
                     ["--bits", "8", "--rle8", "--data-bytes", "100000"],
                     ["--bits", "24", "--rle8"]):
            with self.subTest(args=args):
                done = self.run_tool(source, target, *args)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn("bmpwrite", done.stderr)


if __name__ == "__main__":
    unittest.main()
