"""Serves a folder on this machine only, and says nothing of the requests: ./play web runs it in a terminal.

    serve.py FOLDER PORT    port 0 takes any free one; the first line printed gives the address
"""

import functools
import http.server
import sys


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format: str, *args: object) -> None:
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    # A browser that drops a download half-way is no news either.
    def handle_error(self, request: object, client_address: object) -> None:
        pass


def main(folder: str, port: int) -> int:
    handler = functools.partial(QuietHandler, directory=folder)
    try:
        server = QuietServer(("127.0.0.1", port), handler)
    except OSError as error:
        print(f"Cannot serve on port {port}: {error.strerror}", file=sys.stderr)
        return 1
    with server:
        print(f"Velmora is at http://localhost:{server.server_address[1]}/ (Ctrl+C stops the server)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], int(sys.argv[2])))
