#!/usr/bin/env python3
"""Draw the installer's application icon and its side picture.

Writes, next to this script:
  cantavoria.ico  five images: 32x32 4bpp, 16x16 4bpp, 48x48 8bpp,
                  32x32 8bpp, 32x32 1bpp (each a BMP with an AND mask)
  picture.bmp     70 x 205, 24 bpp, uncompressed, bottom-up

The motif is a golden eighth note in front of a staff on a blue
plate (icon) and a wavy staff ribbon with notes (picture).  Everything is
computed from plain geometry, so every run writes the same bytes.

Usage: python3 make_images.py [output-folder]
"""

import math
import os
import struct
import sys

# ---------------------------------------------------------------- geometry


def inside_ellipse(px, py, cx, cy, rx, ry, angle_deg):
    """True when (px, py) lies in the ellipse, rotated by angle_deg."""
    a = math.radians(angle_deg)
    dx, dy = px - cx, py - cy
    u = dx * math.cos(a) + dy * math.sin(a)
    v = -dx * math.sin(a) + dy * math.cos(a)
    return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0


def inside_polygon(px, py, points):
    """Even-odd rule point-in-polygon test."""
    result = False
    n = len(points)
    for i in range(n):
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % n]
        if (y1 > py) != (y2 > py):
            xs = x1 + (py - y1) * (x2 - x1) / (y2 - y1)
            if px < xs:
                result = not result
    return result


