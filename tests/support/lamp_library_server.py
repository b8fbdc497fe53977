#!/usr/bin/env python3
"""The lamp library download server for one test: Python's http.server on
127.0.0.1 serving the files under --root. A path named in <root>/rules.json
(read at every request) gets its rule instead:
  {"status": 404} | {"status": n, "file": true} (the file's bytes under that
  status) | {"redirect": "<url>"} | {"short": n} (declares n bytes,
  sends fewer, closes) | {"silent": true} | {"chunked": n} (n bytes, chunked)
  | {"length": n} (declares n bytes, sends 1 KiB, closes).
Prints the port on its first line; with --cert/--key it speaks TLS."""
import argparse, http.server, json, os, ssl, sys, time


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        rules = {}
        try:
            with open(os.path.join(self.server.root, "rules.json")) as f:
                rules = json.load(f)
        except FileNotFoundError:
            pass
        rule = rules.get(self.path)
        if rule is None:
            return self.serve_file()
        if "status" in rule and rule.get("file"):
            self.serve_file(rule["status"])
        elif "status" in rule:
            self.answer(rule["status"], b"<html>not here</html>")
        elif "redirect" in rule:
            self.send_response(302)
            self.send_header("Location", rule["redirect"])
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif "short" in rule:
            self.send_response(200)
            self.send_header("Content-Length", str(rule["short"]))
            self.end_headers()
            self.wfile.write(b"x" * (rule["short"] // 2))
            self.close_connection = True
        elif "silent" in rule:
            time.sleep(3600)
        elif "chunked" in rule:
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            left = rule["chunked"]
            try:
                while left > 0:
                    n = min(left, 65536)
                    self.wfile.write(b"%x\r\n" % n + b"z" * n + b"\r\n")
                    left -= n
                self.wfile.write(b"0\r\n\r\n")
            except OSError:
                pass
        elif "length" in rule:
            self.send_response(200)
            self.send_header("Content-Length", str(rule["length"]))
            self.end_headers()
            try:
                self.wfile.write(b"y" * 1024)
            except OSError:
                pass
            self.close_connection = True

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def serve_file(self, status=200):
        path = os.path.join(self.server.root, self.path.lstrip("/"))
        if not os.path.isfile(path):
            return self.answer(404, b"missing")
        with open(path, "rb") as f:
            body = f.read()
        self.answer(status, body)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--cert")
    p.add_argument("--key")
    args = p.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.root = args.root
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
