#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""An RFC 3161 time-stamp server for tests, on 127.0.0.1: each query
posted to it is answered by `openssl ts -reply` with the test authority of
CONFIG (tests/release/signing_keys.sh makes one).

    tsa_server.py CONFIG PORT_FILE

It listens on a port the system chooses and writes it to PORT_FILE once it
is ready; it runs until it is killed."""

import http.server
import os
import subprocess
import sys
import tempfile


def read_body(request):
    """The request's body, sent with a length or in chunks."""
    if request.headers.get("Transfer-Encoding", "").lower() == "chunked":
        body = b""
        while True:
            size = int(request.rfile.readline().split(b";")[0], 16)
            if size == 0:
                request.rfile.readline()
                return body
            body += request.rfile.read(size)
            request.rfile.readline()
    return request.rfile.read(int(request.headers.get("Content-Length", 0)))


class TimeStamper(http.server.BaseHTTPRequestHandler):
    config = ""

    def do_POST(self):
        with tempfile.TemporaryDirectory() as scratch:
            query = os.path.join(scratch, "query.tsq")
            reply = os.path.join(scratch, "reply.tsr")
            with open(query, "wb") as stream:
                stream.write(read_body(self))
            answered = subprocess.run(
                ["openssl", "ts", "-reply", "-config", self.config,
                 "-queryfile", query, "-out", reply],
                capture_output=True, check=False)
            if answered.returncode != 0:
                sys.stderr.write(answered.stderr.decode(errors="replace"))
                self.send_error(500, "openssl ts -reply failed")
                return
            with open(reply, "rb") as stream:
                body = stream.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    TimeStamper.config = sys.argv[1]
    server = http.server.HTTPServer(("127.0.0.1", 0), TimeStamper)
    with open(sys.argv[2] + ".partial", "w", encoding="ascii") as stream:
        stream.write(f"{server.server_address[1]}\n")
    os.rename(sys.argv[2] + ".partial", sys.argv[2])
    server.serve_forever()


if __name__ == "__main__":
    main()
