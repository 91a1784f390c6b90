# SPDX-License-Identifier: GPL-3.0-or-later
"""Panel pictures (313x161) and the double-up characters (180x160)."""
import math
import random
from functools import lru_cache

from PIL import Image, ImageChops, ImageDraw, ImageOps

import assets_draw

from assets_draw import (GOLD, GOLD_DARK, GOLD_LIGHT, RED, SANS_BOLD, SERIF_BOLD, SERIF_BOLD_ITALIC, blur,
                         canvas, darken, ellipse_mask, emoji, fancy_text, fill, finish, fit_font, fit_width, font, glow,
                         hgrad, layer, lighten, mix, over, paste_centre, rgrad, rrect_mask, s, sbox, shadow,
                         sphere, text_mask, tint, vgrad)
import assets_jester
from assets_words import differs, word

PW, PH = 313, 161


def put_emoji(img, ch, cx, cy, height, halo=None, halo_r=4, shade=True, recolour=None, angle=0):
    e = emoji(ch, height=s(height))
    if recolour:
        e = tint(e, *recolour)
    if angle:
        e = e.rotate(angle, resample=Image.BICUBIC, expand=True)
    lay = layer(img)
    paste_centre(lay, e, s(cx), s(cy))
    if shade:
        over(img, shadow(lay, (s(1), s(2)), s(2.5), 0.7))
    if halo:
        over(img, glow(lay, halo, s(halo_r), 1.0))
    over(img, lay)


def stars(img, rnd, n, area, colour=(255, 250, 230)):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = area
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.uniform(0.3, 1.0)
        d.ellipse(sbox(x - r, y - r, x + r, y + r), fill=colour + (rnd.randint(100, 255),))


def sparkle(img, x, y, size, colour=(255, 255, 240), alpha=255):
    d = ImageDraw.Draw(img)
    for (dx, dy), ln in (((1, 0), size), ((0, 1), size), ((0.7, 0.7), size * 0.45), ((0.7, -0.7), size * 0.45)):
        d.line([(s(x - dx * ln), s(y - dy * ln)), (s(x + dx * ln), s(y + dy * ln))], fill=colour + (alpha,),
               width=s(0.7))
    d.ellipse(sbox(x - 1, y - 1, x + 1, y + 1), fill=colour + (alpha,))


def coin_pile(img, rnd, cx, base_y, width, height, n):
    """A heap of gold coins: many small shaded discs, stacked into a mound."""
    coins = []
    for _ in range(n):
        u = rnd.uniform(-1, 1)
        top = base_y - height * (1 - u * u) * rnd.uniform(0.0, 1.0)
        coins.append((cx + u * width / 2, top))
    coins.sort(key=lambda c: c[1])
    lay = layer(img)
    d = ImageDraw.Draw(lay)
    for x, y in coins:
        r = rnd.uniform(3.2, 4.6)
        d.ellipse(sbox(x - r, y - r * 0.55, x + r, y + r * 0.55 + 1), fill=(140, 85, 10, 255))
        d.ellipse(sbox(x - r, y - r * 0.55, x + r, y + r * 0.55), fill=mix(GOLD, GOLD_LIGHT, rnd.random() * 0.5) + (255,))
        d.ellipse(sbox(x - r * 0.6, y - r * 0.35, x + r * 0.6, y + r * 0.3), outline=(200, 130, 20, 255),
                  width=s(0.5))
    over(img, shadow(lay, (0, s(2)), s(3), 0.8), glow(lay, (255, 200, 60), s(5), 0.6), lay)


