#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws every picture and synthesizes every sound of the game into assets/.

    /usr/bin/python3 tools/make_assets.py            # everything, every language
    /usr/bin/python3 tools/make_assets.py pictures   # or: sounds, icons
    /usr/bin/python3 tools/make_assets.py pictures --lang it   # one language's pictures
    /usr/bin/python3 tools/make_assets.py --sheet /tmp/sheet.png   # a contact sheet to look at

Every picture comes twice: name.jpg at its size on screen and name@2x.jpg,
the same drawing at twice the pixels, for screens scaled above 100 %. The
desktop icons (icons/) are the program icon drawn at each size the desktop
asks for, plus an SVG.

The pictures are drawn in English under pictures/; a picture that holds
words is drawn again in each other language whose words differ, under
pictures/l10n/<language>/ with the same name (assets_words.py has the words).
The icons and sounds hold no words: they come with English (--lang en).

Needs Debian's python3 with Pillow, fonts-dejavu and fonts-noto-color-emoji.
The output is committed; the build itself needs no Python. Every run gives
the same files (fixed seeds, no clock).
"""
import argparse
import multiprocessing
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image, ImageDraw  # noqa: E402

import assets_cards  # noqa: E402
import assets_draw  # noqa: E402
import assets_scenes  # noqa: E402
import assets_screens  # noqa: E402
import assets_sounds  # noqa: E402
from assets_words import LANGUAGES  # noqa: E402

ROOT = os.path.dirname(HERE)
ASSETS = os.path.join(ROOT, "assets")

# Frame time of each animated picture, in ms (one-frame GIFs are still).
GIF_FRAME_MS = {
    "table/MagicAni1.gif": 50, "table/MagicAni2.gif": 50, "table/MagicAni3.gif": 50, "table/MagicAni4.gif": 50,
    "doubleup/YOUWIN.gif": 50, "doubleup/youlost.gif": 40, "doubleup/jollywin.gif": 50,
}
TRANSPARENT_GIFS = {"chooser/Image%d.gif" % n for n in range(2, 10)}
SCALES = {1: "", 2: "@2x"}  # output scale: file name suffix
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


PICTURE_MODULES = (assets_cards, assets_screens, assets_scenes)


def all_pictures(scale=1):
    assets_draw.set_output_scale(scale)
    pics = {}
    for module in PICTURE_MODULES:
        pics.update(module.pictures())
    return pics


def scaled_name(rel, scale):
    stem, ext = os.path.splitext(rel)
    return stem + SCALES[scale] + ext


def write_pictures(pics, out_dir, scale=1):
    for rel, pic in sorted(pics.items()):
        path = os.path.join(out_dir, scaled_name(rel, scale))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if rel.endswith(".gif"):
            assets_draw.save_gif(pic, path, GIF_FRAME_MS.get(rel, 100), transparent=rel in TRANSPARENT_GIFS)
        elif rel.endswith(".png"):
            assets_draw.save_png(pic, path)
        else:
            assets_draw.save_jpeg(pic, path)
    print("%d pictures at %dx in %s" % (len(pics), scale, out_dir))


def draw_and_write(job):
    what, scale, langs, out = job
    if what == "icons":
        write_icons(os.path.join(out, "icons"))
    elif what == "sounds":
        write_sounds(out)
    else:
        assets_draw.set_output_scale(scale)
        module = next(m for m in PICTURE_MODULES if m.__name__ == what)
        # English first: the other languages draw on the grounds it leaves cached.
        for lang in langs:
            if lang == "en":
                write_pictures(module.pictures(), os.path.join(out, "pictures"), scale)
            else:
                write_pictures(module.worded_pictures(lang), os.path.join(out, "pictures", "l10n", lang), scale)


ICON_SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <defs>
    <radialGradient id="ball" cx="0.34" cy="0.28" r="0.78">
      <stop offset="0" stop-color="#ffb0b0"/>
      <stop offset="0.25" stop-color="#e22228"/>
      <stop offset="0.8" stop-color="#8a1016"/>
      <stop offset="1" stop-color="#3c0508"/>
    </radialGradient>
    <radialGradient id="disc" cx="0.35" cy="0.3" r="0.75">
      <stop offset="0" stop-color="#ffffff"/>
      <stop offset="1" stop-color="#cdcdd7"/>
    </radialGradient>
    <linearGradient id="ink" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#c8141e"/>
      <stop offset="1" stop-color="#78000a"/>
    </linearGradient>
    <radialGradient id="gloss" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.5"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <circle cx="16" cy="16" r="15.5" fill="url(#ball)"/>
  <circle cx="15.5" cy="14.5" r="8" fill="url(#disc)"/>
  <path fill="url(#ink)" fill-rule="evenodd"
        d="M15.5 9.6c-2.9 0-4.7 2.1-4.7 4.9s1.8 4.9 4.7 4.9c.5 0 .9-.1 1.3-.2l1.6 1.7h2.1l-2.3-2.4
           c1.3-.9 2-2.3 2-4c0-2.8-1.8-4.9-4.7-4.9zm0 1.8c1.6 0 2.6 1.3 2.6 3.1s-1 3.1-2.6 3.1
           s-2.6-1.3-2.6-3.1s1-3.1 2.6-3.1z"/>
  <ellipse cx="11.5" cy="5.5" rx="5.5" ry="2.5" fill="url(#gloss)"/>
</svg>
"""


