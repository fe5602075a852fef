#!/usr/bin/env python3
"""Draws the application icon (a white cloud with an amber key on a blue tile) and writes it
beside this file for both programs: quorvel-pellamor.ico, in every size the Windows program and
Explorer ask for, and quorvel-pellamor-<size>.png, in the sizes of the hicolor theme that Linux
desktops look up for menus, docks and title bars.

The pictures are kept in the project, so the build needs neither Python nor an image tool; run
this again only to change the picture:  python3 packaging/icon/app_icon.py
"""

import math
import os
import struct
import zlib

ICO_SIZES = (16, 24, 32, 48, 256)
PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)
SUPERSAMPLING = 8

BLUE_TOP = (0x3D, 0x8E, 0xF0)
BLUE_BOTTOM = (0x17, 0x55, 0xBE)
CLOUD = (0xFF, 0xFF, 0xFF)
KEY = (0xF2, 0x99, 0x1D)


# Shapes on the unit square, y downward: each says whether a point lies inside it.

def rounded_square(x, y, inset, radius):
    lo, hi = inset, 1.0 - inset
    if not (lo <= x <= hi and lo <= y <= hi):
        return False
    cx = min(max(x, lo + radius), hi - radius)
    cy = min(max(y, lo + radius), hi - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def capsule(x, y, x0, x1, cy, r):
    px = min(max(x, x0), x1)
    return (x - px) ** 2 + (y - cy) ** 2 <= r * r


def cloud(x, y):
    return (circle(x, y, 0.33, 0.55, 0.16) or circle(x, y, 0.54, 0.43, 0.215)
            or circle(x, y, 0.73, 0.56, 0.14) or capsule(x, y, 0.27, 0.77, 0.645, 0.095))


def key(x, y, small):
    # A ring (solid when small, where a hole would not show) with a shaft and two teeth.
    ring_x, ring_y = 0.36, 0.62
    outer = 0.10 if small else 0.088
    ring = circle(x, y, ring_x, ring_y, outer) and (small or not circle(x, y, ring_x, ring_y, 0.04))
    half = 0.045 if small else 0.027
    shaft = 0.42 <= x <= 0.74 and ring_y - half <= y <= ring_y + half
    tooth_depth = 0.09 if small else 0.075
    teeth = ring_y <= y <= ring_y + half + tooth_depth and (
        (0.62 <= x <= 0.67) or (not small and 0.695 <= x <= 0.74))
    return ring or shaft or teeth


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def draw(size):
    """RGBA rows, top row first, as bytes."""
    small = size <= 24
    inset = 0.0 if size <= 32 else 0.03
    radius = 0.2
    rows = []
    n = SUPERSAMPLING
    for py in range(size):
        row = bytearray()
        for px in range(size):
            # Premultiplied sum over the subsamples, painted back to front.
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                y = (py + (sy + 0.5) / n) / size
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / size
                    if not rounded_square(x, y, inset, radius):
                        continue
                    colour = lerp(BLUE_TOP, BLUE_BOTTOM, y)
                    if cloud(x, y):
                        colour = KEY if key(x, y, small) else CLOUD
                    acc[0] += colour[0]
                    acc[1] += colour[1]
                    acc[2] += colour[2]
                    acc[3] += 1.0
            count = n * n
            alpha = acc[3] / count
            if acc[3]:
                rgb = [round(c / acc[3]) for c in acc[:3]]
            else:
                rgb = [0, 0, 0]
            row += bytes(rgb + [round(alpha * 255)])
        rows.append(bytes(row))
    return rows


def bmp_entry(size, rows):
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(rows):
        for i in range(0, len(row), 4):
            r, g, b, a = row[i:i + 4]
            pixels += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x in range(size):
            if row[x * 4 + 3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def png_entry(size, rows):
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b''.join(b'\x00' + row for row in rows)
    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def write_icon(path):
    images = []
    for size in ICO_SIZES:
        rows = draw(size)
        images.append((size, png_entry(size, rows) if size >= 256 else bmp_entry(size, rows)))
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        side = size % 256  # 0 stands for 256
        out += struct.pack('<BBBBHHII', side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b''.join(data for _, data in images)
    with open(path, 'wb') as f:
        f.write(out)


def write_pngs(out_dir):
    for size in PNG_SIZES:
        with open(os.path.join(out_dir, 'quorvel-pellamor-%d.png' % size), 'wb') as f:
            f.write(png_entry(size, draw(size)))


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    write_icon(os.path.join(here, 'quorvel-pellamor.ico'))
    write_pngs(here)
