#!/usr/bin/env python3
"""Draws the lamp and contamination pictures of the monitor and diagnostic pages.

Run from the source root: python3 tools/monitorpictures.py
Every picture is RGBA. The overlays of the window channels overlap their neighbours by a few
degrees, and each overlay has a colour of its own, so a picture tells which one lies on top.
"""
import math
import struct
import zlib


def write_png(path, width, height, pixels):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixels[y * width + x])

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def lamp(path, rgb):
    size = 32
    pixels = []
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - 16, y + 0.5 - 16
            d = math.hypot(dx, dy)
            if d > 15:
                pixels.append((0, 0, 0, 0))
                continue
            # Light from the upper left.
            shine = max(0.0, 1.0 - math.hypot(dx + 5, dy + 5) / 14.0)
            shade = 0.65 + 0.35 * (1.0 - d / 15.0)
            r, g, b = (min(255, int(c * shade + 255 * shine * 0.6)) for c in rgb)
            alpha = 255 if d < 14 else int(255 * (15 - d))
            pixels.append((r, g, b, alpha))
    write_png(path, size, size, pixels)


CENTER = (128.0, 150.0)
INNER, OUTER = 72.0, 100.0
FIRST, SPAN = 210.0, 240.0  # the window from 210 degrees clockwise over 240 degrees


def window_angle(x, y):
    """Degrees along the window from its start, or None outside the window ring."""
    dx, dy = x + 0.5 - CENTER[0], CENTER[1] - (y + 0.5)
    d = math.hypot(dx, dy)
    if d < INNER or d > OUTER:
        return None
    a = math.degrees(math.atan2(dy, dx)) % 360.0
    along = (FIRST - a) % 360.0
    return along if along <= SPAN else None


def body_pixel(x, y):
    cx, cy = CENTER
    if abs(x + 0.5 - cx) < 60 and cy + 10 < y + 0.5 < cy + 90:
        return (120, 120, 128, 255)
    if math.hypot(x + 0.5 - cx, y + 0.5 - cy) < INNER:
        return (150, 150, 158, 255)
    return None


def scanner_base(path):
    pixels = []
    for y in range(256):
        for x in range(256):
            body = body_pixel(x, y)
            if window_angle(x, y) is not None:
                pixels.append((40, 40, 48, 255))
            elif body:
                pixels.append(body)
            else:
                pixels.append((0, 0, 0, 0))
    write_png(path, 256, 256, pixels)


def channel_overlay(path, channel, rgb):
    start = (channel - 1) * SPAN / 8.0
    end = start + SPAN / 8.0 + 4.0
    pixels = []
    for y in range(256):
        for x in range(256):
            a = window_angle(x, y)
            pixels.append(rgb + (255,) if a is not None and start <= a < end else (0, 0, 0, 0))
    write_png(path, 256, 256, pixels)


def contamination(path, start, width):
    pixels = []
    for y in range(256):
        for x in range(256):
            a = window_angle(x, y)
            body = body_pixel(x, y)
            if a is not None:
                hit = start <= a <= start + width
                pixels.append((220, 30, 30, 255) if hit else (40, 40, 48, 255))
            elif body:
                pixels.append(body)
            else:
                pixels.append((0, 0, 0, 0))
    write_png(path, 256, 256, pixels)


if __name__ == '__main__':
    lamp('resources/monitor/lampRed.png', (220, 30, 30))
    lamp('resources/monitor/lampGreen.png', (30, 170, 40))
    lamp('resources/monitor/lampGray.png', (150, 150, 150))
    for degrees in (0, 30, 65, 100, 135, 170, 205, 240):
        contamination('resources/monitor/contami%d.png' % degrees, degrees * (SPAN - 35) / 240.0, 35)
    contamination('resources/monitor/contami_all.png', 0, SPAN)
    scanner_base('resources/diagnostic/contaminationSensor.png')
    for channel in range(1, 9):
        # One colour per overlay: the state sets the hue, the channel the low bits.
        channel_overlay('resources/diagnostic/ch%dNormal.png' % channel, channel, (240, 240, 232 + channel))
        channel_overlay('resources/diagnostic/ch%dWarning.png' % channel, channel, (250, 210, 10 + channel))
        channel_overlay('resources/diagnostic/ch%dError.png' % channel, channel, (220, 20, 10 + channel))
