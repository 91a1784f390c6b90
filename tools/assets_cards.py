# SPDX-License-Identifier: GPL-3.0-or-later
"""Card pictures of the picture store: 52 suit balls, the jolly, the bad jolly, the back."""
from functools import lru_cache

from PIL import Image, ImageChops, ImageDraw

import assets_draw
import assets_jester
from assets_draw import (COND_BOLD, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, NAVY, NIGHT, ORANGE, PURPLE, RED,
                         SANS_BOLD, WHITE, YELLOW, canvas, darken, ellipse_mask, emoji_raw, fancy_text, fill,
                         finish, fit_font, font, glow, lighten, mix, over, paste_centre, rgrad, rrect_mask, s,
                         sbox, shadow, sphere, text_mask, vgrad, blur)
from assets_words import differs, word

W, H = 130, 140

SUITS = [  # card numbers 1..13, 14..26, 27..39, 40..52
    ("hearts", "\u2665", RED),
    ("diamonds", "\u2666", YELLOW),
    ("clubs", "\u2663", GREEN),
    ("spades", "\u2660", ORANGE),
]
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]

BALL_D = 100
BALL_CY = 72


def card_base(accent, back=False):
    """The dark rounded card with a metal edge and a halo in the accent colour."""
    img = canvas(W, H, (0, 0, 0))
    size = img.size
    outer = sbox(1, 1, W - 1, H - 1)
    edge = vgrad(size, [(0, GOLD_LIGHT), (0.3, GOLD), (0.7, GOLD_DARK), (1, GOLD)])
    over(img, fill(rrect_mask(size, outer, s(11)), edge))
    inner = sbox(3.5, 3.5, W - 3.5, H - 3.5)
    face = vgrad(size, [(0, (38, 44, 86)), (0.55, NAVY), (1, NIGHT)])
    over(img, fill(rrect_mask(size, inner, s(9)), face))
    if back:
        # a fine diamond lattice for the face-down card
        lat = Image.new("L", size, 0)
        d = ImageDraw.Draw(lat)
        step = s(10)
        for k in range(-size[1], size[0] + size[1], step):
            d.line([(k, 0), (k + size[1], size[1])], fill=38, width=s(0.6))
            d.line([(k, 0), (k - size[1], size[1])], fill=38, width=s(0.6))
        lat = ImageChops.multiply(lat, rrect_mask(size, sbox(6, 6, W - 6, H - 6), s(7)))
        over(img, fill(lat, lighten(accent, 0.3)))
    halo = rgrad(size, (s(W / 2), s(BALL_CY)), s(66),
                 [(0, accent + (150,)), (0.7, accent + (40,)), (1, accent + (0,))])
    over(img, fill(rrect_mask(size, inner, s(9)), halo))
    # glass sheen on the upper part of the card
    sheen = rrect_mask(size, sbox(5, 5, W - 5, H * 0.45), s(8))
    sheen = ImageChops.multiply(sheen, vgrad(size, [(0, (0, 0, 0, 40)), (0.45, (0, 0, 0, 0)), (1, (0, 0, 0, 0))]).getchannel("A"))
    over(img, fill(sheen, (255, 255, 255)))
    return img


def put_ball(img, colour, d=BALL_D, cy=BALL_CY):
    b = sphere(s(d), colour)
    lay = Image.new("RGBA", img.size, (0, 0, 0, 0))
    paste_centre(lay, b, s(W / 2), s(cy))
    over(img, shadow(lay, (s(1.5), s(3)), s(3), 0.8), lay)


def suit_sign(img, sign, colour, cx, cy, px, rotate=False):
    size = img.size
    m = text_mask(size, (s(cx), s(cy)), sign, font(SANS_BOLD, s(px)))
    if rotate:
        m = m.rotate(180, center=(s(cx), s(cy)))
    over(img, fill(m, (0, 0, 0)) if False else glow(fill(m, colour), colour, s(2.5), 0.8))
    grad = vgrad(size, [(0, lighten(colour, 0.45)), (1, darken(colour, 0.15))])
    over(img, fill(m, grad))