def write_icons(out_dir):
    """The program icon at every size of the hicolor theme, and as SVG."""
    os.makedirs(out_dir, exist_ok=True)
    for size in ICON_SIZES:
        assets_draw.set_output_scale(size / 32)
        assets_draw.save_png(assets_screens.program_icon(), os.path.join(out_dir, "quintavo-%d.png" % size))
    assets_draw.set_output_scale(1)
    with open(os.path.join(out_dir, "quintavo.svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(ICON_SVG)
    print("%d icons and an SVG in %s" % (len(ICON_SIZES), out_dir))


def write_sounds(out_dir):
    for rel, make in sorted(assets_sounds.SOUNDS.items()):
        path = os.path.join(out_dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        make().save(path)
    print("%d sounds in %s" % (len(assets_sounds.SOUNDS), out_dir))


def contact_sheet(pics, path):
    """Every picture (every frame of an animation) on one dark sheet, with its name."""
    items = []
    for rel, pic in sorted(pics.items()):
        frames = pic if isinstance(pic, list) else [pic]
        for k, f in enumerate(frames):
            items.append(("%s%s" % (rel, "" if len(frames) == 1 else " #%d" % k), f))
    width, x, y, row_h = 1400, 8, 8, 0
    placed = []
    for name, f in items:
        w, h = f.size
        if x + w + 8 > width:
            x, y = 8, y + row_h + 22
            row_h = 0
        placed.append((name, f, x, y))
        x += max(w, 90) + 10
        row_h = max(row_h, h)
    sheet = Image.new("RGB", (width, y + row_h + 30), (50, 50, 56))
    d = ImageDraw.Draw(sheet)
    small = assets_draw.font(assets_draw.SANS, 9)
    for name, f, x, y in placed:
        sheet.paste(f.convert("RGB") if f.mode != "RGBA" else f, (x, y), f if f.mode == "RGBA" else None)
        d.text((x, y + f.size[1] + 3), os.path.basename(name), font=small, fill=(220, 220, 220))
    sheet.save(path)
    print("sheet: %s" % path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("what", nargs="?", choices=["all", "pictures", "icons", "sounds"], default="all")
    ap.add_argument("--out", default=ASSETS, help="output folder (default: assets/)")
    ap.add_argument("--lang", choices=("all",) + LANGUAGES, default="all",
                    help="the language of the pictures (default: every language)")
    ap.add_argument("--sheet", help="also write a contact sheet PNG here (1x; with --lang, that language's pictures)")
    ap.add_argument("--jobs", type=int, default=2, help="processes drawing at once")
    args = ap.parse_args()
    langs = LANGUAGES if args.lang == "all" else (args.lang,)
    jobs = []
    if args.what in ("all", "pictures"):
        # Each module's pictures name files of their own; the dearest first.
        jobs += [(module.__name__, scale, langs, args.out)
                 for scale in sorted(SCALES, reverse=True) for module in PICTURE_MODULES]
    if "en" in langs and args.what in ("all", "sounds"):
        jobs.append(("sounds", 1, (), args.out))
    if "en" in langs and args.what in ("all", "icons"):
        jobs.append(("icons", 1, (), args.out))
    if args.jobs > 1 and len(jobs) > 1:
        # A fresh process per job: the drawing keeps its output scale and caches in globals.
        with multiprocessing.Pool(min(args.jobs, len(jobs)), maxtasksperchild=1) as pool:
            pool.map(draw_and_write, jobs, chunksize=1)
    else:
        for job in jobs:
            draw_and_write(job)
    if args.sheet:
        if args.lang in ("all", "en"):
            contact_sheet(all_pictures(1), args.sheet)
        else:
            assets_draw.set_output_scale(1)
            pics = {}
            for module in PICTURE_MODULES:
                pics.update(module.worded_pictures(args.lang))
            contact_sheet(pics, args.sheet)


if __name__ == "__main__":
    main()
