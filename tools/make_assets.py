#!/usr/bin/python3
"""Draws every picture and synthesizes every sound of the game into assets/.

    /usr/bin/python3 tools/make_assets.py            # everything
    /usr/bin/python3 tools/make_assets.py pictures   # or: sounds
    /usr/bin/python3 tools/make_assets.py --sheet /tmp/sheet.png   # a contact sheet to look at

Needs Debian's python3 with Pillow, fonts-dejavu and fonts-noto-color-emoji.
The output is committed; the build itself needs no Python. Every run gives
the same files (fixed seeds, no clock).
"""
import argparse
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

ROOT = os.path.dirname(HERE)
ASSETS = os.path.join(ROOT, "assets")

# Frame time of each animated picture, in ms (one-frame GIFs are still).
GIF_FRAME_MS = {
    "table/MagicAni1.gif": 50, "table/MagicAni2.gif": 50, "table/MagicAni3.gif": 50, "table/MagicAni4.gif": 50,
    "doubleup/YOUWIN.gif": 50, "doubleup/youlost.gif": 40, "doubleup/jollywin.gif": 50,
}
TRANSPARENT_GIFS = {"chooser/Image%d.gif" % n for n in range(2, 10)}


def all_pictures():
    pics = {}
    for module in (assets_cards, assets_screens, assets_scenes):
        pics.update(module.pictures())
    return pics


def write_pictures(pics, out_dir):
    for rel, pic in sorted(pics.items()):
        path = os.path.join(out_dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if rel.endswith(".gif"):
            assets_draw.save_gif(pic, path, GIF_FRAME_MS.get(rel, 100), transparent=rel in TRANSPARENT_GIFS)
        elif rel.endswith(".png"):
            assets_draw.save_png(pic, path)
        else:
            assets_draw.save_jpeg(pic, path)
    print("%d pictures in %s" % (len(pics), out_dir))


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
    ap.add_argument("what", nargs="?", choices=["all", "pictures", "sounds"], default="all")
    ap.add_argument("--out", default=ASSETS, help="output folder (default: assets/)")
    ap.add_argument("--sheet", help="also write a contact sheet PNG here")
    args = ap.parse_args()
    if args.what in ("all", "pictures") or args.sheet:
        pics = all_pictures()
        if args.what in ("all", "pictures"):
            write_pictures(pics, os.path.join(args.out, "pictures"))
        if args.sheet:
            contact_sheet(pics, args.sheet)
    if args.what in ("all", "sounds"):
        write_sounds(args.out)


if __name__ == "__main__":
    main()