def number_card(n):
    suit_name, sign, colour = SUITS[(n - 1) // 13]
    rank = RANKS[(n - 1) % 13]
    img = card_base(colour)
    size = img.size
    put_ball(img, colour)
    # white inlay on the ball, like a pool ball, shaded with the ball
    disc_d = BALL_D * 0.56
    cx, cy = W / 2 - 3, BALL_CY - 4
    disc = ellipse_mask(size, sbox(cx - disc_d / 2, cy - disc_d / 2, cx + disc_d / 2, cy + disc_d / 2 * 0.96))
    paint = rgrad(size, (s(cx - 6), s(cy - 8)), s(disc_d * 0.75),
                  [(0, (255, 255, 255)), (0.6, (236, 236, 240)), (1, (170, 170, 182))])
    over(img, shadow(fill(disc, (0, 0, 0)), (0, s(0.8)), s(1), 0.5), fill(disc, paint))
    ink = darken(colour, 0.55) if colour != YELLOW else (120, 80, 0)
    fpath = COND_BOLD if len(rank) > 1 else SANS_BOLD
    f = fit_font(fpath, rank, s(disc_d * 0.74), s(disc_d * 0.52))
    fancy_text(img, (s(cx), s(cy - 3)), rank, f, [(0, lighten(ink, 0.15)), (1, darken(ink, 0.2))], bevel=False)
    # a small suit sign under the rank, on the inlay
    sm = text_mask(size, (s(cx), s(cy + disc_d * 0.30)), sign, font(SANS_BOLD, s(11)))
    over(img, fill(sm, colour))
    # the sign at the top left, and turned at the bottom right
    suit_sign(img, sign, colour, 15, 16, 19)
    suit_sign(img, sign, colour, W - 15, H - 15, 19, rotate=True)
    # glossy highlight on top of everything on the ball
    hl = ellipse_mask(size, sbox(W / 2 - 30, BALL_CY - 47, W / 2 + 14, BALL_CY - 24))
    hl = blur(hl, s(2.5)).point(lambda v: v * 45 // 100)
    over(img, fill(hl, (255, 255, 255)))
    return finish(img, W, H)


def sign_board(img, cx, cy, w, h, text, board, ink, tilt=0, ink_top=None):
    """A tilted board with a word; ink_top (final pixels, if given) is the
    highest the letters may reach, so that an accent stays clear of the hands
    on the board's edge."""
    size = img.size
    lay = Image.new("RGBA", size, (0, 0, 0, 0))
    box = sbox(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2)
    m = rrect_mask(size, box, s(4))
    over(lay, fill(m, vgrad(size, [(0, lighten(board, 0.35)), (1, darken(board, 0.25))])))
    inner = rrect_mask(size, sbox(cx - w / 2 + 2, cy - h / 2 + 2, cx + w / 2 - 2, cy + h / 2 - 2), s(3))
    edge = ImageChops.subtract(m, inner)
    over(lay, fill(edge, darken(board, 0.5)))
    f = fit_font(SANS_BOLD, text, s(w - 10), s(h * 0.62))
    while ink_top is not None and f.size > 4 and s(cy + 0.5) + f.getbbox(text, anchor="mm")[1] < s(ink_top):
        f = font(SANS_BOLD, f.size - max(1, f.size // 40))
    fancy_text(lay, (s(cx), s(cy + 0.5)), text, f, [(0, lighten(ink, 0.2)), (1, darken(ink, 0.2))],
               outline=(255, 255, 255), outline_w=s(0.6), bevel=False)
    if tilt:
        lay = lay.rotate(tilt, center=(s(cx), s(cy)), resample=Image.BICUBIC)
    over(img, shadow(lay, (s(1), s(2)), s(2), 0.7), lay)


def hands(img, xs, y, colour=(250, 250, 250)):
    """Two white cartoon gloves gripping the top edge of a sign at height y."""
    size = img.size
    line = (120, 120, 140)
    for x in xs:
        lay = Image.new("RGBA", size, (0, 0, 0, 0))
        # the back of the hand above the edge, then four fingers curling over it
        parts = [ellipse_mask(size, sbox(x - 7, y - 9, x + 7, y + 1))]
        for k in range(4):
            fx = x - 5.4 + k * 3.6
            parts.append(ellipse_mask(size, sbox(fx - 2.1, y - 3, fx + 2.1, y + 5)))
        for m in parts:
            paint = rgrad(size, (s(x - 3), s(y - 6)), s(12), [(0, colour), (1, (190, 190, 205))])
            ring = ImageChops.subtract(m, blur(m, s(0.5)).point(lambda v: 255 if v > 250 else 0))
            over(lay, fill(m, paint), fill(ring, line))
        over(img, shadow(lay, (s(0.5), s(1.5)), s(1.2), 0.6), lay)


@lru_cache(maxsize=None)
def _jolly_ground(out):
    """The jolly without its sign, once for every language (out: the output scale)."""
    img = card_base(PURPLE)
    size = img.size
    # a golden spotlight behind the jester
    spot = rgrad(size, (s(W / 2), s(52)), s(58), [(0, (255, 220, 120, 150)), (1, (255, 220, 120, 0))])
    over(img, spot)
    j = assets_jester.jester(s(94), "happy")
    lay = Image.new("RGBA", size, (0, 0, 0, 0))
    paste_centre(lay, j, s(W / 2), s(52))
    over(img, glow(lay, (255, 230, 150), s(3), 1.0), lay)
    return img


def jolly_card(lang="en"):
    img = _jolly_ground(assets_draw.OUT).copy()
    # No higher than the English word reaches: the hands grip the board's top edge.
    english = fit_font(SANS_BOLD, "JOLLY", s(90), s(30 * 0.62))
    top = (s(112 + 0.5) + english.getbbox("JOLLY", anchor="mm")[1]) / assets_draw.SCALE
    sign_board(img, W / 2, 112, 100, 30, word(lang, "JOLLY"), (255, 214, 80), (150, 20, 120), tilt=-4, ink_top=top)
    hands(img, (W / 2 - 34, W / 2 + 32), 101)
    return finish(img, W, H)


def jolly_bad_card():
    img = card_base(RED)
    size = img.size
    spot = rgrad(size, (s(W / 2), s(54)), s(60), [(0, (255, 60, 40, 170)), (1, (120, 0, 0, 0))])
    over(img, spot)
    j = assets_jester.jester(s(94), "evil")
    lay = Image.new("RGBA", size, (0, 0, 0, 0))
    paste_centre(lay, j, s(W / 2), s(52))
    over(img, glow(lay, (255, 40, 20), s(4), 1.3), lay)
    sign_board(img, W / 2, 113, 96, 32, "\u221210%", (250, 250, 240), (210, 0, 0), tilt=5)
    hands(img, (W / 2 - 32, W / 2 + 34), 101)
    return finish(img, W, H)


def back_card():
    img = card_base((70, 110, 255), back=True)
    put_ball(img, (50, 90, 230))
    size = img.size
    # a soft star glint on the ball
    hl = ellipse_mask(size, sbox(W / 2 - 30, BALL_CY - 47, W / 2 + 14, BALL_CY - 24))
    over(img, fill(blur(hl, s(2.5)).point(lambda v: v * 45 // 100), (255, 255, 255)))
    return finish(img, W, H)


# The pictures that hold words: name, how to draw it in a language, its words.
WORDED = {
    "store/JOLLY.jpg": (jolly_card, ("JOLLY",)),
}


def worded_pictures(lang):
    """The pictures whose words read otherwise in lang, drawn in lang."""
    return {rel: draw(lang) for rel, (draw, words) in WORDED.items() if differs(lang, words)}


def pictures():
    out = {}
    for n in range(1, 53):
        out["store/Image%d.jpg" % n] = number_card(n)
    out["store/JOLLY.jpg"] = jolly_card()
    out["store/JOLLYBAD.jpg"] = jolly_bad_card()
    out["store/BASE.jpg"] = back_card()
    return out
