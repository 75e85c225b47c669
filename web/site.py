#!/usr/bin/env python3
"""Writes the browser build's site: python3 web/site.py GAME_DIR ICON SITE_DIR

GAME_DIR holds what Emscripten linked (torquetrail.js, .wasm, .data); ICON is a picture of the
game for the home screen. The site gets:
- the three files named by their content's hash (torquetrail.<hash>.js ...), which a browser
  may keep for good, and the page (web/index.html) told those names;
- the web app manifest, the icons at 192 and 512 pixels, and the offline worker (web/sw.js)
  told the build's version and files;
- beside every file that compresses, a gzip and a brotli copy, which web/serve.py sends to a
  browser that takes them.
Files of earlier builds are removed."""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

WEB = os.path.dirname(os.path.abspath(__file__))
GAME_FILES = ["torquetrail.js", "torquetrail.wasm", "torquetrail.data"]
ICON_SIZES = [192, 512]
# Compressed already, or too small to gain.
STORED_AS_THEY_ARE = (".png",)


def content_hash(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()[:12]


def hashed_name(name, digest):
    stem, extension = os.path.splitext(name)
    return f"{stem}.{digest}{extension}"


def write_text(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def fill(template, marks):
    with open(os.path.join(WEB, template), encoding="utf-8") as f:
        text = f.read()
    for mark, value in marks.items():
        if mark not in text:
            sys.exit(f"web/site.py: {template} has no {mark}")
        text = text.replace(mark, value)
    return text


def precompress(path):
    with open(path, "rb") as f:
        data = f.read()
    # No name or time in the header: the same build gives the same bytes.
    with open(path + ".gz", "wb") as f:
        f.write(gzip.compress(data, compresslevel=9, mtime=0))
    subprocess.run(["brotli", "--force", "--best", "--output=" + path + ".br", path], check=True)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    game, icon, site = sys.argv[1:]
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)

    names = {}
    for name in GAME_FILES:
        names[name] = hashed_name(name, content_hash(os.path.join(game, name)))
        shutil.copyfile(os.path.join(game, name), os.path.join(site, names[name]))

    icons = []
    for size in ICON_SIZES:
        out = f"icon-{size}.png"
        subprocess.run(["convert", icon, "-background", "#1e88e5", "-gravity", "center",
                        "-resize", f"{size * 15 // 16}x{size * 15 // 16}", "-extent", f"{size}x{size}",
                        "-strip", os.path.join(site, out)], check=True)
        icons.append(out)
    shutil.copyfile(os.path.join(WEB, "manifest.webmanifest"), os.path.join(site, "manifest.webmanifest"))

    write_text(os.path.join(site, "index.html"),
               fill("index.html", {"/*SITE_FILES*/": json.dumps(names)[1:-1]}))
    kept = ["./", "manifest.webmanifest", *icons, *names.values()]
    version = hashlib.sha256("".join(sorted(names.values())).encode()).hexdigest()[:12]
    write_text(os.path.join(site, "sw.js"),
               fill("sw.js", {"/*VERSION*/": version, "/*FILES*/[]": json.dumps(kept)}))

    for name in sorted(os.listdir(site)):
        if not name.endswith(STORED_AS_THEY_ARE):
            precompress(os.path.join(site, name))


if __name__ == "__main__":
    main()
