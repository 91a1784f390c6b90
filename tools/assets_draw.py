# SPDX-License-Identifier: GPL-3.0-or-later
"""Drawing helpers for the asset generator.

Everything is drawn on RGBA canvases at SCALE times the final size and
downsampled at the end, which gives smooth edges with plain Pillow shapes.
Coordinates passed to the helpers are in final pixels unless noted.

Final pixels are logical: with set_output_scale(2) the same drawing comes out
at twice the pixels (the 2x set), drawn afresh rather than enlarged.
"""
import math
from functools import lru_cache

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps

SUPERSAMPLE = 4
OUT = 1  # output pixels per final pixel
SCALE = SUPERSAMPLE * OUT

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
SANS_BOLD = FONT_DIR + "DejaVuSans-Bold.ttf"
SANS = FONT_DIR + "DejaVuSans.ttf"
COND_BOLD = FONT_DIR + "DejaVuSansCondensed-Bold.ttf"
SERIF_BOLD = FONT_DIR + "DejaVuSerif-Bold.ttf"
SERIF_BOLD_ITALIC = FONT_DIR + "DejaVuSerifCondensed-BoldItalic.ttf"
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"

# The palette shared by every picture.
RED = (226, 34, 40)
YELLOW = (250, 200, 20)
GREEN = (30, 176, 72)
ORANGE = (255, 122, 10)
BLUE = (40, 110, 235)
PURPLE = (140, 60, 200)
DARK_RED = (150, 18, 30)
WHITE = (240, 240, 245)
GOLD = (245, 190, 60)
GOLD_LIGHT = (255, 240, 170)
GOLD_DARK = (150, 95, 20)
NAVY = (18, 22, 48)
NIGHT = (8, 9, 22)
BROWN = (120, 66, 30)
LIME = (90, 230, 60)
CYAN = (40, 200, 240)


def set_output_scale(out):
    """Draw what follows at out output pixels per final pixel (1 or 2; any
    positive factor for the icon sizes)."""
    global OUT, SCALE
    OUT = out
    SCALE = SUPERSAMPLE * out


def s(v):
    """Final pixels to canvas pixels."""
    return int(round(v * SCALE))


def px(v):
    """Final pixels to output pixels."""
    return int(round(v * OUT))


def rgba(c, a=255):
    return (c[0], c[1], c[2], a) if len(c) == 3 else tuple(c)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighten(c, t):
    return mix(c, (255, 255, 255), t)


def darken(c, t):
    return mix(c, (0, 0, 0), t)


def canvas(w, h, bg=(0, 0, 0, 255)):
    return Image.new("RGBA", (s(w), s(h)), rgba(bg))


def layer(img):
    return Image.new("RGBA", img.size, (0, 0, 0, 0))


def finish(img, w, h):
    return img.resize((px(w), px(h)), Image.LANCZOS)


@lru_cache(maxsize=None)
def font(path, px):
    return ImageFont.truetype(path, max(1, int(round(px))))


def sfont(path, px):
    """A font sized in final pixels, for drawing on a canvas."""
    return font(path, s(px))


# ---------------------------------------------------------------- gradients

def _interp(stops, t):
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            f = 0.0 if p1 == p0 else (t - p0) / (p1 - p0)
            return tuple(int(round(c0[i] + (c1[i] - c0[i]) * f)) for i in range(len(c0)))
    return stops[-1][1]


def _norm_stops(stops):
    return [(p, rgba(c)) for p, c in stops]


def vgrad(size, stops):
    """Vertical gradient; stops are (0..1, colour)."""
    w, h = size
    st = _norm_stops(stops)
    col = Image.new("RGBA", (1, h))
    col.putdata([_interp(st, (y + 0.5) / h) for y in range(h)])
    return col.resize((w, h), Image.NEAREST)


def hgrad(size, stops):
    w, h = size
    st = _norm_stops(stops)
    row = Image.new("RGBA", (w, 1))
    row.putdata([_interp(st, (x + 0.5) / w) for x in range(w)])
    return row.resize((w, h), Image.NEAREST)