def chest(img, cx, base_y, w, rnd):
    """An open wooden treasure chest with gold glowing inside."""
    h = w * 0.5
    x0, x1 = cx - w / 2, cx + w / 2
    top = base_y - h
    lay = layer(img)
    d = ImageDraw.Draw(lay)
    wood, wood_dark = (140, 75, 30), (80, 40, 15)
    # lid, tipped back
    d.rounded_rectangle(sbox(x0 + w * 0.04, top - h * 0.95, x1 - w * 0.04, top - h * 0.05), radius=s(w * 0.12),
                        fill=wood_dark + (255,))
    d.rounded_rectangle(sbox(x0 + w * 0.1, top - h * 0.85, x1 - w * 0.1, top - h * 0.15), radius=s(w * 0.08),
                        fill=(60, 30, 10, 255))
    over(img, shadow(lay, (s(1), s(2)), s(2), 0.7), lay)
    # gold heaped in the opening
    over(img, rgrad(img.size, (s(cx), s(top)), s(w * 0.9), [(0, (255, 230, 120, 220)), (1, (255, 200, 60, 0))]))
    coin_pile(img, rnd, cx, top + h * 0.15, w * 0.9, h * 0.5, int(w * 0.8))
    body = layer(img)
    bd = ImageDraw.Draw(body)
    bd.rectangle(sbox(x0, top, x1, base_y), fill=wood + (255,))
    for k in range(1, 4):
        y = top + h * k / 4
        bd.line([(s(x0), s(y)), (s(x1), s(y))], fill=wood_dark + (255,), width=s(0.6))
    for bx in (x0 + w * 0.12, x1 - w * 0.12):
        bd.rectangle(sbox(bx - w * 0.05, top, bx + w * 0.05, base_y), fill=GOLD + (255,))
    bd.rectangle(sbox(x0, top, x1, top + h * 0.14), fill=GOLD + (255,))
    bd.rectangle(sbox(cx - w * 0.07, top + h * 0.25, cx + w * 0.07, top + h * 0.6), fill=GOLD_LIGHT + (255,))
    bd.ellipse(sbox(cx - w * 0.025, top + h * 0.36, cx + w * 0.025, top + h * 0.48), fill=(60, 30, 5, 255))
    shade = vgrad(img.size, [(0, (255, 255, 255, 40)), (1, (0, 0, 0, 90))])
    over(img, shadow(body, (s(1), s(2)), s(2), 0.7), body, fill(mask_of_layer(body), shade))


def mask_of_layer(lay):
    return lay.getchannel("A")


def frame_border(img, colour=GOLD):
    size = img.size
    outer = rrect_mask(size, (0, 0, size[0] - 1, size[1] - 1), s(6))
    inner = rrect_mask(size, sbox(2, 2, PW - 2, PH - 2), s(5))
    ring = ImageChops.subtract(outer, inner)
    over(img, fill(ring, hgrad(size, [(0, darken(colour, 0.4)), (0.5, lighten(colour, 0.5)),
                                      (1, darken(colour, 0.4))])))


def curtains(img):
    size = img.size
    for side in (0, 1):
        m = Image.new("L", size, 0)
        d = ImageDraw.Draw(m)
        pts = []
        for i in range(41):
            y = PH * i / 40
            bulge = 62 - 26 * (y / PH) ** 1.6
            x = bulge if side == 0 else PW - bulge
            pts.append((s(x), s(y)))
        if side == 0:
            d.polygon([(0, 0)] + pts + [(0, size[1])], fill=255)
        else:
            d.polygon([(size[0], 0)] + pts + [(size[0], size[1])], fill=255)
        folds = Image.new("RGBA", size)
        row = []
        for x in range(size[0]):
            v = 0.5 + 0.5 * math.sin(x / s(6.5) * math.pi)
            row.append(mix((90, 0, 10), (230, 40, 50), v ** 1.5) + (255,))
        r = Image.new("RGBA", (size[0], 1))
        r.putdata(row)
        folds = r.resize(size)
        over(img, shadow(fill(m, (0, 0, 0)), (s(4 if side == 0 else -4), 0), s(4), 0.8), fill(m, folds))
    # valance
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    d.rectangle((0, 0, size[0], s(14)), fill=255)
    for k in range(14):
        x = PW * (k + 0.5) / 14
        d.ellipse(sbox(x - 13, 6, x + 13, 22), fill=255)
    over(img, shadow(fill(m, (0, 0, 0)), (0, s(3)), s(3), 0.8))
    over(img, fill(m, vgrad(size, [(0, (120, 0, 15)), (0.08, (220, 40, 50)), (0.14, (110, 0, 15)), (1, (0, 0, 0))])))
    d = ImageDraw.Draw(img)
    d.line([(0, s(4)), (size[0], s(4))], fill=GOLD + (255,), width=s(1.5))


