#!/usr/bin/env python3
"""Draws the program's icon: a sawtooth over a deep blue rounded square, at 16, 32
and 48 pixels, into korvalzyn.ico (32-bit BMP entries). Run it to remake the icon."""
import struct


def pixel(size, x, y):
    # Rounded square background.
    r = size * 0.2
    cx = min(max(x + 0.5, r), size - r)
    cy = min(max(y + 0.5, r), size - r)
    if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 > r * r:
        return (0, 0, 0, 0)
    # Three teeth of a sawtooth across the middle, drawn 1/10 of the size thick.
    u = (x + 0.5) / size
    v = (y + 0.5) / size
    period = 1.0 / 3.0
    phase = ((u - 0.08) % period) / period
    wave = 0.72 - 0.44 * phase
    thick = 0.06
    on_ramp = abs(v - wave) < thick and 0.08 <= u <= 0.92
    on_edge = (phase < 0.08 or phase > 0.96) and 0.28 <= v <= 0.72 and 0.1 <= u <= 0.9
    if on_ramp or on_edge:
        return (255, 255, 255, 255)
    shade = int(118 + 40 * (1 - v))
    return (12, 37, shade, 255)


def entry(size):
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up
        row = b""
        for x in range(size):
            r, g, b, a = pixel(size, x, y)
            row += bytes((b, g, r, a))
        rows.append(row)
    mask_row = b"\0" * (((size + 31) // 32) * 4)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + b"".join(rows) + mask_row * size


def main():
    sizes = [16, 32, 48]
    images = [entry(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, img in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    with open("korvalzyn.ico", "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    main()
