# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures of the table, the chooser, the double-up screen, the plates and the program icon."""
import math
import random
from functools import lru_cache

from PIL import Image, ImageChops, ImageDraw

import assets_draw

from assets_draw import (BLUE, BROWN, COND_BOLD, CYAN, DARK_RED, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, LIME,
                         NAVY, NIGHT, ORANGE, PURPLE, RED, SANS_BOLD, SERIF_BOLD, SERIF_BOLD_ITALIC, WHITE,
                         YELLOW, ball, blur, canvas, darken, ellipse_mask, emoji, fancy_text, fill, finish,
                         fit_font, fit_width, font, glow, hgrad, layer, lighten, mix, over, oval_plate, paste_centre, px,
                         rgrad, rrect_mask, s, sbox, shadow, sphere, text_mask, tint, vgrad)
import assets_cards
from assets_words import differs, word


# ------------------------------------------------------------------ plates

PLATE_BODIES = {
    "Draw": (28, 150, 60),
    "Change": (30, 110, 210),
    "Double": (215, 70, 20),
    "Take": (200, 150, 10),
    "Low": (35, 95, 220),
    "High": (210, 35, 45),
    "\u00bd": (130, 50, 190),
}


# The plates with a word: they share one size of letters, the size that fits
# the widest word of the language.
PLATE_WORDS = ("Draw", "Change", "Double", "Take", "Low", "High")


def plate_widest(lang, face=SANS_BOLD):
    f = font(face, 100)

    def width(text):
        left, _, right, _ = f.getbbox(text, anchor="mm")
        return right - left
    return max((word(lang, w) for w in PLATE_WORDS), key=width)


def plate_face(lang):
    """Bold, or the condensed bold where the language's widest word is wider
    than the English one (its letters then stay bigger)."""
    f = font(SANS_BOLD, 100)

    def width(text):
        left, _, right, _ = f.getbbox(text, anchor="mm")
        return right - left
    return COND_BOLD if width(plate_widest(lang)) > width(plate_widest("en")) else SANS_BOLD


def plate(key, lang="en"):
    if key not in PLATE_WORDS:  # a sign, not a word: sized as the English plates
        return oval_plate(160, 80, PLATE_BODIES[key], key, text_col=(255, 255, 255), widest="Change")
    face = plate_face(lang)
    return oval_plate(160, 80, PLATE_BODIES[key], word(lang, key), text_col=(255, 255, 255),
                      widest=plate_widest(lang, face), font_path=face)


def bottone():
    """The brown caption plate: no word, the slot caption is drawn over it."""
    return oval_plate(130, 50, BROWN, None, rim=(200, 140, 70))


# ------------------------------------------------------------------ clover

CLOVER_W, CLOVER_H = 185, 177
CLOVER_C = (92.5, 87.0)
LEAF_GREEN = (40, 170, 60)


def _leaf_mask(size, angle):
    """One heart-shaped leaf pointing away from the centre at angle (degrees, 0 = up)."""
    cx, cy = CLOVER_C
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    r = 22
    for sx in (-1, 1):
        d.ellipse(sbox(cx + sx * 17 - r, cy - 60 - r, cx + sx * 17 + r, cy - 60 + r), fill=255)
    d.polygon([(s(cx), s(cy - 4)), (s(cx - 37), s(cy - 54)), (s(cx), s(cy - 50)), (s(cx + 37), s(cy - 54))],
              fill=255)
    # the notch between the lobes
    d.polygon([(s(cx), s(cy - 66)), (s(cx - 5), s(cy - 86)), (s(cx + 5), s(cy - 86))], fill=0)
    return m.rotate(-angle, center=(s(cx), s(cy)), resample=Image.BICUBIC)