def rgrad(size, centre, radius, stops, squash=1.0):
    """Radial gradient (computed at low resolution, then smoothed up).

    centre and radius are in the pixels of size; squash < 1 widens it."""
    w, h = size
    k = 4
    lw, lh = max(1, w // k), max(1, h // k)
    st = _norm_stops(stops)
    cx, cy = centre[0] / k, centre[1] / k
    r = radius / k
    data = []
    seen = {}  # mirrored pixels lie at the same distance: one interpolation each
    sqrt = math.sqrt
    xs = [x + 0.5 - cx for x in range(lw)]
    for y in range(lh):
        dy = (y + 0.5 - cy) / squash
        dy2 = dy * dy
        for dx in xs:
            d2 = dx * dx + dy2
            colour = seen.get(d2)
            if colour is None:
                colour = seen[d2] = _interp(st, sqrt(d2) / r)
            data.append(colour)
    img = Image.new("RGBA", (lw, lh))
    img.putdata(data)
    return img.resize((w, h), Image.BILINEAR)


def fill(mask, paint):
    """An RGBA layer: paint (a colour or an image) cut out by mask ('L')."""
    if isinstance(paint, tuple):
        out = Image.new("RGBA", mask.size, rgba(paint))
    else:
        out = paint.copy()  # putalpha below must not touch the caller's image
    a = ImageChops.multiply(out.getchannel("A"), mask)
    out.putalpha(a)
    return out


def mask_of(img):
    return img.getchannel("A")


def new_mask(img_or_size):
    size = img_or_size.size if hasattr(img_or_size, "size") else img_or_size
    return Image.new("L", size, 0)


def blur(img, r):
    return img.filter(ImageFilter.GaussianBlur(r))


def glow(src, colour, radius, strength=1.0):
    """A soft coloured halo from the alpha of src (same size)."""
    a = blur(mask_of(src), radius)
    if strength != 1.0:
        a = a.point(lambda v: min(255, int(v * strength)))
    return fill(a, colour)


def shadow(src, offset, radius, opacity=0.6):
    a = mask_of(src).point(lambda v: int(v * opacity))
    a = ImageChops.offset(a, offset[0], offset[1])
    return fill(blur(a, radius), (0, 0, 0))


def over(dst, *layers):
    for lay in layers:
        dst.alpha_composite(lay)
    return dst


# ------------------------------------------------------------------- shapes

def ellipse_mask(size, box):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).ellipse(box, fill=255)
    return m


def rrect_mask(size, box, radius):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).rounded_rectangle(box, radius=radius, fill=255)
    return m


def sbox(x0, y0, x1, y1):
    return (s(x0), s(y0), s(x1) - 1, s(y1) - 1)


# --------------------------------------------------------------------- text

def text_mask(size, xy, text, fnt, anchor="mm", stroke=0, spacing=0):
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    if spacing:
        # letter by letter, for tracking
        widths = [d.textlength(ch, font=fnt) for ch in text]
        total = sum(widths) + spacing * (len(text) - 1)
        x = xy[0] - total / 2
        for ch, wd in zip(text, widths):
            d.text((x + wd / 2, xy[1]), ch, font=fnt, anchor="m" + anchor[1], fill=255,
                   stroke_width=stroke, stroke_fill=255)
            x += wd + spacing
    else:
        d.text(xy, text, font=fnt, anchor=anchor, fill=255, stroke_width=stroke, stroke_fill=255)
    return m


