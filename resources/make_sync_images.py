#!/usr/bin/env python3
"""Draws the four synchronisation images of the connect dialog (160 x 90, 24-bit BMP).

Each shows the calibrator on the left and the PC on the right:
  SYNC_RESET       both reset to defaults (a circular arrow on each)
  SYNC_CALIBRATOR  settings taken from the calibrator (arrow calibrator -> PC)
  SYNC_PC          settings sent from the PC (arrow PC -> calibrator)
  SYNC_NONE        no synchronisation (a broken link)

Standard library only. Run it from anywhere; it writes into images/ beside this script.
"""
import math
import os
import struct

W, H = 160, 90

BACKGROUND = (0xF4, 0xF4, 0xF4)
BODY = (0x3C, 0x3C, 0x3C)
DISPLAY = (0xA8, 0xE0, 0xA0)
SCREEN = (0x3A, 0x6E, 0xA5)
ARROW = (0x1F, 0x5F, 0xBF)
RESET = (0xD0, 0x70, 0x00)
LINK = (0x90, 0x90, 0x90)
CROSS = (0xD0, 0x20, 0x20)
# Default channel colours: U1 U2 U3 above I1 I2 I3.
TERMINALS = [(0x66, 0x00, 0x00), (0x4F, 0x75, 0x00), (0x00, 0x33, 0x99),
             (0xF2, 0x00, 0x00), (0x7B, 0xB7, 0x00), (0x06, 0x57, 0xFF)]


class Image:
    def __init__(self):
        self.px = [[BACKGROUND] * W for _ in range(H)]

    def dot(self, x, y, color):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = color

    def rect(self, x0, y0, x1, y1, color):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, color)

    def disc(self, cx, cy, r, color):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.dot(x, y, color)

    def line(self, x0, y0, x1, y1, width, color):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, color)

    def triangle(self, a, b, c, color):
        def side(p, q, r):
            return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
        xs, ys = [a[0], b[0], c[0]], [a[1], b[1], c[1]]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            for x in range(int(min(xs)), int(max(xs)) + 1):
                p = (x + 0.5, y + 0.5)
                d1, d2, d3 = side(a, b, p), side(b, c, p), side(c, a, p)
                if (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0):
                    self.dot(x, y, color)

    def bmp(self):
        row_size = W * 3  # 480, already a multiple of 4
        data = bytearray()
        for y in range(H - 1, -1, -1):  # bottom-up
            for r, g, b in self.px[y]:
                data += bytes((b, g, r))
        header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, W, H, 1, 24, 0, row_size * H, 2835, 2835, 0, 0)
        return header + info + bytes(data)


def calibrator(img):
    img.rect(6, 20, 62, 70, BODY)
    img.rect(12, 26, 40, 38, DISPLAY)
    for i, color in enumerate(TERMINALS):
        img.disc(18 + (i % 3) * 14, 50 + (i // 3) * 11, 3.5, color)


def pc(img):
    img.rect(100, 18, 154, 58, BODY)
    img.rect(104, 22, 150, 54, SCREEN)
    img.rect(123, 58, 131, 64, BODY)
    img.rect(112, 64, 142, 68, BODY)


def arrow(img, x_from, x_to, y, color):
    head = 10 if x_to > x_from else -10
    img.rect(min(x_from, x_to - head), y - 2, max(x_from, x_to - head), y + 1, color)
    img.triangle((x_to, y - 0.5), (x_to - head, y - 8), (x_to - head, y + 7), color)


def circular_arrow(img, cx, cy, r, color):
    # A clockwise arc open at the top, its head at the upper left end.
    start, sweep = -60, 300
    for i in range(0, sweep + 1, 2):
        a = math.radians(start + i)
        img.disc(cx + r * math.cos(a), cy + r * math.sin(a), 1.3, color)
    end = math.radians(start + sweep)
    ex, ey = cx + r * math.cos(end), cy + r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)  # direction of travel
    nx, ny = -ty, tx
    img.triangle((ex + tx * 5, ey + ty * 5), (ex - tx * 2 + nx * 4.5, ey - ty * 2 + ny * 4.5),
                 (ex - tx * 2 - nx * 4.5, ey - ty * 2 - ny * 4.5), color)


def draw(mode):
    img = Image()
    calibrator(img)
    pc(img)
    if mode == 'RESET':
        circular_arrow(img, 51, 32, 6, RESET)
        circular_arrow(img, 127, 38, 9, RESET)
    elif mode == 'CALIBRATOR':
        arrow(img, 66, 97, 44, ARROW)
    elif mode == 'PC':
        arrow(img, 97, 66, 44, ARROW)
    elif mode == 'NONE':
        for x in range(66, 97, 8):
            img.line(x, 44, min(x + 4, 96), 44, 3, LINK)
        img.line(75, 35, 89, 53, 3, CROSS)
        img.line(89, 35, 75, 53, 3, CROSS)
    return img


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'images')
    os.makedirs(out, exist_ok=True)
    for mode in ('RESET', 'CALIBRATOR', 'PC', 'NONE'):
        with open(os.path.join(out, 'SYNC_%s.bmp' % mode), 'wb') as f:
            f.write(draw(mode).bmp())


if __name__ == '__main__':
    main()