def inside_round_rect(px, py, x0, y0, x1, y1, r):
    if px < x0 or px > x1 or py < y0 or py > y1:
        return False
    cx = min(max(px, x0 + r), x1 - r)
    cy = min(max(py, y0 + r), y1 - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def coverage(test, x, y, n=4):
    """Share of pixel (x, y) that satisfies test, sampled n x n."""
    hits = 0
    for j in range(n):
        for i in range(n):
            if test(x + (i + 0.5) / n, y + (j + 0.5) / n):
                hits += 1
    return hits / (n * n)


def flag_points(x, y, s):
    """Outline of a note flag hanging from the stem top at (x, y), scale s."""
    return [
        (x, y),
        (x + 0.10 * s, y + 0.10 * s),
        (x + 0.20 * s, y + 0.20 * s),
        (x + 0.23 * s, y + 0.32 * s),
        (x + 0.19 * s, y + 0.43 * s),
        (x + 0.16 * s, y + 0.41 * s),
        (x + 0.17 * s, y + 0.32 * s),
        (x + 0.12 * s, y + 0.24 * s),
        (x, y + 0.18 * s),
    ]


# -------------------------------------------------------------------- icon
#
# An icon image is first drawn as a grid of labels; each format then maps the
# labels to its own colours.  Labels: None (transparent), 'edge', 'plate',
# 'staff', 'note', 'shine'.


def icon_labels(size):
    s = float(size)
    grid = [[None] * size for _ in range(size)]

    def paint(label, test, threshold=0.5):
        for y in range(size):
            for x in range(size):
                if coverage(test, x, y) >= threshold:
                    grid[y][x] = label

    # Plate with a one-pixel dark rim.
    radius = 0.2 * s
    paint('edge', lambda px, py: inside_round_rect(px, py, 0, 0, s, s, radius))
    paint('plate', lambda px, py: inside_round_rect(
        px, py, 1, 1, s - 1, s - 1, radius - 1))

    # Staff lines on whole pixel rows: five, or four where five would not
    # leave the rim free.
    lines = 5 if size >= 24 else 4
    thickness = max(1, round(s / 24))
    left, right = round(0.12 * s), round(0.88 * s)
    spacing = max(3, round(0.115 * s))
    top = (size - (lines - 1) * spacing - thickness) // 2
    for k in range(lines):
        row = top + k * spacing
        for y in range(row, row + thickness):
            for x in range(left, right):
                if grid[y][x] == 'plate':
                    grid[y][x] = 'staff'

    # The note: a tilted head, a stem on its right and a flag.
    head_cx, head_cy = 0.40 * s, 0.68 * s
    head_rx, head_ry = 0.16 * s, 0.11 * s
    paint('note', lambda px, py: inside_ellipse(
        px, py, head_cx, head_cy, head_rx, head_ry, -25))
    stem_w = max(1, round(0.075 * s))
    stem_x1 = round(head_cx + 0.15 * s)
    stem_x0 = stem_x1 - stem_w
    stem_top = round(0.13 * s)
    for y in range(stem_top, round(head_cy)):
        for x in range(stem_x0, stem_x1):
            grid[y][x] = 'note'
    flag = flag_points(stem_x1 - 0.5, stem_top, s)
    paint('note', lambda px, py: inside_polygon(px, py, flag))

    # A small highlight on the head, only where there is room for it.
    if size >= 32:
        paint('shine', lambda px, py: inside_ellipse(
            px, py, head_cx - 0.05 * s, head_cy - 0.035 * s,
            0.05 * s, 0.025 * s, -25))
    return grid


VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
LABELS_4BPP = {None: 0, 'edge': 0, 'plate': 4, 'staff': 7,
               'note': 11, 'shine': 15}
LABELS_1BPP = {None: 0, 'edge': 0, 'plate': 1, 'staff': 0,
               'note': 0, 'shine': 1}


def lerp(c0, c1, t):
    return tuple(round(a + (b - a) * t) for a, b in zip(c0, c1))


# 256-colour table: black, a 96-step blue ramp for the plate, a 64-step gold
# ramp for the note, then the fixed colours; the rest stays black.
PLATE_TOP, PLATE_BOTTOM = (70, 110, 210), (12, 24, 84)
GOLD_TOP, GOLD_BOTTOM = (255, 226, 110), (214, 132, 10)
PLATE_BASE, PLATE_STEPS = 1, 96
GOLD_BASE, GOLD_STEPS = 97, 64
EDGE_INDEX, STAFF_INDEX, SHINE_INDEX = 161, 162, 163


def palette_256():
    pal = [(0, 0, 0)] * 256
    for i in range(PLATE_STEPS):
        pal[PLATE_BASE + i] = lerp(PLATE_TOP, PLATE_BOTTOM,
                                   i / (PLATE_STEPS - 1))
    for i in range(GOLD_STEPS):
        pal[GOLD_BASE + i] = lerp(GOLD_TOP, GOLD_BOTTOM, i / (GOLD_STEPS - 1))
    pal[EDGE_INDEX] = (6, 10, 40)
    pal[STAFF_INDEX] = (205, 215, 235)
    pal[SHINE_INDEX] = (255, 250, 225)
    return pal


def index_8bpp(label, x, y, size):
    t = (y + 0.5) / size
    if label is None:
        return 0
    if label == 'edge':
        return EDGE_INDEX
    if label == 'plate':
        # A diagonal light: brighter at the top left.
        t = min(1.0, max(0.0, 0.75 * t + 0.25 * (x + 0.5) / size))
        return PLATE_BASE + round(t * (PLATE_STEPS - 1))
    if label == 'staff':
        return STAFF_INDEX
    if label == 'note':
        return GOLD_BASE + round(t * (GOLD_STEPS - 1))
    return SHINE_INDEX


def row_bytes(bits_per_row):
    return (bits_per_row + 31) // 32 * 4


def pack_rows(values, width, bpp):
    """One bottom-up DIB row from a list of pixel indices."""
    out = bytearray(row_bytes(width * bpp))
    per_byte = 8 // bpp
    for x, v in enumerate(values):
        shift = 8 - bpp * (x % per_byte + 1)
        out[x // per_byte] |= v << shift
    return bytes(out)


def icon_image(size, bpp):
    """One icon image: BITMAPINFOHEADER, colour table, XOR bits, AND mask."""
    labels = icon_labels(size)
    if bpp == 4:
        palette = VGA16
        index = lambda lab, x, y: LABELS_4BPP[lab]
    elif bpp == 8:
        palette = palette_256()
        index = lambda lab, x, y: index_8bpp(lab, x, y, size)
    else:
        palette = [(0, 0, 0), (255, 255, 255)]
        index = lambda lab, x, y: LABELS_1BPP[lab]

    xor_rows, and_rows = [], []
    for y in reversed(range(size)):
        xor_rows.append(pack_rows(
            [index(labels[y][x], x, y) for x in range(size)], size, bpp))
        and_rows.append(pack_rows(
            [1 if labels[y][x] is None else 0 for x in range(size)], size, 1))
    xor_bits = b''.join(xor_rows)
    and_bits = b''.join(and_rows)
    header = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, bpp, 0,
                         len(xor_bits) + len(and_bits), 0, 0, 0, 0)
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in palette)
    return header + table + xor_bits + and_bits


ICON_IMAGES = [(32, 4), (16, 4), (48, 8), (32, 8), (32, 1)]


def make_icon():
    images = [(size, bpp, icon_image(size, bpp)) for size, bpp in ICON_IMAGES]
    head = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, blobs = [], []
    for size, bpp, data in images:
        colours = 1 << bpp if bpp < 8 else 0
        entries.append(struct.pack('<BBBBHHII', size, size, colours, 0, 1,
                                   bpp, len(data), offset))
        blobs.append(data)
        offset += len(data)
    return head + b''.join(entries) + b''.join(blobs)