def fit_font(path, text, max_w, max_h):
    """The biggest font (canvas pixels) whose text fits max_w x max_h (canvas pixels)."""
    px = int(max_h * 1.4)
    while px > 4:
        f = font(path, px)
        l, t, r, b = f.getbbox(text, anchor="mm")
        if r - l <= max_w and b - t <= max_h:
            return f
        px -= max(1, px // 40)
    return font(path, 4)


def fit_width(path, text, px, max_w, narrow=None):
    """The font of px final pixels, smaller where text (or any of a tuple of
    lines) is wider than max_w final pixels; where it must shrink and a
    narrow face is given, the face that keeps the bigger letters."""
    lines = (text,) if isinstance(text, str) else text

    def fitted(face):
        size = s(px)
        while size > 4:
            f = font(face, size)
            if all(f.getbbox(line, anchor="mm")[2] - f.getbbox(line, anchor="mm")[0] <= s(max_w) for line in lines):
                return f
            size -= max(1, size // 40)
        return font(face, 4)
    f = fitted(path)
    if narrow is None or f.size == font(path, s(px)).size:
        return f
    return max(f, fitted(narrow), key=lambda candidate: candidate.size)


def fancy_text(img, xy, text, fnt, stops, outline=None, outline_w=0, glow_col=None,
               glow_r=0, glow_strength=1.0, shadow_off=None, anchor="mm", spacing=0, bevel=True):
    """Gradient-filled text with optional outline, glow, drop shadow and a top sheen."""
    size = img.size
    m = text_mask(size, xy, text, fnt, anchor, spacing=spacing)
    bbox = m.getbbox()
    if not bbox:
        return
    top, bot = bbox[1], bbox[3]
    grad = Image.new("RGBA", size, (0, 0, 0, 0))
    g = vgrad((size[0], max(1, bot - top)), stops)
    grad.paste(g, (0, top))
    if top > 0:
        grad.paste(rgba(stops[0][1]), (0, 0, size[0], top))
    if bot < size[1]:
        grad.paste(rgba(stops[-1][1]), (0, bot, size[0], size[1]))
    if outline_w:
        om = text_mask(size, xy, text, fnt, anchor, stroke=outline_w, spacing=spacing)
    else:
        om = m
    if glow_col is not None and glow_r:
        over(img, glow(fill(om, (0, 0, 0)), glow_col, glow_r, glow_strength))
    if shadow_off:
        over(img, shadow(fill(om, (0, 0, 0)), shadow_off, max(1, s(1)), 0.8))
    if outline_w:
        over(img, fill(om, outline))
    over(img, fill(m, grad))
    if bevel:
        # a thin light edge on the top of each letter
        hi = ImageChops.subtract(m, ImageChops.offset(m, 0, max(1, s(0.75))))
        over(img, fill(hi.point(lambda v: v * 6 // 10), (255, 255, 255)))


# -------------------------------------------------------------------- emoji

@lru_cache(maxsize=None)
def emoji_raw(ch):
    """The colour glyph at the font's only size (109), cropped to its ink."""
    f = font(EMOJI_FONT, 109)
    im = Image.new("RGBA", (300, 200), (0, 0, 0, 0))
    ImageDraw.Draw(im).text((10, 10), ch, font=f, embedded_color=True)
    return im.crop(im.getbbox())


def emoji(ch, height=None, width=None):
    """The glyph scaled (proportions kept) to a height or width in canvas pixels."""
    im = emoji_raw(ch)
    if height is not None:
        w = max(1, int(round(im.width * height / im.height)))
        return im.resize((w, int(height)), Image.LANCZOS)
    h = max(1, int(round(im.height * width / im.width)))
    return im.resize((int(width), h), Image.LANCZOS)


def paste_centre(dst, src, cx, cy):
    dst.alpha_composite(src, (int(round(cx - src.width / 2)), int(round(cy - src.height / 2))))


def tint(img, dark, mid, light):
    """Recolour by luminance keeping alpha."""
    a = img.getchannel("A")
    g = ImageOps.grayscale(img.convert("RGB"))
    g = ImageOps.autocontrast(g, cutoff=1)
    out = ImageOps.colorize(g, dark, light, mid).convert("RGBA")
    out.putalpha(a)
    return out


# ------------------------------------------------------------------ spheres

@lru_cache(maxsize=None)
def sphere(d, colour, light=(-0.45, -0.6, 0.66), specular_power=50, gloss=0.9):
    """A shaded ball of diameter d canvas pixels, with a soft anti-aliased rim."""
    lx, ly, lz = light
    n = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / n, ly / n, lz / n
    hx, hy, hz = lx, ly, lz + 1.0
    n = math.sqrt(hx * hx + hy * hy + hz * hz)
    hx, hy, hz = hx / n, hy / n, hz / n
    r = d / 2.0
    c0, c1, c2 = [v / 255.0 for v in colour[:3]]
    data = []
    aa = 1.5 / r
    outside = (1 + aa) ** 2
    sqrt = math.sqrt
    empty = (0, 0, 0, 0)
    across = [(x + 0.5 - r) / r for x in range(d)]
    across = [(nx, nx * nx) for nx in across]
    for y in range(d):
        ny = (y + 0.5 - r) / r
        nyy = ny * ny
        for nx, nxx in across:
            rr = nxx + nyy
            if rr >= outside:
                data.append(empty)
                continue
            dist = sqrt(rr)
            alpha = max(0.0, min(1.0, (1.0 - dist) / aa + 0.5))
            if rr > 1:
                nx2, ny2, nz = nx / dist, ny / dist, 0.0
            else:
                nx2, ny2, nz = nx, ny, sqrt(1 - rr)
            diff = max(0.0, nx2 * lx + ny2 * ly + nz * lz)
            nh = max(0.0, nx2 * hx + ny2 * hy + nz * hz)
            specular = gloss * nh ** specular_power
            sheen = 0.18 * nh ** 6
            bounce = 0.35 * max(0.0, ny2) * (1 - nz) ** 1.5
            rim = 0.55 + 0.45 * nz ** 0.35
            light = 0.18 + 0.95 * diff + bounce
            v0 = c0 * light * rim + sheen + specular
            v1 = c1 * light * rim + sheen + specular
            v2 = c2 * light * rim + sheen + specular
            data.append((int(max(0, min(255, v0 * 255))), int(max(0, min(255, v1 * 255))),
                         int(max(0, min(255, v2 * 255))), int(alpha * 255)))
    img = Image.new("RGBA", (d, d))
    img.putdata(data)
    return img


def ball(d, colour, **kw):
    return sphere(int(d), tuple(colour), **kw)


# ------------------------------------------------------------------- plates

def oval_plate(w, h, body, text=None, text_col=(255, 255, 255), rim=GOLD, font_path=SANS_BOLD,
               text_h=None, bg=(0, 0, 0), widest=None):
    """A glossy oval plate with a metal rim, optionally with a word on it."""
    img = canvas(w, h, bg)
    size = img.size
    m = 2
    outer = sbox(m, m, w - m, h - m)
    # drop shadow
    sh = fill(ellipse_mask(size, outer), (0, 0, 0))
    over(img, shadow(sh, (0, s(1.5)), s(2), 0.9))
    # rim: metallic vertical gradient
    rim_paint = vgrad(size, [(0, lighten(rim, 0.6)), (0.45, rim), (0.55, darken(rim, 0.35)),
                             (1, lighten(rim, 0.2))])
    over(img, fill(ellipse_mask(size, outer), rim_paint))
    rw = max(3, min(w, h) * 0.08)
    inner = sbox(m + rw, m + rw, w - m - rw, h - m - rw)
    im = ellipse_mask(size, inner)
    body_paint = rgrad(size, (size[0] * 0.5, size[1] * 0.35), size[0] * 0.55,
                       [(0, lighten(body, 0.25)), (0.6, body), (1.0, darken(body, 0.55))],
                       squash=h / w)
    over(img, fill(im, body_paint))
    # inner shadow under the rim
    ring = ImageChops.subtract(im, ImageChops.offset(blur(im, s(1.5)), 0, s(1.5)))
    over(img, fill(ring.point(lambda v: v // 2), (0, 0, 0)))
    # glossy highlight on the upper half
    hl = ellipse_mask(size, sbox(m + rw + w * 0.08, m + rw + 1, w - m - rw - w * 0.08, h * 0.52))
    hl = ImageChops.multiply(hl, vgrad(size, [(0, (255, 255, 255, 150)), (0.5, (255, 255, 255, 0)),
                                              (1, (255, 255, 255, 0))]).getchannel("A"))
    over(img, fill(blur(hl, s(0.8)), (255, 255, 255)))
    if text:
        th = text_h or h * 0.42
        # one size for a family of plates: the size that fits the widest word
        f = fit_font(font_path, widest or text, s(w - 2 * rw - w * 0.16), s(th))
        fancy_text(img, (size[0] / 2, size[1] / 2 + s(1)), text, f,
                   [(0, lighten(text_col, 0.3)), (1, darken(text_col, 0.1))],
                   outline=darken(body, 0.7), outline_w=s(1.2), shadow_off=(s(1), s(1.5)))
    return finish(img, w, h)


# ----------------------------------------------------------------- output

def save_jpeg(img, path):
    bg = Image.new("RGB", img.size, (0, 0, 0))
    bg.paste(img.convert("RGBA"), mask=img.convert("RGBA").getchannel("A"))
    bg.save(path, "JPEG", quality=90, subsampling=0, optimize=True)


def _to_palette(frame, transparent):
    rgb = Image.new("RGB", frame.size, (0, 0, 0))
    rgb.paste(frame, mask=frame.getchannel("A"))
    if not transparent:
        return rgb.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG)
    p = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG)
    pal = p.getpalette()[: 255 * 3]
    pal += [0] * (255 * 3 - len(pal)) + [0, 0, 0]
    p.putpalette(pal)
    hole = frame.getchannel("A").point(lambda v: 255 if v < 128 else 0)
    p.paste(255, mask=hole)
    return p


def save_gif(frames, path, duration, transparent=False):
    """Frames loop forever with the given duration each (ms)."""
    pal = [_to_palette(f, transparent) for f in frames]
    kw = dict(save_all=True, append_images=pal[1:], loop=0, duration=duration, disposal=2 if transparent else 1,
              optimize=False)
    if transparent:
        kw["transparency"] = 255
    pal[0].save(path, "GIF", **kw)


def save_png(img, path):
    img.save(path, "PNG", optimize=True)
