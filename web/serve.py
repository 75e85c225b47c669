#!/usr/bin/env python3
"""Serves the browser build: python3 web/serve.py FOLDER [[HOST:]PORT]

HOST is 127.0.0.1 unless given (0.0.0.0 serves every interface, for a phone on the same
network); PORT is 8080 unless given, 0 for any free one. A file with a gzip or brotli copy beside
it (web/site.py writes them) is sent compressed to a browser that takes that encoding. Files
named by their content's hash may be kept by the browser for a year; the rest are asked for
again at each start, so a new build is seen."""
import errno
import functools
import http.server
import os
import re
import sys

HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # redirects to the folder's address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        sent, encoding = path, None
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                sent, encoding = path + suffix, name
                break
        f = open(sent, "rb")
        try:
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Cache-Control", "public, max-age=31536000, immutable"
                             if HASHED.search(path) else "no-cache")
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise

    def list_directory(self, path):
        self.send_error(404, "File not found")
        return None


def parse_address(text):
    host, _, port = text.rpartition(":")
    if not port.isdigit() or int(port) > 65535:
        sys.exit(f"serve.py: '{text}' is no port (a number up to 65535, or HOST:PORT)")
    return host or "127.0.0.1", int(port)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    folder = sys.argv[1]
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"serve.py: {folder} holds no built site (no index.html); build it with scripts/web")
    host, port = parse_address(sys.argv[2]) if len(sys.argv) == 3 else ("127.0.0.1", 8080)
    handler = functools.partial(Handler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer((host, port), handler)
    except OSError as error:
        if error.errno == errno.EADDRINUSE:
            sys.exit(f"serve.py: port {port} on {host} is taken by another program; "
                     "choose another port (scripts/web --serve [HOST:]PORT)")
        sys.exit(f"serve.py: cannot serve on {host}:{port}: {error.strerror}")
    with server:
        shown = f"[{host}]" if ":" in host else host
        print(f"Serving {folder} on http://{shown}:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
