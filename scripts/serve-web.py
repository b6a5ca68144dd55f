#!/usr/bin/python3
"""Serves a folder on 127.0.0.1 as a plain static web host would: the right
types (WebAssembly included) and gzip where the browser accepts it.

    serve-web.py FOLDER [PORT]    (PORT 0: any free one; the URL is printed)
"""
import functools
import gzip
import http.server
import os
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.json': 'application/json',
    '.ttf': 'font/ttf', '.ico': 'image/x-icon', '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
}


class Handler(http.server.SimpleHTTPRequestHandler):
    # Each file compressed once, as a host that stores its files gzipped
    # would send it: by path, with the time it was written.
    zipped_files = {}

    def gzipped(self, path, body):
        key = (path, os.stat(path).st_mtime_ns)
        if key not in self.zipped_files:
            self.zipped_files[key] = gzip.compress(body, 9)
        return self.zipped_files[key]

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, 'rb') as f:
            body = f.read()
        zipped = 'gzip' in self.headers.get('Accept-Encoding', '')
        if zipped:
            body = self.gzipped(path, body)
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'))
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Cache-Control', 'no-cache')
        if zipped:
            self.send_header('Content-Encoding', 'gzip')
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), functools.partial(Handler, directory=folder))
    print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
