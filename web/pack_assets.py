#!/usr/bin/env python3
"""Packs the game's art and sound for the browser's download:
python3 web/pack_assets.py ASSETS FONTS_OUT PACKED_OUT

Pictures are reduced to a palette where that keeps them within pngquant's quality 90 (a sky's
gradient is dithered, not banded) and recompressed by optipng; every other file is copied as it
is. The two fonts are cut down to the characters the game writes (Latin, its punctuation and a
few signs). What was packed once is kept by content in PACKED_OUT-cache, so a rebuild packs only
what changed."""
import concurrent.futures
import hashlib
import os
import shutil
import subprocess
import sys

FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]
# Basic Latin, Latin-1, general punctuation, the euro, the trade mark and the arrows.
FONT_CHARACTERS = "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193"


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def pack_picture(source, cache):
    packed = os.path.join(cache, digest(source) + ".png")
    if os.path.exists(packed):
        return packed
    work = packed[:-len(".png")] + ".part.png"
    shutil.copyfile(source, work)
    # Exit 98/99: the palette would cost quality or bytes; the picture stays as it is.
    result = subprocess.run(["pngquant", "--quality", "90-100", "--speed", "1", "--skip-if-larger",
                             "--force", "--ext", ".png", "--", work], stderr=subprocess.PIPE)
    if result.returncode not in (0, 98, 99):
        sys.exit(f"pngquant failed on {source}: {result.stderr.decode().strip()}")
    subprocess.run(["optipng", "-quiet", "-o2", "--", work], check=True)
    os.replace(work, packed)
    return packed


def pack_fonts(folder):
    os.makedirs(folder, exist_ok=True)
    for font in FONTS:
        out = os.path.join(folder, os.path.basename(font))
        if os.path.exists(out) and os.path.getmtime(out) >= os.path.getmtime(font):
            continue
        subprocess.run(["pyftsubset", font, f"--unicodes={FONT_CHARACTERS}", "--layout-features=*",
                        f"--output-file={out}.part"], check=True, stderr=subprocess.DEVNULL)
        os.replace(out + ".part", out)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    assets, fonts, out = sys.argv[1:]
    pack_fonts(fonts)
    cache = out.rstrip("/") + "-cache"
    os.makedirs(cache, exist_ok=True)
    wanted = set()
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        for folder, _, files in os.walk(assets):
            for name in files:
                source = os.path.join(folder, name)
                relative = os.path.relpath(source, assets)
                wanted.add(relative)
                if name.endswith(".png"):
                    jobs[relative] = pool.submit(pack_picture, source, cache)
                else:
                    jobs[relative] = pool.submit(lambda s: s, source)
        for relative, job in jobs.items():
            target = os.path.join(out, relative)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            packed = job.result()
            if not os.path.exists(target) or digest(target) != digest(packed):
                shutil.copyfile(packed, target)
    # A file the generator no longer writes leaves the package too.
    for folder, _, files in os.walk(out):
        for name in files:
            relative = os.path.relpath(os.path.join(folder, name), out)
            if relative not in wanted:
                os.remove(os.path.join(folder, name))


if __name__ == "__main__":
    main()
