#!/usr/bin/python3
"""Write Windows BMP files with the 40-byte BITMAPINFOHEADER.

4 and 8 bits per pixel use an adaptive palette (always written in full: 16
or 256 entries); 24 bits are written as BGR triples. 8-bit pictures may be
RLE8-compressed, and the size of the compressed pixel data can be set
exactly: the encoder then splits runs into more, shorter runs until the
data holds the number of bytes asked for.

    bmpwrite.py IN.png OUT.bmp --bits {4,8,24} [--rle8] [--data-bytes N]

or, from Python, write_bmp(image, path, bits, rle8=False, data_bytes=None).
"""

import argparse
import struct
import sys

from PIL import Image

FILE_HEADER = 14
INFO_HEADER = 40
MAX_RUN = 255


class BmpError(ValueError):
    """The picture cannot be written in the form asked for."""


# --- colours -----------------------------------------------------------------

def to_indexed(image, colours):
    """Return (palette, rows): palette a list of `colours` RGB triples, rows a
    list of lists of palette indices. An image with no more distinct colours
    than `colours` keeps them exactly; a richer one is quantised."""
    rgb = image.convert("RGB")
    width, height = rgb.size
    used = rgb.getcolors(colours)
    if used is not None:
        palette = sorted(colour for _, colour in used)
        index = {colour: i for i, colour in enumerate(palette)}
        data = [index[p] for p in rgb.getdata()]
    else:
        quantised = rgb.quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                                 dither=Image.Dither.NONE)
        flat = quantised.getpalette()[:3 * colours]
        palette = [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
        data = list(quantised.getdata())
    palette = palette + [(0, 0, 0)] * (colours - len(palette))
    rows = [data[y * width:(y + 1) * width] for y in range(height)]
    return palette, rows


# --- RLE8 --------------------------------------------------------------------
# A row is held as a list of segments: ("run", count, value) for an encoded
# run of `count` equal pixels, ("abs", pixels) for an absolute run of 3 to
# 255 literal pixels. Every row ends with an end-of-line code (0, 0), the
# bitmap with end-of-bitmap (0, 1).

def segment_bytes(segment):
    if segment[0] == "run":
        return 2
    count = len(segment[1])
    return 2 + count + (count & 1)


def encode_row_minimal(row):
    """The shortest segment list for one row (dynamic programming over the
    pixels: an encoded run or an absolute run starts at every position)."""
    n = len(row)
    same = [1] * n  # length of the run of equal pixels starting at i
    for i in range(n - 2, -1, -1):
        if row[i] == row[i + 1]:
            same[i] = same[i + 1] + 1
    inf = float("inf")
    cost = [inf] * n + [0]
    # ends[j] = j + cost[j]: an absolute run from i to j costs
    # 2 + (j - i) + ((j - i) & 1) + cost[j].
    ends = [inf] * n + [n]
    choice = [None] * n
    for i in range(n - 1, -1, -1):
        run = min(same[i], MAX_RUN)
        window = cost[i + 1:i + run + 1]
        best_run = min(window)
        best = 2 + best_run
        pick = ("run", i + 1 + window.index(best_run))
        if n - i >= 3:
            even = ends[i + 4:i + MAX_RUN + 1:2]  # j - i even, 4..254
            odd = ends[i + 3:i + MAX_RUN + 1:2]   # j - i odd, 3..255
            if even:
                low = min(even)
                if 2 + low - i < best:
                    best = 2 + low - i
                    pick = ("abs", i + 4 + 2 * even.index(low))
            low = min(odd)
            if 3 + low - i < best:
                best = 3 + low - i
                pick = ("abs", i + 3 + 2 * odd.index(low))
        cost[i] = best
        ends[i] = i + best
        choice[i] = pick
    segments = []
    i = 0
    while i < n:
        kind, j = choice[i]
        if kind == "run":
            segments.append(("run", j - i, row[i]))
        else:
            segments.append(("abs", row[i:j]))
        i = j
    return segments


def split_runs(rows, extra):
    """Lengthen the encoding by exactly `extra` bytes (even) by splitting
    runs into shorter ones; return the bytes still missing when every pixel
    already has a run of its own."""
    # Encoded runs first: each pixel split off adds one 2-byte code.
    for r, segments in enumerate(rows):
        if extra == 0:
            break
        out = []
        for seg in segments:
            if seg[0] == "run" and seg[1] > 1 and extra > 0:
                splits = min(seg[1] - 1, extra // 2)
                extra -= 2 * splits
                out.extend([("run", 1, seg[2])] * splits)
                out.append(("run", seg[1] - splits, seg[2]))
            else:
                out.append(seg)
        rows[r] = out
    # Then absolute runs: splitting m pixels off the front of a run of k as
    # single encoded runs adds m + ((k - m) & 1) - (k & 1) bytes, which grows
    # in steps of 0 or 2 up to k - 2 - (k & 1) (every pixel on its own).
    for r, segments in enumerate(rows):
        if extra == 0:
            break
        out = []
        for seg in segments:
            if seg[0] == "abs" and extra > 0:
                pixels = seg[1]
                k = len(pixels)
                full = k - 2 - (k & 1)
                if full <= extra:
                    extra -= full
                    out.extend(("run", 1, p) for p in pixels)
                    continue
                for m in range(k - 2):
                    gain = m + ((k - m) & 1) - (k & 1)
                    if gain == extra:
                        break
                extra -= gain
                out.extend(("run", 1, p) for p in pixels[:m])
                out.append(("abs", pixels[m:]))
            else:
                out.append(seg)
        rows[r] = out
    return extra


def rle8_bytes(rows):
    out = bytearray()
    for segments in rows:
        for seg in segments:
            if seg[0] == "run":
                out += bytes((seg[1], seg[2]))
            else:
                pixels = seg[1]
                out += bytes((0, len(pixels))) + bytes(pixels)
                if len(pixels) & 1:
                    out.append(0)
        out += b"\x00\x00"
    out += b"\x00\x01"
    return out


def encode_rle8(rows, data_bytes=None):
    """RLE8 pixel data for the rows (top row first; the file holds them
    bottom-up). With data_bytes, the data is exactly that long."""
    encoded = [encode_row_minimal(row) for row in reversed(rows)]
    if data_bytes is None:
        return rle8_bytes(encoded)
    pixels = sum(len(row) for row in rows)
    smallest = sum(segment_bytes(s) for row in encoded for s in row) + 2 * len(rows) + 2
    largest = 2 * pixels + 2 * len(rows) + 2
    if data_bytes % 2:
        raise BmpError("RLE8 data is made of 2-byte codes: %d bytes is odd" % data_bytes)
    if not smallest <= data_bytes <= largest:
        raise BmpError("RLE8 data of %d bytes is out of reach: this picture takes "
                       "%d to %d bytes" % (data_bytes, smallest, largest))
    left = split_runs(encoded, data_bytes - smallest)
    data = rle8_bytes(encoded)
    if left or len(data) != data_bytes:
        raise BmpError("RLE8 data came to %d bytes, not %d" % (len(data), data_bytes))
    return data


# --- plain rows --------------------------------------------------------------

def stride_of(width, bits):
    return ((width * bits + 31) // 32) * 4


def plain_bytes(rows, width, bits):
    stride = stride_of(width, bits)
    out = bytearray()
    for row in reversed(rows):
        if bits == 24:
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
        elif bits == 8:
            line = bytearray(row)
        else:
            padded = list(row) + [0] * (len(row) & 1)
            line = bytearray((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
        out += line + bytes(stride - len(line))
    return out


# --- the file ----------------------------------------------------------------

def write_bmp(image, path, bits, rle8=False, data_bytes=None):
    """Write `image` (any PIL image) to `path` as a BMP of `bits` bits per
    pixel (4, 8 or 24), RLE8-compressed if `rle8` (8 bits only), its pixel
    data exactly `data_bytes` long if given (RLE8 only)."""
    if bits not in (4, 8, 24):
        raise BmpError("bits per pixel must be 4, 8 or 24, not %r" % (bits,))
    if rle8 and bits != 8:
        raise BmpError("RLE8 needs 8 bits per pixel")
    if data_bytes is not None and not rle8:
        raise BmpError("an exact data size needs RLE8")
    width, height = image.size
    if width < 1 or height < 1:
        raise BmpError("an empty picture")
    if bits == 24:
        rgb = image.convert("RGB")
        flat = list(rgb.getdata())
        rows = [flat[y * width:(y + 1) * width] for y in range(height)]
        palette = []
    else:
        palette, rows = to_indexed(image, 1 << bits)
    if rle8:
        pixels = encode_rle8(rows, data_bytes)
    else:
        pixels = plain_bytes(rows, width, bits)
    palette_bytes = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = FILE_HEADER + INFO_HEADER + len(palette_bytes)
    size = offset + len(pixels)
    file_header = struct.pack("<2sIHHI", b"BM", size, 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", INFO_HEADER, width, height, 1, bits,
                              1 if rle8 else 0, len(pixels), 2835, 2835,
                              len(palette), 0)
    with open(path, "wb") as f:
        f.write(file_header + info_header + palette_bytes + pixels)
    return size


def main(argv=None):
    parser = argparse.ArgumentParser(description="Write a picture as a BMP file.")
    parser.add_argument("source", help="the picture to read (PNG or anything PIL reads)")
    parser.add_argument("target", help="the BMP file to write")
    parser.add_argument("--bits", type=int, choices=(4, 8, 24), required=True)
    parser.add_argument("--rle8", action="store_true", help="RLE8 compression (8 bits)")
    parser.add_argument("--data-bytes", type=int, metavar="N",
                        help="make the RLE8 pixel data exactly N bytes")
    args = parser.parse_args(argv)
    try:
        with Image.open(args.source) as image:
            image.load()
            write_bmp(image, args.target, args.bits, args.rle8, args.data_bytes)
    except (BmpError, OSError) as error:
        print("bmpwrite: %s: %s" % (args.target, error), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
