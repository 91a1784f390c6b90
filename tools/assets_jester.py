# SPDX-License-Identifier: GPL-3.0-or-later
"""A drawn jester head (hat with bells, painted face, ruff), in three moods.

Drawn with vector shapes at any size, so it stays crisp on a card and in
the game-over picture alike.
"""
import math

from PIL import Image, ImageChops, ImageDraw

from assets_draw import (GOLD, GOLD_DARK, GOLD_LIGHT, blur, darken, ellipse_mask, fill, lighten, over, rgrad,
                         shadow, sphere, vgrad)

HAT = [(225, 35, 45), (250, 195, 20), (40, 110, 230)]  # left, middle, right
RUFF = [(225, 35, 45), (250, 195, 20), (40, 110, 230), (40, 170, 70)]


def _bezier(p0, p1, p2, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1])


def _horn(p0, p1, p2, w0, w1, steps=28):
    """A tapering horn along a quadratic curve, as a polygon."""
    left, right = [], []
    for i in range(steps + 1):
        t = i / steps
        x, y = _bezier(p0, p1, p2, t)
        x2, y2 = _bezier(p0, p1, p2, min(1, t + 0.01))
        x1, y1 = _bezier(p0, p1, p2, max(0, t - 0.01))
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n, dx / n
        w = (w0 + (w1 - w0) * t ** 0.8) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