def clover_image():
    img = canvas(CLOVER_W, CLOVER_H, (0, 0, 0))
    size = img.size
    cx, cy = CLOVER_C
    over(img, rgrad(size, (s(cx), s(cy)), s(95), [(0, (20, 70, 25, 255)), (1, (0, 0, 0, 255))]))
    # stem
    stem = Image.new("L", size, 0)
    d = ImageDraw.Draw(stem)
    pts = [(cx + 4 + 40 * t + 12 * t * t, cy + 10 + 72 * t) for t in [i / 20 for i in range(21)]]
    d.line([(s(x), s(y)) for x, y in pts], fill=255, width=s(7), joint="curve")
    over(img, fill(stem, hgrad(size, [(0, (30, 110, 40)), (1, (20, 80, 30))])))
    leaves = Image.new("L", size, 0)
    for angle in (0, 90, 180, 270):
        leaves = ImageChops.lighter(leaves, _leaf_mask(size, angle))
    over(img, shadow(fill(leaves, (0, 0, 0)), (s(2), s(3)), s(3), 0.9))
    over(img, glow(fill(leaves, (0, 0, 0)), (60, 255, 90), s(5), 0.45))
    paint = rgrad(size, (s(cx - 10), s(cy - 14)), s(88),
                  [(0, (30, 120, 45)), (0.35, (50, 185, 70)), (0.75, (95, 220, 90)), (1, (60, 170, 60))])
    over(img, fill(leaves, paint))
    # darker rim and a lighter inner band on each leaf
    inner = blur(leaves, s(3)).point(lambda v: 255 if v > 200 else 0)
    rim = ImageChops.subtract(leaves, inner)
    over(img, fill(rim.point(lambda v: v * 7 // 10), (15, 90, 25)))
    # veins from the centre into each leaf, and the pale chevrons of a real clover
    d = ImageDraw.Draw(img)
    for k, angle in enumerate((0, 90, 180, 270)):
        a = math.radians(angle)
        ux, uy = math.sin(a), -math.cos(a)
        px_, py_ = math.cos(a), math.sin(a)
        x0, y0 = cx + ux * 6, cy + uy * 6
        x1, y1 = cx + ux * 66, cy + uy * 66
        d.line([(s(x0), s(y0)), (s(x1), s(y1))], fill=(150, 235, 140, 150), width=s(1.2))
        for t in (0.45, 0.62):
            bx, by = cx + ux * 75 * t, cy + uy * 75 * t
            for sg in (-1, 1):
                ex, ey = bx + ux * 9 + px_ * 14 * sg, by + uy * 9 + py_ * 14 * sg
                d.line([(s(bx), s(by)), (s(ex), s(ey))], fill=(170, 240, 150, 110), width=s(1.6))
    # glossy highlight on the upper left of each leaf
    hl = Image.new("L", size, 0)
    hd = ImageDraw.Draw(hl)
    for angle in (0, 90, 180, 270):
        a = math.radians(angle)
        ux, uy = math.sin(a), -math.cos(a)
        px_, py_ = math.cos(a), math.sin(a)
        hx, hy = cx + ux * 62 - px_ * 12, cy + uy * 62 - py_ * 12
        hd.ellipse(sbox(hx - 9, hy - 6, hx + 9, hy + 6), fill=120)
    hl = ImageChops.multiply(blur(hl, s(3)), leaves)
    over(img, fill(hl, (255, 255, 255)))
    return finish(img, CLOVER_W, CLOVER_H)


MARKS = [  # file, box (left, top, size), text, colours top..bottom, glow
    ("MagicAni1", (70, 12, 45), "\u00d72", [(255, 140, 130), (230, 20, 30), (140, 0, 10)], (255, 40, 40)),
    ("MagicAni2", (16, 64, 45), "\u00d74", [(255, 250, 140), (255, 200, 20), (240, 110, 0)], (255, 170, 0)),
    ("MagicAni3", (122, 64, 45), "\u00d78", [(170, 210, 255), (40, 110, 240), (10, 40, 160)], (60, 140, 255)),
    ("MagicAni4", (68, 112, 50), "\u00d716", [(180, 255, 170), (40, 210, 60), (0, 110, 30)], (60, 255, 80)),
]


def mark_frames(clover, box, text, stops, glow_col):
    """Four frames of a mark on its leaf: rest, then a pulse of light."""
    left, top, n = box
    base = clover.crop((px(left), px(top), px(left + n), px(top + n))).convert("RGBA")
    frames = []
    for k, level in enumerate((0.0, 0.6, 1.0, 0.55)):
        img = base.resize((s(n), s(n)), Image.LANCZOS)
        size = img.size
        c = s(n / 2)
        # a dark glassy badge under the figure
        r = n * 0.44
        badge = ellipse_mask(size, sbox(n / 2 - r, n / 2 - r, n / 2 + r, n / 2 + r))
        over(img, shadow(fill(badge, (0, 0, 0)), (0, s(1)), s(1.5), 0.8))
        if level:
            over(img, glow(fill(badge, (0, 0, 0)), lighten(glow_col, 0.3), s(1 + 2.5 * level), 0.6 + 1.2 * level))
        bpaint = rgrad(size, (c, c * 0.8), s(r * 1.1),
                       [(0, mix((20, 20, 30), glow_col, 0.15 + 0.35 * level)), (1, (5, 5, 10))])
        over(img, fill(badge, bpaint))
        ring = ImageChops.subtract(badge, ellipse_mask(size, sbox(n / 2 - r + 1.6, n / 2 - r + 1.6,
                                                                  n / 2 + r - 1.6, n / 2 + r - 1.6)))
        over(img, fill(ring, lighten(glow_col, 0.2 + 0.5 * level)))
        f = fit_font(COND_BOLD, text, s(n * 0.74), s(n * 0.46))
        col = [(0, lighten(stops[0], 0.5 * level)), (0.5, lighten(stops[1], 0.35 * level)), (1, stops[2])]
        fancy_text(img, (c, c + s(0.5)), text, f, col, outline=(255, 255, 255), outline_w=s(0.6),
                   glow_col=glow_col, glow_r=s(1.5 + 3 * level), glow_strength=0.8 + 1.4 * level)
        # sparkle on the brighter frames
        if level > 0.5:
            d = ImageDraw.Draw(img)
            sx, sy = s(n * (0.22 + 0.5 * (k % 2))), s(n * 0.22)
            ln = s(4 + 4 * level)
            d.line([(sx - ln, sy), (sx + ln, sy)], fill=(255, 255, 255, 230), width=s(0.7))
            d.line([(sx, sy - ln), (sx, sy + ln)], fill=(255, 255, 255, 230), width=s(0.7))
        frames.append(finish(img, n, n))
    return frames


# ------------------------------------------------------------------ icons

def icon_on_black(w, h, glyph, recolour=None, fill_frac=0.92, halo=None):
    img = canvas(w, h, (0, 0, 0))
    e = emoji(glyph, height=s(h * fill_frac))
    if e.width > s(w * fill_frac):
        e = emoji(glyph, width=s(w * fill_frac))
    if recolour:
        e = tint(e, *recolour)
    lay = layer(img)
    paste_centre(lay, e, img.width / 2, img.height / 2)
    if halo:
        over(img, glow(lay, halo, s(2), 0.7))
    over(img, lay)
    return finish(img, w, h)


def exit_icon():
    return icon_on_black(40, 40, "\u274C", halo=(255, 40, 40), fill_frac=0.86)


def rabbit_icon():
    return icon_on_black(29, 40, "\U0001F407", recolour=((10, 30, 110), (60, 130, 240), (200, 230, 255)),
                         halo=(60, 130, 255), fill_frac=0.95)


def question_icon():
    return icon_on_black(25, 25, "\u2753", recolour=((120, 70, 0), (250, 200, 20), (255, 250, 200)),
                         halo=(255, 200, 0), fill_frac=0.9)


def speaker_icon():
    return icon_on_black(25, 25, "\U0001F50A", recolour=((0, 70, 10), (40, 200, 60), (210, 255, 200)),
                         halo=(40, 220, 60), fill_frac=0.9)


# ------------------------------------------------------------------ table pictures

def paytable_panel():
    w, h = 185, 177
    img = canvas(w, h, (0, 0, 0))
    size = img.size
    m = rrect_mask(size, sbox(0, 0, w, h), s(12))
    over(img, fill(m, vgrad(size, [(0, (255, 236, 110)), (0.5, (250, 205, 25)), (1, (225, 160, 0))])))
    inner = rrect_mask(size, sbox(2, 2, w - 2, h - 2), s(10))
    edge = ImageChops.subtract(m, inner)
    over(img, fill(edge, (255, 250, 200)))
    return finish(img, w, h)


def dollar_row(img, xs, cy, colour, px):
    size = img.size
    f = font(SERIF_BOLD, s(px))
    for x in xs:
        m = text_mask(size, (s(x), s(cy)), "$", f)
        over(img, glow(fill(m, colour), colour, s(6), 1.6), glow(fill(m, colour), lighten(colour, 0.3), s(2), 1.2))
        fancy_text(img, (s(x), s(cy)), "$", f, [(0, lighten(colour, 0.6)), (0.5, colour), (1, darken(colour, 0.3))],
                   outline=darken(colour, 0.6), outline_w=s(0.8))


JACKPOT_W, JACKPOT_H = 690, 80


@lru_cache(maxsize=None)
def _jackpot_ground(out):
    """The banner without its word, once for every language (out: the output scale)."""
    w, h = JACKPOT_W, JACKPOT_H
    img = canvas(w, h, (0, 0, 0))
    size = img.size
    over(img, rgrad(size, (s(w / 2), s(h / 2)), s(260), [(0, (10, 20, 60, 255)), (1, (0, 0, 0, 255))], squash=0.2))
    dollar_row(img, [28, 78, 128], 41, (255, 30, 30), 54)
    dollar_row(img, [w - 128, w - 78, w - 28], 41, (40, 240, 60), 54)
    return img


def jackpot_banner(lang="en"):
    w, h = JACKPOT_W, JACKPOT_H
    img = _jackpot_ground(assets_draw.OUT).copy()
    text = word(lang, "JACKPOT !!!")
    f = fit_font(SANS_BOLD, text, s(400), s(52))
    fancy_text(img, (s(w / 2), s(h / 2 + 1)), text, f,
               [(0, (200, 230, 255)), (0.45, (60, 140, 255)), (0.55, (20, 70, 220)), (1, (60, 120, 255))],
               outline=(230, 240, 255), outline_w=s(1.2), glow_col=(40, 110, 255), glow_r=s(7), glow_strength=1.4)
    return finish(img, w, h)


def bet_coin(lang="en"):
    w, h = 50, 80
    img = canvas(w, h, (0, 0, 0))
    size = img.size
    cx, cy, r = w / 2, 27, 22
    lay = layer(img)
    m = ellipse_mask(size, sbox(cx - r, cy - r, cx + r, cy + r))
    over(lay, fill(m, rgrad(size, (s(cx - 6), s(cy - 8)), s(r * 1.4),
                            [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])))
    ri = r - 4
    mi = ellipse_mask(size, sbox(cx - ri, cy - ri, cx + ri, cy + ri))
    over(lay, fill(mi, rgrad(size, (s(cx + 5), s(cy + 6)), s(ri * 1.5),
                             [(0, (255, 225, 110)), (0.6, (225, 160, 30)), (1, (170, 105, 10))])))
    # milled edge
    d = ImageDraw.Draw(lay)
    for k in range(36):
        a = 2 * math.pi * k / 36
        x0, y0 = cx + math.cos(a) * (r - 0.8), cy + math.sin(a) * (r - 0.8)
        x1, y1 = cx + math.cos(a) * (r - 3.2), cy + math.sin(a) * (r - 3.2)
        d.line([(s(x0), s(y0)), (s(x1), s(y1))], fill=(140, 90, 10, 160), width=s(0.6))
    fancy_text(lay, (s(cx), s(cy + 1)), "$", font(SERIF_BOLD, s(30)),
               [(0, (255, 250, 210)), (1, (200, 130, 0))], outline=(110, 60, 0), outline_w=s(1))
    hl = ellipse_mask(size, sbox(cx - 13, cy - 18, cx + 6, cy - 8))
    over(lay, fill(blur(hl, s(2)).point(lambda v: v // 2), (255, 255, 255)))
    over(img, glow(lay, (255, 200, 40), s(3), 0.8), lay)
    fancy_text(img, (s(cx), s(65)), word(lang, "Bet"), fit_width(SANS_BOLD, word(lang, "Bet"), 17, w - 4, narrow=COND_BOLD),
               [(0, (255, 255, 255)), (1, (255, 210, 60))], outline=(90, 50, 0), outline_w=s(1),
               glow_col=(255, 180, 0), glow_r=s(2), glow_strength=0.9)
    return finish(img, w, h)


def title_text(img, cx, cy, px, text="Quintavo"):
    f = font(SERIF_BOLD_ITALIC, s(px))
    fancy_text(img, (s(cx), s(cy)), text, f,
               [(0, (255, 252, 220)), (0.35, (255, 215, 80)), (0.55, (215, 140, 10)), (0.8, (255, 200, 60)),
                (1, (170, 90, 0))],
               outline=(70, 20, 0), outline_w=s(px * 0.05), glow_col=(255, 170, 40), glow_r=s(px * 0.2),
               glow_strength=1.0, shadow_off=(s(px * 0.04), s(px * 0.07)))


def playing_card(rank, sign, colour, w=54, h=76):
    """A small white playing card (canvas pixels), for the title picture."""
    img = Image.new("RGBA", (s(w), s(h)), (0, 0, 0, 0))
    size = img.size
    m = rrect_mask(size, sbox(0.5, 0.5, w - 0.5, h - 0.5), s(6))
    over(img, fill(m, (120, 120, 130)))
    inner = rrect_mask(size, sbox(1.5, 1.5, w - 1.5, h - 1.5), s(5))
    over(img, fill(inner, vgrad(size, [(0, (255, 255, 255)), (1, (225, 225, 232))])))
    ink = colour
    d = ImageDraw.Draw(img)
    d.text((s(7.5), s(10)), rank, font=font(SANS_BOLD, s(12)), fill=ink + (255,), anchor="mm")
    d.text((s(7.5), s(21)), sign, font=font(SANS_BOLD, s(10)), fill=ink + (255,), anchor="mm")
    big = text_mask(size, (s(w / 2 + 3), s(h / 2 + 4)), sign, font(SANS_BOLD, s(34)))
    over(img, fill(big, vgrad(size, [(0, lighten(ink, 0.3)), (1, darken(ink, 0.2))])))
    return img


def logo():
    w, h = 313, 161
    img = canvas(w, h, (0, 0, 0))
    size = img.size
    over(img, rgrad(size, (s(w / 2), s(h * 0.62)), s(190),
                    [(0, (70, 25, 110, 255)), (0.55, (25, 12, 55, 255)), (1, (5, 4, 15, 255))], squash=0.6))
    rnd = random.Random(7)
    d = ImageDraw.Draw(img)
    for _ in range(70):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.uniform(0.3, 1.1)
        a = rnd.randint(90, 230)
        d.ellipse(sbox(x - r, y - r, x + r, y + r), fill=(255, 245, 220, a))
    # four fanned playing cards
    cards = [("A", "\u2665", (210, 20, 30)), ("K", "\u2666", (220, 150, 0)),
             ("Q", "\u2663", (20, 130, 50)), ("J", "\u2660", (230, 100, 0))]
    pivot = (w / 2, 178)
    for k, (rank, sign, colour) in enumerate(cards):
        angle = 27 - k * 18
        c = playing_card(rank, sign, colour)
        lay = layer(img)
        lay.alpha_composite(c, (s(pivot[0] - 27), s(pivot[1] - 130)))
        lay = lay.rotate(angle, center=(s(pivot[0]), s(pivot[1])), resample=Image.BICUBIC)
        over(img, shadow(lay, (s(2), s(2)), s(3), 0.7), lay)
    # four coloured balls in front
    for k, col in enumerate([RED, YELLOW, GREEN, ORANGE]):
        x = w / 2 + (k - 1.5) * 40
        y = 134 + (6 if k in (0, 3) else 0)
        b = sphere(s(36), col)
        lay = layer(img)
        paste_centre(lay, b, s(x), s(y))
        over(img, shadow(lay, (s(1), s(3)), s(3), 0.9), lay)
    title_text(img, w / 2, 44, 58)
    return finish(img, w, h)


# ------------------------------------------------------------------ chooser

def chooser_title():
    w, h = 300, 65
    img = canvas(w, h, (0, 0, 0))
    size = img.size
    over(img, rgrad(size, (s(w / 2), s(h / 2)), s(160), [(0, (60, 25, 90, 255)), (1, (0, 0, 0, 255))], squash=0.3))
    for k, col in enumerate([RED, YELLOW]):
        b = sphere(s(22), col)
        paste_centre(img, b, s(14 + k * 23), s(h / 2 + 2))
    for k, col in enumerate([GREEN, ORANGE]):
        b = sphere(s(22), col)
        paste_centre(img, b, s(w - 37 + k * 23), s(h / 2 + 2))
    title_text(img, w / 2, h / 2 - 2, 42)
    return finish(img, w, h)


def chooser_banner(lang="en"):
    w, h = 430, 50
    img = canvas(w, h, (0, 0, 0))
    size = img.size
    m = rrect_mask(size, sbox(3, 4, w - 3, h - 4), s(20))
    over(img, glow(fill(m, (0, 0, 0)), (120, 60, 255), s(4), 0.9))
    over(img, fill(m, vgrad(size, [(0, (70, 40, 150)), (0.5, (35, 15, 90)), (1, (15, 5, 45))])))
    ring = ImageChops.subtract(m, rrect_mask(size, sbox(5, 6, w - 5, h - 6), s(18)))
    over(img, fill(ring, hgrad(size, [(0, GOLD_DARK), (0.5, GOLD_LIGHT), (1, GOLD_DARK)])))
    text = word(lang, "Choose your Magic Number")
    f = fit_font(SANS_BOLD, text, s(340), s(24))
    fancy_text(img, (s(w / 2), s(h / 2)), text, f,
               [(0, (255, 255, 255)), (0.5, (255, 230, 120)), (1, (255, 170, 20))],
               outline=(40, 10, 60), outline_w=s(1), glow_col=(255, 200, 60), glow_r=s(3), glow_strength=0.7)
    for x in (22, w - 22):
        sp = emoji("\u2728", height=s(22))
        paste_centre(img, sp, s(x), s(h / 2))
    return finish(img, w, h)


NUMBER_COLOURS = {2: YELLOW, 3: RED, 4: BLUE, 5: GREEN, 6: PURPLE, 7: DARK_RED, 8: (235, 235, 240), 9: ORANGE}


def number_ball(n):
    w = 50
    img = Image.new("RGBA", (s(w), s(w)), (0, 0, 0, 0))
    size = img.size
    col = NUMBER_COLOURS[n]
    b = sphere(s(46), col)
    # dark ring, so the ball sits cleanly on black and on the clover
    ring = ellipse_mask(size, sbox(1, 1, w - 1, w - 1))
    over(img, fill(ring, (10, 10, 14)))
    paste_centre(img, b, s(w / 2), s(w / 2))
    cx, cy, dd = w / 2 - 1.5, w / 2 - 2, 25
    if n != 8:
        disc = ellipse_mask(size, sbox(cx - dd / 2, cy - dd / 2, cx + dd / 2, cy + dd / 2))
        over(img, fill(disc, rgrad(size, (s(cx - 4), s(cy - 4)), s(dd * 0.8),
                                   [(0, (255, 255, 255)), (0.7, (235, 235, 240)), (1, (170, 170, 180))])))
        ink = darken(col, 0.55) if n not in (2,) else (120, 80, 0)
    else:
        ink = (20, 20, 30)
    fancy_text(img, (s(cx), s(cy + 0.5)), str(n), font(SANS_BOLD, s(19)), [(0, lighten(ink, 0.2)), (1, ink)],
               bevel=False)
    hl = ellipse_mask(size, sbox(w / 2 - 15, w / 2 - 21, w / 2 + 5, w / 2 - 11))
    over(img, fill(blur(hl, s(1.5)).point(lambda v: v * 4 // 10), (255, 255, 255)))
    return finish(img, w, w)


# ------------------------------------------------------------------ double-up

def suit_strip():
    w, h = 680, 40
    img = canvas(w, h, (0, 0, 0))
    size = img.size
    suits = [("\u2665", RED), ("\u2666", YELLOW), ("\u2663", GREEN), ("\u2660", ORANGE)]
    step = w / 12
    for k in range(12):
        sign, col = suits[k % 4]
        x = step * (k + 0.5)
        f = font(SANS_BOLD, s(38))
        m = text_mask(size, (s(x), s(h / 2)), sign, f)
        over(img, glow(fill(m, col), col, s(5), 1.1))
        fancy_text(img, (s(x), s(h / 2)), sign, f, [(0, lighten(col, 0.55)), (0.5, col), (1, darken(col, 0.35))],
                   outline=darken(col, 0.6), outline_w=s(0.7))
    return finish(img, w, h)


def double_light(lang="en"):
    w, h = 300, 80
    img = canvas(w, h, (0, 0, 0))
    text = word(lang, "Low or High?")
    f = fit_font(SANS_BOLD, text, s(280), s(46))
    fancy_text(img, (s(w / 2), s(h / 2)), text, f,
               [(0, (255, 230, 150)), (0.45, (255, 150, 20)), (1, (220, 80, 0))],
               outline=(80, 25, 0), outline_w=s(1.2), glow_col=(255, 120, 0), glow_r=s(5), glow_strength=1.1)
    return finish(img, w, h)


def you_win_frames(lang="en"):
    w, h = 300, 80
    frames = []
    rnd = random.Random(11)
    stars = [(rnd.uniform(10, w - 10), rnd.uniform(6, h - 6), rnd.uniform(2, 5)) for _ in range(16)]
    for k, level in enumerate((0.3, 0.7, 1.0, 0.6)):
        img = canvas(w, h, (0, 0, 0))
        d = ImageDraw.Draw(img)
        for i, (x, y, r) in enumerate(stars):
            if (i + k) % 4 == 0:
                ln = r * 2.2
                d.line([(s(x - ln), s(y)), (s(x + ln), s(y))], fill=(255, 240, 160, 255), width=s(0.8))
                d.line([(s(x), s(y - ln)), (s(x), s(y + ln))], fill=(255, 240, 160, 255), width=s(0.8))
                d.ellipse(sbox(x - 1.2, y - 1.2, x + 1.2, y + 1.2), fill=(255, 255, 255, 255))
        text = word(lang, "YOU WIN")
        f = fit_font(SANS_BOLD, text, s(270), s(54))
        fancy_text(img, (s(w / 2), s(h / 2)), text, f,
                   [(0, lighten((255, 240, 60), 0.6 * level)), (0.5, (255, 220, 0)), (1, (230, 150, 0))],
                   outline=(110, 60, 0), outline_w=s(1.3), glow_col=(255, 210, 0), glow_r=s(3 + 6 * level),
                   glow_strength=0.6 + 1.0 * level)
        frames.append(finish(img, w, h))
    return frames


def you_lost_frames():
    w, h = 169, 145
    frames = []
    for k, level in enumerate((0.4, 1.0, 0.7)):
        img = canvas(w, h, (0, 0, 0))
        size = img.size
        over(img, rgrad(size, (s(w / 2), s(h / 2 + 6)), s(95),
                        [(0, (90 + int(60 * level), 30, 0, 255)), (1, (0, 0, 0, 255))]))
        p = emoji("\U0001F383", height=s(128 + 4 * (k % 2)))
        # the candle inside: brighten the carved face with each frame
        lay = layer(img)
        paste_centre(lay, p, s(w / 2), s(h / 2 + 2))
        over(img, glow(lay, (255, 120, 0), s(6), 0.5 + 0.6 * level), lay)
        face = rgrad(size, (s(w / 2), s(h / 2 + 14)), s(40),
                     [(0, (255, 230, 60, int(120 * level))), (1, (255, 120, 0, 0))])
        over(img, face)
        frames.append(finish(img, w, h))
    return frames


def jolly_win_frames():
    w, h = 100, 100
    frames = []
    for k, level in enumerate((0.35, 1.0)):
        img = canvas(w, h, (0, 0, 0))
        size = img.size
        over(img, rgrad(size, (s(w / 2), s(h / 2)), s(55),
                        [(0, (80 + int(80 * level), 40, 120, 255)), (1, (0, 0, 0, 255))]))
        d = ImageDraw.Draw(img)
        for i in range(12):
            a = 2 * math.pi * (i + 0.5 * k) / 12
            x1, y1 = w / 2 + math.cos(a) * 48, h / 2 + math.sin(a) * 48
            d.line([(s(w / 2), s(h / 2)), (s(x1), s(y1))], fill=(255, 220, 120, int(40 + 60 * level)), width=s(2))
        f = fit_font(SANS_BOLD, "x3", s(84), s(62))
        fancy_text(img, (s(w / 2), s(h / 2 + 2)), "x3", f,
                   [(0, (255, 255, 220)), (0.4, (255, 90, 220)), (1, (150, 20, 160))],
                   outline=(255, 255, 255), outline_w=s(1.2), glow_col=(255, 80, 255), glow_r=s(3 + 6 * level),
                   glow_strength=0.8 + 1.2 * level)
        frames.append(finish(img, w, h))
    return frames


# ------------------------------------------------------------------ program icon

def program_icon():
    w = 32
    img = Image.new("RGBA", (s(w), s(w)), (0, 0, 0, 0))
    size = img.size
    b = sphere(s(31), RED)
    paste_centre(img, b, s(16), s(16))
    disc = ellipse_mask(size, sbox(7.5, 6.5, 23.5, 22.5))
    over(img, fill(disc, rgrad(size, (s(13), s(11)), s(12), [(0, (255, 255, 255)), (1, (205, 205, 215))])))
    fancy_text(img, (s(15.5), s(14.5)), "Q", font(SANS_BOLD, s(13)), [(0, (200, 20, 30)), (1, (120, 0, 10))],
               bevel=False, anchor="mm")
    hl = ellipse_mask(size, sbox(6, 3, 17, 8))
    over(img, fill(blur(hl, s(1)).point(lambda v: v * 45 // 100), (255, 255, 255)))
    return finish(img, w, w)


# The pictures that hold words: name, how to draw it in a language, its words.
WORDED = {
    "store/TAKE.jpg": (lambda lang: plate("Take", lang), PLATE_WORDS),
    "table/Button2.jpg": (lambda lang: plate("Draw", lang), PLATE_WORDS),
    "table/Button7.jpg": (lambda lang: plate("Change", lang), PLATE_WORDS),
    "table/Button4.jpg": (lambda lang: plate("Double", lang), PLATE_WORDS),
    "doubleup/Image11.jpg": (lambda lang: plate("Low", lang), PLATE_WORDS),
    "doubleup/Image12.jpg": (lambda lang: plate("High", lang), PLATE_WORDS),
    "table/Button1.jpg": (bet_coin, ("Bet",)),
    "table/JACKIMG.jpg": (jackpot_banner, ("JACKPOT !!!",)),
    "chooser/Image13.jpg": (chooser_banner, ("Choose your Magic Number",)),
    "doubleup/DOUBLELIGHT.jpg": (double_light, ("Low or High?",)),
    "doubleup/YOUWIN.gif": (you_win_frames, ("YOU WIN",)),
}


def worded_pictures(lang):
    """The pictures whose words read otherwise in lang, drawn in lang."""
    return {rel: draw(lang) for rel, (draw, words) in WORDED.items() if differs(lang, words)}


def pictures():
    out = {}
    out["store/Bottone.jpg"] = bottone()
    out["store/TAKE.jpg"] = plate("Take")
    out["table/Button2.jpg"] = plate("Draw")
    out["table/Button7.jpg"] = plate("Change")
    out["table/Button4.jpg"] = plate("Double")
    out["table/Button1.jpg"] = bet_coin()
    out["table/LOGO.jpg"] = logo()
    out["table/Image29.jpg"] = paytable_panel()
    clover = clover_image()
    out["table/QUADRIFOGLIO.gif"] = [clover]
    for name, box, text, stops, gcol in MARKS:
        out["table/%s.gif" % name] = mark_frames(clover, box, text, stops, gcol)
    out["table/Image6.jpg"] = exit_icon()
    out["table/Image13.jpg"] = rabbit_icon()
    out["table/Image14.jpg"] = question_icon()
    out["table/Image15.jpg"] = speaker_icon()
    out["table/JACKIMG.jpg"] = jackpot_banner()
    out["chooser/Image1.jpg"] = chooser_title()
    out["chooser/Image13.jpg"] = chooser_banner()
    for n in range(2, 10):
        out["chooser/Image%d.gif" % n] = [number_ball(n)]
    out["doubleup/Image11.jpg"] = plate("Low")
    out["doubleup/Image12.jpg"] = plate("High")
    out["doubleup/Image13.jpg"] = plate("\u00bd")
    out["doubleup/Image14.jpg"] = suit_strip()
    out["doubleup/DOUBLELIGHT.jpg"] = double_light()
    out["doubleup/YOUWIN.gif"] = you_win_frames()
    out["doubleup/youlost.gif"] = you_lost_frames()
    out["doubleup/jollywin.gif"] = jolly_win_frames()
    out["app/icon.png"] = program_icon()
    return out