@lru_cache(maxsize=None)
def _stage_ground(out):
    """The stage without its words, once for every language (out: the output scale)."""
    img = canvas(PW, PH, (0, 0, 0))
    size = img.size
    over(img, vgrad(size, [(0, (30, 8, 30)), (0.7, (12, 4, 20)), (1, (5, 2, 8))]))
    # floor
    floor = Image.new("L", size, 0)
    ImageDraw.Draw(floor).rectangle(sbox(0, 122, PW, PH), fill=255)
    over(img, fill(floor, vgrad(size, [(0, (60, 30, 10)), (0.75, (90, 45, 15)), (1, (40, 20, 5))])))
    # spotlight cone and pool of light
    cone = Image.new("L", size, 0)
    ImageDraw.Draw(cone).polygon([(s(PW / 2 - 10), 0), (s(PW / 2 + 10), 0), (s(PW / 2 + 70), s(140)),
                                  (s(PW / 2 - 70), s(140))], fill=90)
    over(img, fill(blur(cone, s(6)), (255, 240, 190)))
    pool = ellipse_mask(size, sbox(PW / 2 - 80, 122, PW / 2 + 80, 148))
    over(img, fill(blur(pool, s(6)).point(lambda v: v * 6 // 10), (255, 235, 170)))
    # a wrapped prize waiting for the curtain
    put_emoji(img, "\U0001F381", PW / 2, 104, 44, halo=(255, 210, 90), halo_r=6)
    put_emoji(img, "\u2753", PW / 2 - 38, 70, 22, shade=False, recolour=((110, 60, 0), (250, 200, 20), (255, 250, 210)))
    put_emoji(img, "\u2753", PW / 2 + 40, 66, 22, shade=False, recolour=((110, 60, 0), (250, 200, 20), (255, 250, 210)),
              angle=-12)
    curtains(img)
    return img


def stage(lang="en"):
    img = _stage_ground(assets_draw.OUT).copy()
    title = word(lang, "Treasure Show")
    f = fit_font(SERIF_BOLD_ITALIC, title, s(190), s(26))
    fancy_text(img, (s(PW / 2), s(36)), title, f,
               [(0, (255, 252, 220)), (0.45, (255, 210, 70)), (1, (190, 110, 0))],
               outline=(60, 10, 0), outline_w=s(1.2), glow_col=(255, 170, 40), glow_r=s(4), shadow_off=(s(1), s(2)))
    line = "100  \u2022  300  \u2022  700  " + word(lang, "credits")
    # between the curtains, which reach 38 pixels in at the foot
    f2 = fit_width(SANS_BOLD, line, 10, PW - 2 * 44)
    fancy_text(img, (s(PW / 2), s(150)), line, f2,
               [(0, (255, 255, 255)), (1, (255, 220, 120))], outline=(0, 0, 0), outline_w=s(1), bevel=False)
    frame_border(img)
    return finish(img, PW, PH)


def island():
    """First reward: a little treasure on a sunny island."""
    img = canvas(PW, PH, (0, 0, 0))
    size = img.size
    over(img, vgrad(size, [(0, (40, 110, 210)), (0.45, (120, 190, 240)), (0.62, (255, 210, 150)), (1, (255, 170, 90))]))
    # sun with rays
    sun = rgrad(size, (s(235), s(42)), s(70), [(0, (255, 255, 220, 255)), (0.22, (255, 240, 150, 255)),
                                                 (0.3, (255, 220, 120, 120)), (1, (255, 200, 100, 0))])
    over(img, sun)
    # sea
    sea = Image.new("L", size, 0)
    ImageDraw.Draw(sea).rectangle(sbox(0, 92, PW, PH), fill=255)
    over(img, fill(sea, vgrad(size, [(0, (30, 140, 200)), (0.7, (20, 110, 180)), (1, (10, 60, 130))])))
    d = ImageDraw.Draw(img)
    rnd = random.Random(3)
    for _ in range(40):
        x, y = rnd.uniform(0, PW), rnd.uniform(96, PH)
        ln = rnd.uniform(4, 12)
        d.line([(s(x), s(y)), (s(x + ln), s(y))], fill=(200, 240, 255, 150), width=s(0.6))
    # glitter of the sun on the water
    for _ in range(25):
        x, y = rnd.gauss(235, 18), rnd.uniform(94, 120)
        d.line([(s(x - 3), s(y)), (s(x + 3), s(y))], fill=(255, 250, 200, 200), width=s(0.8))
    # sand island
    sand = ellipse_mask(size, sbox(40, 108, 220, 150))
    over(img, shadow(fill(sand, (0, 0, 0)), (0, s(2)), s(3), 0.4))
    over(img, fill(sand, vgrad(size, [(0, (255, 235, 170)), (0.75, (235, 200, 120)), (1, (200, 160, 90))])))
    put_emoji(img, "\U0001F334", 80, 78, 74)
    chest(img, 156, 132, 40, random.Random(4))
    coin_pile(img, random.Random(5), 190, 138, 28, 8, 14)
    put_emoji(img, "\U0001F41A", 112, 134, 12)
    for x, y, sz in ((150, 90, 6), (186, 112, 4), (130, 102, 3)):
        sparkle(img, x, y, sz)
    # a seagull or two
    for x, y in ((40, 30), (60, 22)):
        d.arc(sbox(x - 6, y - 2, x, y + 4), 200, 340, fill=(255, 255, 255, 230), width=s(1))
        d.arc(sbox(x, y - 2, x + 6, y + 4), 200, 340, fill=(255, 255, 255, 230), width=s(1))
    frame_border(img)
    return finish(img, PW, PH)


def cave():
    """Second reward: a cave of gold, gems and crowns."""
    img = canvas(PW, PH, (0, 0, 0))
    size = img.size
    over(img, rgrad(size, (s(PW / 2), s(100)), s(220),
                    [(0, (110, 70, 30, 255)), (0.5, (50, 30, 25, 255)), (1, (10, 6, 12, 255))], squash=0.6))
    # cave rock arch
    rock = Image.new("L", size, 255)
    ImageDraw.Draw(rock).ellipse(sbox(20, 10, PW - 20, 230), fill=0)
    rnd = random.Random(9)
    rd = ImageDraw.Draw(rock)
    for _ in range(40):
        a = rnd.uniform(math.pi, 2 * math.pi)
        x, y = PW / 2 + math.cos(a) * (PW / 2 - 20), 120 + math.sin(a) * 110
        r = rnd.uniform(6, 16)
        rd.ellipse(sbox(x - r, y - r, x + r, y + r), fill=255)
    over(img, fill(rock, rgrad(size, (s(PW / 2), s(60)), s(200), [(0, (90, 70, 60)), (1, (30, 20, 20))])))
    # stalactites
    sd = ImageDraw.Draw(img)
    for k in range(9):
        x = 50 + k * 27 + rnd.uniform(-6, 6)
        top = 18 + abs(x - PW / 2) * 0.25
        ln = rnd.uniform(10, 22)
        sd.polygon([(s(x - 5), s(top)), (s(x + 5), s(top)), (s(x), s(top + ln))], fill=(60, 45, 40, 255))
    # the treasure glow and heaps
    over(img, rgrad(size, (s(PW / 2), s(130)), s(130), [(0, (255, 200, 80, 170)), (1, (255, 160, 40, 0))], squash=0.5))
    coin_pile(img, random.Random(21), PW / 2 - 60, 150, 110, 34, 140)
    coin_pile(img, random.Random(22), PW / 2 + 62, 152, 100, 28, 120)
    chest(img, PW / 2, 140, 72, random.Random(24))
    put_emoji(img, "\U0001F451", PW / 2, 92, 34, halo=(255, 230, 120), halo_r=7)
    coin_pile(img, random.Random(23), PW / 2, 156, 150, 30, 150)
    for x, y, h in ((98, 124, 22), (226, 126, 20), (150, 134, 18), (60, 138, 16)):
        put_emoji(img, "\U0001F48E", x, y, h, halo=(150, 220, 255), halo_r=4)
    put_emoji(img, "\U0001F4B0", 262, 132, 28)
    put_emoji(img, "\U0001F4B0", 38, 134, 24)
    for x, y, sz in ((120, 100, 7), (196, 104, 6), (160, 70, 9), (82, 116, 4), (240, 112, 5)):
        sparkle(img, x, y, sz, (255, 250, 210))
    frame_border(img)
    return finish(img, PW, PH)


def palace():
    """Third reward: a palace of gold under fireworks."""
    img = canvas(PW, PH, (0, 0, 0))
    size = img.size
    over(img, vgrad(size, [(0, (8, 8, 40)), (0.55, (40, 20, 90)), (0.8, (150, 70, 90)), (1, (80, 40, 40))]))
    rnd = random.Random(17)
    stars(img, rnd, 90, (0, 0, PW, 90))
    # fireworks
    for cx, cy, r, col in ((60, 32, 26, (255, 90, 160)), (258, 30, 24, (120, 220, 255)), (200, 18, 16, (255, 230, 90)),
                           (110, 14, 14, (150, 255, 140))):
        lay = layer(img)
        d = ImageDraw.Draw(lay)
        for i in range(24):
            a = 2 * math.pi * i / 24 + rnd.uniform(-0.05, 0.05)
            rr = r * rnd.uniform(0.8, 1.0)
            x1, y1 = cx + math.cos(a) * rr, cy + math.sin(a) * rr
            x0, y0 = cx + math.cos(a) * rr * 0.35, cy + math.sin(a) * rr * 0.35
            d.line([(s(x0), s(y0)), (s(x1), s(y1))], fill=col + (230,), width=s(0.9))
            d.ellipse(sbox(x1 - 1.1, y1 - 1.1, x1 + 1.1, y1 + 1.1), fill=lighten(col, 0.6) + (255,))
        over(img, glow(lay, col, s(3), 1.2), lay)
    # palace, recoloured to gold, with a golden aura
    over(img, rgrad(size, (s(PW / 2), s(92)), s(120), [(0, (255, 210, 90, 200)), (1, (255, 170, 40, 0))], squash=0.7))
    put_emoji(img, "\U0001F3F0", PW / 2, 84, 96, halo=(255, 220, 120), halo_r=8,
              recolour=((90, 45, 0), (235, 170, 30), (255, 250, 200)))
    for x in (70, PW - 70):
        put_emoji(img, "\U0001F3F0", x, 102, 54, recolour=((80, 40, 0), (220, 150, 25), (255, 240, 180)),
                  halo=(255, 200, 80), halo_r=5)
    # golden ground and treasure
    ground = Image.new("L", size, 0)
    ImageDraw.Draw(ground).rectangle(sbox(0, 128, PW, PH), fill=255)
    over(img, fill(ground, vgrad(size, [(0, (200, 140, 30)), (1, (120, 70, 10))])))
    coin_pile(img, random.Random(31), 60, 158, 100, 26, 110)
    coin_pile(img, random.Random(32), PW - 60, 158, 100, 26, 110)
    put_emoji(img, "\U0001F451", PW / 2, 140, 28, halo=(255, 240, 160), halo_r=6)
    for x, y in ((112, 146), (201, 146)):
        put_emoji(img, "\U0001F48E", x, y, 16, halo=(170, 230, 255), halo_r=4)
    for _ in range(12):
        sparkle(img, rnd.uniform(30, PW - 30), rnd.uniform(50, 150), rnd.uniform(2.5, 6))
    frame_border(img)
    return finish(img, PW, PH)


def _text_width(path, lines, px):
    """The width of the widest line at px, in final pixels."""
    f = font(path, s(px))
    return max(f.getbbox(line, anchor="mm")[2] - f.getbbox(line, anchor="mm")[0] for line in lines) / assets_draw.SCALE


@lru_cache(maxsize=None)
def _lost_ground(out):
    """The jester on red, once for every language (out: the output scale)."""
    img = canvas(PW, PH, (0, 0, 0))
    size = img.size
    over(img, rgrad(size, (s(PW / 2), s(PH / 2)), s(200),
                    [(0, (90, 0, 10, 255)), (0.6, (30, 0, 5, 255)), (1, (0, 0, 0, 255))], squash=0.55))
    j = assets_jester.jester(s(124), "sad")
    lay = layer(img)
    paste_centre(lay, j, s(246), s(76))
    over(img, glow(lay, (255, 60, 40), s(6), 1.0), lay)
    return img


def lost_all(lang="en"):
    img = _lost_ground(assets_draw.OUT).copy()
    # Two lines left of the jester, one size for both, no wider than the English.
    lines = tuple(word(lang, "GAME OVER").split(" ", 1))
    f = fit_width(SANS_BOLD, lines, 50, _text_width(SANS_BOLD, ("GAME", "OVER"), 50))
    for text, y in zip(lines, (52, 112)):
        fancy_text(img, (s(110), s(y)), text, f,
                   [(0, (255, 210, 200)), (0.45, (240, 30, 30)), (1, (120, 0, 0))],
                   outline=(20, 0, 0), outline_w=s(1.6), glow_col=(255, 30, 20), glow_r=s(6), glow_strength=1.0,
                   shadow_off=(s(2), s(3)))
    frame_border(img, (160, 40, 40))
    return finish(img, PW, PH)


# ------------------------------------------------------------------ characters

CW, CH = 180, 160
SKIN = (250, 208, 168)
HAIR = (95, 52, 22)
SHIRT = (40, 110, 220)


def _body(img, skin, shirt, arms):
    size = img.size
    d = ImageDraw.Draw(img)
    # torso
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).rounded_rectangle(sbox(46, 118, 134, 190), radius=s(26), fill=255)
    over(img, fill(m, rgrad(size, (s(80), s(120)), s(70), [(0, lighten(shirt, 0.25)), (1, darken(shirt, 0.35))])))
    # stripe and collar
    st = Image.new("L", size, 0)
    ImageDraw.Draw(st).rectangle(sbox(40, 138, 140, 146), fill=255)
    over(img, fill(ImageChops.multiply(st, m), (255, 255, 255)))
    d.chord(sbox(74, 108, 106, 128), 0, 180, fill=darken(shirt, 0.45) + (255,))
    # neck
    d.rectangle(sbox(82, 104, 98, 120), fill=darken(skin, 0.12) + (255,))
    for kind, (x0, y0, x1, y1) in arms:
        _arm(img, kind, x0, y0, x1, y1, skin, shirt)


def _arm(img, kind, x0, y0, x1, y1, skin, shirt):
    size = img.size
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).line([(s(x0), s(y0)), (s(x1), s(y1))], fill=255, width=s(15), joint="curve")
    over(img, fill(m, darken(shirt, 0.1)))
    if kind == "none":
        return
    hand = ellipse_mask(size, sbox(x1 - 9, y1 - 9, x1 + 9, y1 + 9))
    over(img, shadow(fill(hand, (0, 0, 0)), (0, s(1)), s(1.5), 0.5))
    over(img, fill(hand, rgrad(size, (s(x1 - 3), s(y1 - 4)), s(13), [(0, lighten(skin, 0.3)), (1, darken(skin, 0.2))])))
    d = ImageDraw.Draw(img)
    if kind == "fist":
        for k in (-4, 0, 4):
            d.arc(sbox(x1 + k - 3, y1 - 6, x1 + k + 3, y1), 200, 340, fill=darken(skin, 0.35) + (255,), width=s(0.8))
    elif kind == "open":
        for k in (-5, -1.5, 2, 5.5):
            d.line([(s(x1 + k), s(y1 - 6)), (s(x1 + k * 1.4), s(y1 - 14))], fill=skin + (255,), width=s(3.2))


def _head(img, skin, cx=90, cy=64):
    size = img.size
    d = ImageDraw.Draw(img)
    for ex in (cx - 41, cx + 41):
        m = ellipse_mask(size, sbox(ex - 9, cy - 4, ex + 9, cy + 16))
        over(img, fill(m, darken(skin, 0.12)))
    m = ellipse_mask(size, sbox(cx - 42, cy - 40, cx + 42, cy + 44))
    over(img, shadow(fill(m, (0, 0, 0)), (s(2), s(3)), s(3), 0.6))
    over(img, fill(m, rgrad(size, (s(cx - 10), s(cy - 14)), s(62),
                            [(0, lighten(skin, 0.25)), (0.7, skin), (1, darken(skin, 0.25))])))
    # hair: a cap with spiky tufts and a fringe swept to the right
    hm = Image.new("L", size, 0)
    hd = ImageDraw.Draw(hm)
    hd.chord(sbox(cx - 45, cy - 46, cx + 45, cy + 24), 180, 360, fill=255)
    for k in range(7):
        x = cx - 36 + k * 12
        hd.polygon([(s(x - 9), s(cy - 24)), (s(x + 3), s(cy - 56 + abs(k - 3) * 4)), (s(x + 10), s(cy - 24))], fill=255)
    face_cut = Image.new("L", size, 0)
    fd = ImageDraw.Draw(face_cut)
    fd.ellipse(sbox(cx - 34, cy - 18, cx + 42, cy + 60), fill=255)
    hm = ImageChops.subtract(hm, face_cut)
    for k in range(5):
        x = cx - 26 + k * 14
        hd2 = ImageDraw.Draw(hm)
        hd2.polygon([(s(x - 6), s(cy - 24)), (s(x + 12), s(cy - 8 - k)), (s(x + 8), s(cy - 26))], fill=255)
    over(img, fill(hm, rgrad(size, (s(cx - 12), s(cy - 40)), s(60), [(0, lighten(HAIR, 0.35)), (1, darken(HAIR, 0.3))])))
    return cx, cy


def _eyes(img, cx, cy, kind, skin):
    d = ImageDraw.Draw(img)
    ink = (35, 20, 15, 255)
    for ex in (cx - 15, cx + 17):
        if kind == "wide":
            d.ellipse(sbox(ex - 10, cy - 12, ex + 10, cy + 12), fill=(255, 255, 255, 255), outline=ink, width=s(1))
            d.ellipse(sbox(ex + 1, cy - 4, ex + 6, cy + 3), fill=ink)
        elif kind == "happy":
            d.arc(sbox(ex - 9, cy - 6, ex + 9, cy + 8), 200, 340, fill=ink, width=s(2.6))
        elif kind == "angry":
            d.chord(sbox(ex - 9, cy - 8, ex + 9, cy + 9), 10, 170, fill=(255, 255, 255, 255), outline=ink, width=s(1))
            d.ellipse(sbox(ex + 1, cy - 1, ex + 7, cy + 6), fill=ink)
    if kind == "wide":
        for ex in (cx - 15, cx + 17):
            d.arc(sbox(ex - 11, cy - 26, ex + 11, cy - 12), 200, 340, fill=darken(HAIR, 0.2) + (255,), width=s(2.4))
    elif kind == "angry":
        d.line([(s(cx - 27), s(cy - 16)), (s(cx - 5), s(cy - 6))], fill=darken(HAIR, 0.3) + (255,), width=s(4))
        d.line([(s(cx + 5), s(cy - 6)), (s(cx + 29), s(cy - 16))], fill=darken(HAIR, 0.3) + (255,), width=s(4))
    # cheeks
    for ex in (cx - 24, cx + 28):
        m = ellipse_mask(img.size, sbox(ex - 7, cy + 12, ex + 7, cy + 19))
        over(img, fill(blur(m, s(2)).point(lambda v: v // 2), (255, 110, 110)))


def _background(img, stops, centre=(90, 70)):
    over(img, rgrad(img.size, (s(centre[0]), s(centre[1])), s(130), stops))


def character(mood):
    img = canvas(CW, CH, (0, 0, 0))
    size = img.size
    rnd = random.Random({"paura": 1, "vinci": 2, "perdi": 3}[mood])
    skin = SKIN
    if mood == "paura":
        _background(img, [(0, (60, 70, 150, 255)), (0.6, (20, 20, 60, 255)), (1, (0, 0, 0, 255))])
        d = ImageDraw.Draw(img)
        for k in range(5):
            r = 60 + k * 16
            d.arc(sbox(90 - r, 70 - r, 90 + r, 70 + r), 0, 360, fill=(120, 140, 255, 40), width=s(1))
        skin = mix(SKIN, (200, 215, 255), 0.25)
        _body(img, skin, SHIRT, [("none", (54, 130, 48, 92)), ("none", (126, 130, 134, 92))])
        cx, cy = _head(img, skin)
        _eyes(img, cx + 2, cy + 4, "wide", skin)
        d = ImageDraw.Draw(img)
        d.ellipse(sbox(cx - 6, cy + 24, cx + 10, cy + 40), fill=(90, 20, 30, 255), outline=(40, 10, 10, 255),
                  width=s(1))
        d.ellipse(sbox(cx - 2, cy + 33, cx + 6, cy + 39), fill=(230, 90, 100, 255))
        # hands on the cheeks
        for hx in (cx - 40, cx + 42):
            m = ellipse_mask(size, sbox(hx - 9, cy + 10, hx + 9, cy + 34))
            over(img, fill(m, rgrad(size, (s(hx - 2), s(cy + 16)), s(14), [(0, lighten(skin, 0.3)), (1, darken(skin, 0.2))])))
        # sweat drops and shivers
        for x, y in ((cx + 40, cy - 26), (cx - 44, cy - 18)):
            m = Image.new("L", size, 0)
            md = ImageDraw.Draw(m)
            md.ellipse(sbox(x - 4, y, x + 4, y + 8), fill=255)
            md.polygon([(s(x - 3.6), s(y + 3)), (s(x), s(y - 7)), (s(x + 3.6), s(y + 3))], fill=255)
            over(img, fill(m, vgrad(size, [(0, (220, 245, 255)), (1, (80, 170, 255))])))
        for side in (-1, 1):
            for k in range(3):
                x = 90 + side * (58 + k * 6)
                d.arc(sbox(x - 5, 40 + k * 8, x + 5, 60 + k * 8), 270 if side > 0 else 90, 90 if side > 0 else 270,
                      fill=(200, 210, 255, 200), width=s(1.2))
    elif mood == "vinci":
        _background(img, [(0, (255, 220, 90, 255)), (0.5, (200, 110, 20, 255)), (1, (40, 10, 0, 255))])
        lay = layer(img)
        d = ImageDraw.Draw(lay)
        for k in range(16):
            a = 2 * math.pi * k / 16
            d.polygon([(s(90), s(70)), (s(90 + 160 * math.cos(a - 0.09)), s(70 + 160 * math.sin(a - 0.09))),
                       (s(90 + 160 * math.cos(a + 0.09)), s(70 + 160 * math.sin(a + 0.09)))], fill=(255, 250, 200, 50))
        over(img, lay)
        cd = ImageDraw.Draw(img)
        for _ in range(46):
            x, y = rnd.uniform(5, CW - 5), rnd.uniform(5, CH - 20)
            if math.hypot(x - 90, y - 64) < 50 or (40 < x < 140 and y > 100):
                continue
            col = rnd.choice([(255, 60, 90), (60, 200, 255), (120, 255, 90), (255, 240, 80), (200, 100, 255)])
            w_, h_ = rnd.uniform(2, 4.5), rnd.uniform(1.2, 2.2)
            a = rnd.uniform(0, math.pi)
            pts = [(x + math.cos(a) * w_ - math.sin(a) * h_, y + math.sin(a) * w_ + math.cos(a) * h_),
                   (x - math.cos(a) * w_ - math.sin(a) * h_, y - math.sin(a) * w_ + math.cos(a) * h_),
                   (x - math.cos(a) * w_ + math.sin(a) * h_, y - math.sin(a) * w_ - math.cos(a) * h_),
                   (x + math.cos(a) * w_ + math.sin(a) * h_, y + math.sin(a) * w_ - math.cos(a) * h_)]
            cd.polygon([(s(px), s(py)) for px, py in pts], fill=col + (255,))
        _body(img, skin, SHIRT, [("fist", (54, 128, 32, 40)), ("fist", (126, 128, 150, 40))])
        cx, cy = _head(img, skin)
        _eyes(img, cx + 2, cy + 4, "happy", skin)
        d = ImageDraw.Draw(img)
        d.chord(sbox(cx - 16, cy + 12, cx + 22, cy + 42), 0, 180, fill=(110, 20, 30, 255), outline=(50, 10, 10, 255),
                width=s(1))
        d.chord(sbox(cx - 12, cy + 13, cx + 18, cy + 24), 0, 180, fill=(255, 255, 255, 255))
        d.ellipse(sbox(cx - 4, cy + 30, cx + 12, cy + 41), fill=(235, 95, 110, 255))
        for x, y, sz in ((20, 70, 7), (160, 80, 6), (40, 14, 5), (140, 12, 5)):
            sparkle(img, x, y, sz)
    else:
        _background(img, [(0, (200, 30, 20, 255)), (0.55, (90, 0, 0, 255)), (1, (10, 0, 0, 255))])
        lay = layer(img)
        d = ImageDraw.Draw(lay)
        for k in range(10):
            x = 8 + k * 18 + rnd.uniform(-4, 4)
            hgt = rnd.uniform(18, 40)
            d.polygon([(s(x - 10), s(CH)), (s(x), s(CH - hgt)), (s(x + 10), s(CH))], fill=(255, 120, 0, 120))
        over(img, blur(lay, s(2)))
        skin = mix(SKIN, (240, 90, 70), 0.35)
        _body(img, skin, SHIRT, [("fist", (54, 130, 24, 98)), ("fist", (126, 130, 156, 98))])
        d = ImageDraw.Draw(img)
        for fx, sg in ((24, -1), (156, 1)):
            for k in range(3):
                d.arc(sbox(fx - 14 - k * 3, 84 - k * 3, fx + 14 + k * 3, 112 + k * 3), 200 if sg < 0 else 300,
                      240 if sg < 0 else 340, fill=(255, 220, 180, 200), width=s(1))
        cx, cy = _head(img, skin)
        _eyes(img, cx + 2, cy + 4, "angry", skin)
        d = ImageDraw.Draw(img)
        d.rounded_rectangle(sbox(cx - 14, cy + 24, cx + 20, cy + 36), radius=s(3), fill=(255, 255, 255, 255),
                            outline=(60, 10, 10, 255), width=s(1.2))
        d.line([(s(cx - 14), s(cy + 30)), (s(cx + 20), s(cy + 30))], fill=(60, 10, 10, 255), width=s(1))
        for k in range(1, 5):
            x = cx - 14 + k * 6.8
            d.line([(s(x), s(cy + 24)), (s(x), s(cy + 36))], fill=(60, 10, 10, 255), width=s(0.8))
        put_emoji(img, "\U0001F4A2", cx + 36, cy - 34, 22, shade=False)
    return finish(img, CW, CH)


# The pictures that hold words: name, how to draw it in a language, its words.
WORDED = {
    "store/STAGE.jpg": (stage, ("Treasure Show", "credits")),
    "store/LOSTALL.jpg": (lost_all, ("GAME OVER",)),
}


def worded_pictures(lang):
    """The pictures whose words read otherwise in lang, drawn in lang."""
    return {rel: draw(lang) for rel, (draw, words) in WORDED.items() if differs(lang, words)}


def pictures():
    out = {}
    out["store/STAGE.jpg"] = stage()
    out["store/SEXY01.jpg"] = island()
    out["store/SEXY02.jpg"] = cave()
    out["store/SEXY03.jpg"] = palace()
    out["store/LOSTALL.jpg"] = lost_all()
    for mood in ("paura", "vinci", "perdi"):
        left = character(mood)
        out["store/%sleft.jpg" % mood] = left
        out["store/%sright.jpg" % mood] = ImageOps.mirror(left)
    return out