def jester(size, mood="happy"):
    """An RGBA jester head of size x size pixels; mood: happy, evil or sad."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    u = size / 100.0

    def P(x, y):
        return (x * u, y * u)

    def box(x0, y0, x1, y1):
        return (x0 * u, y0 * u, x1 * u, y1 * u)

    full = img.size
    # ruff: alternating coloured points below the face
    ruff = Image.new("RGBA", full, (0, 0, 0, 0))
    rd = ImageDraw.Draw(ruff)
    pts = 9
    for k in range(pts):
        a0 = math.pi * (0.05 + 0.9 * k / pts)
        a1 = math.pi * (0.05 + 0.9 * (k + 1) / pts)
        am = (a0 + a1) / 2
        cx, cy = 50, 72
        col = RUFF[k % len(RUFF)]
        tip = (cx + math.cos(am) * 36, cy + math.sin(am) * 22)
        poly = [P(cx + math.cos(a0) * 14, cy + math.sin(a0) * 8), P(*tip), P(cx + math.cos(a1) * 14, cy + math.sin(a1) * 8)]
        rd.polygon(poly, fill=col + (255,))
        rd.line(poly, fill=darken(col, 0.45) + (255,), width=max(1, int(0.8 * u)))
    over(img, shadow(ruff, (0, int(1.5 * u)), int(2 * u), 0.6), ruff)
    for k in range(pts):
        am = math.pi * (0.05 + 0.9 * (k + 0.5) / pts)
        tip = (50 + math.cos(am) * 36, 72 + math.sin(am) * 22)
        b = sphere(max(4, int(7 * u)), GOLD)
        img.alpha_composite(b, (int(tip[0] * u - b.width / 2), int(tip[1] * u - b.height / 2)))

    # hat horns, drawn behind the face
    horns = [
        (HAT[0], (38, 34), (6, 24), (7, 52), 24, 5),
        (HAT[2], (62, 34), (94, 24), (93, 52), 24, 5),
        (HAT[1], (50, 32), (43, 12), (55, 7), 24, 5),
    ]
    tips = []
    for col, p0, p1, p2, w0, w1 in horns:
        m = Image.new("L", full, 0)
        ImageDraw.Draw(m).polygon([P(x, y) for x, y in _horn(p0, p1, p2, w0, w1)], fill=255)
        paint = rgrad(full, P(p1[0], p1[1] + 6), 34 * u, [(0, lighten(col, 0.35)), (0.6, col), (1, darken(col, 0.4))])
        over(img, shadow(fill(m, (0, 0, 0)), (int(u), int(1.5 * u)), int(1.5 * u), 0.6), fill(m, paint))
        edge = ImageChops.subtract(m, blur(m, max(1, int(1.2 * u))).point(lambda v: 255 if v > 250 else 0))
        over(img, fill(edge.point(lambda v: v * 6 // 10), darken(col, 0.55)))
        tips.append(p2)
    for tx, ty in tips:
        b = sphere(max(5, int(13 * u)), GOLD)
        img.alpha_composite(b, (int(tx * u - b.width / 2), int(ty * u - b.height / 2)))

    # face
    skin = (250, 244, 236) if mood != "evil" else (236, 226, 245)
    face = ellipse_mask(full, box(29, 32, 71, 78))
    over(img, shadow(fill(face, (0, 0, 0)), (int(u), int(1.5 * u)), int(2 * u), 0.5))
    over(img, fill(face, rgrad(full, P(44, 46), 34 * u, [(0, (255, 255, 255)), (0.6, skin), (1, darken(skin, 0.2))])))
    # hat band over the forehead
    band = Image.new("L", full, 0)
    ImageDraw.Draw(band).chord(box(27, 26, 73, 50), 180, 360, fill=255)
    band = ImageChops.subtract(band, ellipse_mask(full, box(29, 37, 71, 80)))
    over(img, fill(band, vgrad(full, [(0, GOLD_LIGHT), (0.35, GOLD), (0.45, GOLD_DARK), (1, GOLD)])))
    d = ImageDraw.Draw(img)
    lw = max(1, int(1.6 * u))
    ink = (40, 20, 50, 255)
    # cheeks
    for cx in (37, 63):
        m = ellipse_mask(full, box(cx - 6, 58, cx + 6, 66))
        over(img, fill(blur(m, max(1, int(1.5 * u))).point(lambda v: v * 55 // 100), (255, 90, 110)))
    if mood == "happy":
        for cx in (41, 59):
            d.arc(box(cx - 5, 46, cx + 5, 55), 195, 345, fill=ink, width=int(lw * 1.3))
            # harlequin diamond under the eye
            d.polygon([P(cx, 55), P(cx - 2, 58.5), P(cx, 62), P(cx + 2, 58.5)], fill=(60, 120, 230, 255))
        d.chord(box(39, 57, 61, 73), 0, 180, fill=(150, 20, 40, 255), outline=ink, width=lw)
        d.chord(box(42, 58, 58, 64), 0, 180, fill=(255, 255, 255, 255))
        d.ellipse(box(45, 66, 55, 72.5), fill=(240, 100, 120, 255))
    elif mood == "evil":
        for cx, sgn in ((41, 1), (59, -1)):
            d.chord(box(cx - 6, 46, cx + 6, 56), 0, 180, fill=(255, 255, 255, 255), outline=ink, width=lw)
            d.ellipse(box(cx - 2.2, 50, cx + 2.2, 55), fill=(200, 0, 20, 255))
            d.line([P(cx - 7 * sgn, 42), P(cx + 6 * sgn, 48)], fill=ink, width=int(lw * 1.6))
        # a wide toothy grin from cheek to cheek
        d.chord(box(33, 54, 67, 74), 0, 180, fill=(70, 0, 20, 255), outline=ink, width=lw)
        d.chord(box(35, 55, 65, 66), 0, 180, fill=(255, 255, 250, 255))
        for k in range(1, 8):
            x = 35 + k * 30 / 8
            d.line([P(x, 62.5), P(x, 66.5)], fill=(120, 100, 110, 255), width=max(1, int(0.7 * u)))
        d.line([P(33.5, 61), P(30.5, 57.5)], fill=ink, width=lw)
        d.line([P(66.5, 61), P(69.5, 57.5)], fill=ink, width=lw)
    else:  # sad
        for cx in (41, 59):
            d.ellipse(box(cx - 3.5, 47, cx + 3.5, 55), fill=ink)
            d.ellipse(box(cx - 2, 48, cx, 50.5), fill=(255, 255, 255, 255))
            d.line([P(cx - 5, 44 + (2 if cx < 50 else -1)), P(cx + 5, 44 + (-1 if cx < 50 else 2))], fill=ink,
                   width=lw)
        d.arc(box(40, 63, 60, 76), 200, 340, fill=ink, width=int(lw * 1.4))
        tear = Image.new("L", full, 0)
        td = ImageDraw.Draw(tear)
        td.ellipse(box(61, 58, 66, 64), fill=255)
        td.polygon([P(61.2, 60), P(63.5, 54), P(65.8, 60)], fill=255)
        over(img, fill(tear, vgrad(full, [(0, (220, 245, 255)), (1, (70, 160, 255))])))
    # nose: a little red ball
    b = sphere(max(4, int(8 * u)), (230, 30, 40))
    img.alpha_composite(b, (int(50 * u - b.width / 2), int(57 * u - b.height / 2)))
    return img