# ----------------------------------------------------------------- picture

PIC_W, PIC_H = 70, 205


def blend(dst, src, alpha):
    return tuple(d + (s - d) * alpha for d, s in zip(dst, src))


def staff_centre(y):
    return 35 + 9 * math.sin(2 * math.pi * (y - 100) / 110)


def picture_pixels():
    sky_top, sky_bottom = (20, 34, 96), (24, 108, 140)
    gold, gold_dark = (250, 204, 72), (150, 92, 10)
    line = (225, 232, 245)
    pixels = []
    for y in range(PIC_H):
        row = []
        for x in range(PIC_W):
            t = (y + 0.5) / PIC_H
            c = lerp(sky_top, sky_bottom, t)
            # A soft diagonal band of light.
            d = ((x + 0.5) * 0.55 + (y + 0.5) * 0.3 - 60) / 18
            c = blend(c, (90, 150, 210), 0.18 * math.exp(-d * d))
            row.append(c)
        pixels.append(row)

    def draw(test, colour, alpha=1.0, box=None):
        x0, y0, x1, y1 = box or (0, 0, PIC_W, PIC_H)
        for y in range(max(0, y0), min(PIC_H, y1)):
            for x in range(max(0, x0), min(PIC_W, x1)):
                a = coverage(test, x, y) * alpha
                if a > 0:
                    pixels[y][x] = blend(pixels[y][x], colour, a)

    # Lower half: a staff ribbon that winds down the strip (its lines run
    # vertically), with note heads on it.
    spacing = 5.0
    for k in range(-2, 3):
        off = k * spacing
        draw(lambda px, py, off=off:
             py >= 100 and abs(px - staff_centre(py) - off) <= 0.6,
             line, 0.75, (0, 96, PIC_W, PIC_H))
    for py, k in [(112, -1), (131, 1), (150, 0), (168, -2), (186, 1.5)]:
        cx = staff_centre(py) + k * spacing
        draw(lambda px, qy, cx=cx, cy=py:
             inside_ellipse(px, qy, cx, cy, 3.2, 4.2, 25),
             gold, 1.0, (int(cx) - 6, py - 7, int(cx) + 7, py + 8))

    # Upper half: two beamed eighth notes.
    heads = [(20.0, 80.0), (47.0, 72.0)]
    stem_w, stem_h = 3.0, 52.0
    outline = 1.3

    def note_shape(px, py, grow):
        for hx, hy in heads:
            if inside_ellipse(px, py, hx, hy, 9.5 + grow, 6.5 + grow, -22):
                return True
            sx = hx + 8.0
            if sx - stem_w - grow <= px <= sx + grow and \
               hy - stem_h - grow <= py <= hy + grow:
                return True
        (ax, ay), (bx, by) = heads
        beam = [(ax + 8.0 - stem_w - grow, ay - stem_h - grow),
                (bx + 8.0 + grow, by - stem_h - grow),
                (bx + 8.0 + grow, by - stem_h + 8 + grow),
                (ax + 8.0 - stem_w - grow, ay - stem_h + 8 + grow)]
        return inside_polygon(px, py, beam)

    draw(lambda px, py: note_shape(px, py, outline), gold_dark, 1.0,
         (0, 10, PIC_W, 95))
    draw(lambda px, py: note_shape(px, py, 0.0), gold, 1.0,
         (0, 10, PIC_W, 95))
    # Highlights on the heads.
    for hx, hy in heads:
        draw(lambda px, py, hx=hx, hy=hy:
             inside_ellipse(px, py, hx - 3, hy - 2, 3.5, 1.6, -22),
             (255, 246, 210), 0.8, (int(hx) - 9, int(hy) - 7,
                                     int(hx) + 4, int(hy) + 3))

    return [[tuple(max(0, min(255, round(v))) for v in c) for c in row]
            for row in pixels]


def make_picture():
    pixels = picture_pixels()
    stride = row_bytes(PIC_W * 24)
    rows = []
    for y in reversed(range(PIC_H)):
        row = bytearray()
        for r, g, b in pixels[y]:
            row += bytes((b, g, r))
        row += b'\0' * (stride - len(row))
        rows.append(bytes(row))
    bits = b''.join(rows)
    info = struct.pack('<IiiHHIIiiII', 40, PIC_W, PIC_H, 1, 24, 0,
                       len(bits), 0, 0, 0, 0)
    head = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(bits), 0, 0,
                       14 + len(info))
    return head + info + bits


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else \
        os.path.dirname(os.path.abspath(__file__))
    for name, data in (('cantavoria.ico', make_icon()),
                       ('picture.bmp', make_picture())):
        with open(os.path.join(out_dir, name), 'wb') as f:
            f.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main())
