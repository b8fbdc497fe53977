#!/usr/bin/python3
"""Scripted web servers of the maker's switches and nodes for the tests.

Listens on port 80 of each address named with --listen (loopback addresses of
the test's own network namespace). Every address is one device: a switch
(its profile, firmware and load pages) or a node (the two CGI pages), with
or without a password (Basic or Digest challenge, realm as scripted).

Commands come on standard input, one JSON object a line; each is answered by
{"event": "ack", "seq": n} on standard output once it applies:
  {"cmd": "device", "address": a, "kind": "switch"|"node", "user": "admin",
   "password": p or null, "scheme": "Basic"|"Digest", "realm": r}
  {"cmd": "reply", "address": a, "method": m, "path": p, "status": 200,
   "reason": "OK", "headers": [[k, v], ...], "body": base64, "size": n,
   "misbehave": name, "once": bool}
      size > 0 repeats the body up to n bytes. "once" replies are used
      before the standing one of the same method and path, in order.
      misbehave: "reject_before_body" (401 before reading the request body,
      then close), "trickle" (one byte every 100 ms), "close_mid_body",
      "length_longer", "length_shorter", "silence" (read, never answer),
      "slow_read" (the request body read at 4 MiB/s for its first 4 s,
      the rest at once; logged without its parts, then answered).
  {"cmd": "clear"}  forget the logged requests (not the script)
  {"cmd": "switch_load", "address": a, "ports": n, "rate": octets/s,
   "groups": text, "vrk": text}
      the switch's load pages (/config/ports, /stat/poe_status,
      /config/portlegend, /config/vrk, /config/groups, /stat/vrk_ports and
      POST /stat/ports, which clears the counters): n ports whose receive
      counters rise by rate octets a second (transmit by half of it) from
      the command on, time stamps in units of 10 ms. The command drops the
      address's scripted replies of these paths; replies scripted later win.
Events on standard output, one JSON object a line:
  "PORT 80" once every address listens;
  {"event": "request", "seq": n, "address": a, "method": m, "path": p,
   "headers": [[k, v], ...], "authorized": bool, "complete": bool, "time": s,
   "body_file": path, "parts": [{"name", "filename", "content_type",
   "disposition", "data_file"}]}
The raw body and each multipart part (parsed by Python's email parser,
policy HTTP) are written to files under --dir.
"""
import argparse
import base64
import email.parser
import email.policy
import hashlib
import json
import os
import socket
import sys
import threading
import time

MAX_HEADER = 64 * 1024
SLOW_READ_CHUNK = 64 * 1024
SLOW_READ_RATE = 4 * 1024 * 1024  # bytes a second
SLOW_READ_SECONDS = 4.0

lock = threading.Lock()
devices = {}
replies = {}       # (address, method, path) -> standing reply
once_replies = {}  # (address, method, path) -> list of replies
request_seq = [0]
out_lock = threading.Lock()
work_dir = "."


def emit(obj):
    line = obj if isinstance(obj, str) else json.dumps(obj)
    with out_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def switch_defaults():
    slots = "*".join(["Slot%d" % i for i in range(1, 10)] + ["SlotA"])
    ok = b"<response><status>OK</status><text>Done</text></response>"
    return {
        ("GET", "/"): {"body": b"<html><body>switch</body></html>"},
        ("GET", "/config/icfg_protect_reset"): {"body": b"0|0"},
        ("GET", "/config/icfg_profile_list"): {"body": slots.encode()},
        ("POST", "/config/icfg_profile_delete"): {"body": b"OK"},
        ("POST", "/config/icfg_profile_upload"): {"body": ok},
        ("POST", "/config/vrk_firmware"): {"body": ok},
    }


def node_defaults():
    options = "".join("<option value=\"%d\">%d: (empty)</option>" % (i, i) for i in range(1, 41))
    page = ("<html><body><select name=\"profile\">%s</select></body></html>" % options).encode()
    done = b"<html><body><span class=\"msg\">\nDone</span></body></html>"
    return {
        ("GET", "/cgi-bin/toolbox_profile.cgi"): {"body": page},
        ("POST", "/cgi-bin/toolbox_profile.cgi"): {"body": done},
        ("POST", "/cgi-bin/toolbox_firmware.cgi"): {"body": done},
    }


def find_reply(address, method, path):
    with lock:
        key = (address, method, path)
        queue = once_replies.get(key)
        if queue:
            return queue.pop(0)
        if key in replies:
            return replies[key]
        page = switch_load_page(address, method, path)
        if page is not None:
            return page
        device = devices.get(address, {})
        kind = device.get("kind", "switch")
        table = switch_defaults() if kind == "switch" else node_defaults()
        if (method, path) in table:
            return table[(method, path)]
    return {"status": 404, "reason": "Not Found", "body": b"not found"}


switch_loads = {}  # address -> the switch's ports, rate and counter base


SWITCH_LOAD_PAGES = [("GET", "/config/ports"), ("GET", "/stat/poe_status"), ("GET", "/config/portlegend"),
                     ("GET", "/config/vrk"), ("GET", "/config/groups"), ("GET", "/stat/vrk_ports"),
                     ("POST", "/stat/ports")]


def set_switch_load(cmd):
    for method, path in SWITCH_LOAD_PAGES:
        replies.pop((cmd["address"], method, path), None)
        once_replies.pop((cmd["address"], method, path), None)
    switch_loads[cmd["address"]] = {
        "ports": int(cmd.get("ports", 26)),
        "rate": int(cmd.get("rate", 125000)),
        "groups": cmd.get("groups"),
        "vrk": cmd.get("vrk", "Tloc/45|Trem/50|Tphy/52|fan1/3000|fan2/3100|fan3/0|fan4/0"),
        "start": time.monotonic(),
    }


def switch_load_page(address, method, path):
    """The load pages of a switch set up by switch_load (caller holds the lock)."""
    load = switch_loads.get(address)
    if load is None:
        return None
    n = load["ports"]
    if method == "POST" and path == "/stat/ports":
        load["start"] = time.monotonic()
        return {"body": b"OK"}
    if method != "GET":
        return None
    if path == "/config/ports":
        text = "".join("%d/1/x/x/x/x/x/x/x/Up/1Gfdx/x/x/x/x/x/x/x/x|" % i for i in range(1, n + 1))
    elif path == "/stat/poe_status":
        text = "".join("%d/on/0/x/x/Searching|" % i for i in range(1, n + 1))
    elif path == "/config/portlegend":
        text = "/".join("Port %d" % i for i in range(1, n + 1))
    elif path == "/config/vrk":
        text = load["vrk"]
    elif path == "/config/groups":
        text = load["groups"] if load["groups"] is not None else \
            "1/x/Default/%s/x/#ff8000/0/x/x/x" % ",".join(str(i) for i in range(1, n + 1))
    elif path == "/stat/vrk_ports":
        elapsed = time.monotonic() - load["start"]
        stamp = int(elapsed * 100) + 1
        rx = int(load["rate"] * elapsed)
        text = "|".join("%d/%d/x/x/%d/%d/x/x/0" % (i, stamp, rx, rx // 2) for i in range(1, n + 1))
    else:
        return None
    return {"body": text.encode()}


def parse_auth_params(text):
    params = {}
    i = 0
    while i < len(text):
        while i < len(text) and text[i] in " ,":
            i += 1
        eq = text.find("=", i)
        if eq < 0:
            break
        name = text[i:eq].strip().lower()
        i = eq + 1
        if i < len(text) and text[i] == '"':
            j = i + 1
            value = ""
            while j < len(text) and text[j] != '"':
                if text[j] == "\\" and j + 1 < len(text):
                    j += 1
                value += text[j]
                j += 1
            i = j + 1
        else:
            j = text.find(",", i)
            j = len(text) if j < 0 else j
            value = text[i:j].strip()
            i = j
        params[name] = value
    return params


def md5(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest()


def authorized(device, method, path, headers):
    password = device.get("password")
    if password is None:
        return True
    user = device.get("user", "admin")
    value = headers.get("authorization", "")
    if device.get("scheme", "Basic") == "Basic":
        if not value.startswith("Basic "):
            return False
        try:
            decoded = base64.b64decode(value[6:].strip()).decode("utf-8")
        except Exception:
            return False
        return decoded == "%s:%s" % (user, password)
    if not value.startswith("Digest "):
        return False
    p = parse_auth_params(value[7:])
    if p.get("username") != user or p.get("realm") != device.get("realm", ""):
        return False
    ha1 = md5("%s:%s:%s" % (user, device.get("realm", ""), password))
    ha2 = md5("%s:%s" % (method, p.get("uri", "")))
    if p.get("qop"):
        expected = md5(":".join([ha1, p.get("nonce", ""), p.get("nc", ""), p.get("cnonce", ""), p["qop"], ha2]))
    else:
        expected = md5(":".join([ha1, p.get("nonce", ""), ha2]))
    return expected == p.get("response")


def challenge(device):
    realm = device.get("realm", "").replace("\\", "\\\\").replace('"', '\\"')
    if device.get("scheme", "Basic") == "Basic":
        return 'Basic realm="%s"' % realm
    nonce = base64.b64encode(os.urandom(12)).decode()
    return 'Digest realm="%s", qop="auth", nonce="%s", algorithm=MD5' % (realm, nonce)


def read_head(conn, buffer):
    while b"\r\n\r\n" not in buffer:
        if len(buffer) > MAX_HEADER:
            return None, buffer
        chunk = conn.recv(65536)
        if not chunk:
            return None, buffer
        buffer += chunk
    end = buffer.index(b"\r\n\r\n")
    return buffer[:end].decode("latin-1"), buffer[end + 4:]


def read_body(conn, buffer, length, slow=False):
    parts = [buffer[:length]]
    have = len(parts[0])
    rest = buffer[length:]
    start = time.monotonic()
    while have < length:
        pacing = slow and time.monotonic() - start < SLOW_READ_SECONDS
        chunk = conn.recv(min(SLOW_READ_CHUNK if pacing else 1 << 20, length - have))
        if not chunk:
            break
        parts.append(chunk)
        have += len(chunk)
        if pacing:
            wait = start + have / SLOW_READ_RATE - time.monotonic()
            if wait > 0:
                time.sleep(wait)
    return b"".join(parts), rest, have >= length


def parse_parts(content_type, body, seq):
    if not content_type.lower().startswith("multipart/"):
        return []
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + content_type.encode("latin-1") + b"\r\n\r\n" + body)
    out = []
    if not message.is_multipart():
        return out
    for index, part in enumerate(message.iter_parts()):
        data = part.get_payload(decode=True) or b""
        name = os.path.join(work_dir, "req-%d.part-%d" % (seq, index))
        with open(name, "wb") as f:
            f.write(data)
        disposition = part.get("Content-Disposition", "")
        out.append({
            "name": part.get_param("name", header="content-disposition"),
            "filename": part.get_param("filename", header="content-disposition"),
            "content_type": part.get("Content-Type", ""),
            "disposition": str(disposition),
            "data_file": name,
        })
    return out


def log_request(address, method, path, header_list, body, complete, is_authorized, content_type, parse=True):
    with lock:
        request_seq[0] += 1
        seq = request_seq[0]
    body_file = os.path.join(work_dir, "req-%d.body" % seq)
    with open(body_file, "wb") as f:
        f.write(body)
    try:
        parts = parse_parts(content_type, body, seq) if complete and parse else []
    except Exception as e:  # a broken body is logged, not fatal
        sys.stderr.write("multipart parse error: %s\n" % e)
        parts = []
    emit({"event": "request", "seq": seq, "time": time.monotonic(), "address": address, "method": method, "path": path,
          "headers": header_list, "authorized": is_authorized, "complete": complete,
          "body_file": body_file, "parts": parts})


def send_response(conn, reply, keep_alive, extra_headers=()):
    status = reply.get("status", 200)
    reason = reply.get("reason", "OK" if status < 400 else "Error")
    body = reply.get("body", b"")
    size = reply.get("size", 0)
    if size and size > 0:
        pattern = body or b"x"
        body = (pattern * (size // len(pattern) + 1))[:size]
    misbehave = reply.get("misbehave", "")
    if misbehave == "silence":
        while conn.recv(65536):
            pass
        return False
    length = len(body)
    if misbehave == "length_longer":
        length = len(body) + 100
    elif misbehave == "length_shorter":
        length = max(0, len(body) - 10)
    head = ["HTTP/1.1 %d %s" % (status, reason), "Content-Length: %d" % length]
    for k, v in list(reply.get("headers", [])) + list(extra_headers):
        head.append("%s: %s" % (k, v))
    closing = not keep_alive or misbehave in ("length_longer", "length_shorter", "close_mid_body", "trickle")
    head.append("Connection: %s" % ("close" if closing else "keep-alive"))
    data = ("\r\n".join(head) + "\r\n\r\n").encode("latin-1")
    if misbehave == "close_mid_body":
        conn.sendall(data + body[:len(body) // 2])
        return False
    if misbehave == "trickle":
        conn.sendall(data)
        for i in range(len(body)):
            conn.sendall(body[i:i + 1])
            time.sleep(0.1)
        return False
    conn.sendall(data + body)
    return not closing


def serve_connection(conn, address):
    buffer = b""
    try:
        while True:
            head, buffer = read_head(conn, buffer)
            if head is None:
                return
            lines = head.split("\r\n")
            try:
                method, target, _ = lines[0].split(" ", 2)
            except ValueError:
                return
            header_list = []
            headers = {}
            for line in lines[1:]:
                if ":" in line:
                    k, v = line.split(":", 1)
                    header_list.append([k.strip(), v.strip()])
                    headers[k.strip().lower()] = v.strip()
            path = target.split("?", 1)[0]
            with lock:
                device = dict(devices.get(address, {"kind": "switch"}))
            is_authorized = authorized(device, method, target, headers)
            reply = find_reply(address, method, path) if is_authorized else None
            length = int(headers.get("content-length", "0") or 0)
            if not is_authorized and device.get("reject_before_body") and length > 0:
                log_request(address, method, path, header_list, b"", False, False, "")
                send_response(conn, {"status": 401, "reason": "Unauthorized", "body": b"login"}, False,
                              [("WWW-Authenticate", challenge(device))])
                conn.shutdown(socket.SHUT_RDWR)
                return
            if reply is not None and reply.get("misbehave") == "reject_before_body" and length > 0:
                log_request(address, method, path, header_list, b"", False, is_authorized, "")
                send_response(conn, {"status": 401, "reason": "Unauthorized", "body": b"login"}, False,
                              [("WWW-Authenticate", challenge(device))])
                conn.shutdown(socket.SHUT_RDWR)
                return
            slow = reply is not None and reply.get("misbehave") == "slow_read"
            if slow:
                # A fixed window: what waits in it makes no progress for the sender.
                conn.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 256 * 1024)
            body, buffer, complete = read_body(conn, buffer, length, slow)
            # Parsing a large body would hold its answer past the sender's stall time-out.
            log_request(address, method, path, header_list, body, complete, is_authorized,
                        headers.get("content-type", ""), not slow)
            if not complete:
                return
            keep_alive = headers.get("connection", "").lower() != "close"
            if not is_authorized:
                keep = send_response(conn, {"status": 401, "reason": "Unauthorized", "body": b"login"},
                                     keep_alive, [("WWW-Authenticate", challenge(device))])
            else:
                keep = send_response(conn, reply, keep_alive)
            if not keep:
                return
    except OSError:
        return
    finally:
        try:
            conn.close()
        except OSError:
            pass


def accept_loop(server, address):
    while True:
        try:
            conn, _ = server.accept()
        except OSError:
            return
        threading.Thread(target=serve_connection, args=(conn, address), daemon=True).start()


def decode_reply(cmd):
    reply = {k: v for k, v in cmd.items() if k not in ("cmd", "address", "method", "path", "once", "seq")}
    reply["body"] = base64.b64decode(cmd.get("body", ""))
    return reply


def handle_command(cmd):
    kind = cmd.get("cmd")
    if kind == "device":
        with lock:
            devices[cmd["address"]] = {
                "kind": cmd.get("kind", "switch"),
                "user": cmd.get("user", "admin"),
                "password": cmd.get("password"),
                "scheme": cmd.get("scheme", "Basic"),
                "realm": cmd.get("realm", ""),
                "reject_before_body": cmd.get("reject_before_body", False),
            }
    elif kind == "reply":
        key = (cmd["address"], cmd.get("method", "GET"), cmd["path"])
        reply = decode_reply(cmd)
        with lock:
            if cmd.get("once"):
                once_replies.setdefault(key, []).append(reply)
            else:
                replies[key] = reply
    elif kind == "switch_load":
        with lock:
            set_switch_load(cmd)
    elif kind == "clear":
        pass
    emit({"event": "ack", "seq": cmd.get("seq", 0)})


def main():
    global work_dir
    p = argparse.ArgumentParser()
    p.add_argument("--listen", action="append", default=[])
    p.add_argument("--port", type=int, default=80)
    p.add_argument("--dir", default=".")
    args = p.parse_args()
    work_dir = args.dir
    for address in args.listen:
        server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        server.bind((address, args.port))
        server.listen(64)
        threading.Thread(target=accept_loop, args=(server, address), daemon=True).start()
    emit("PORT %d" % args.port)
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        try:
            handle_command(json.loads(line))
        except Exception as e:
            sys.stderr.write("bad command: %s\n" % e)
            emit({"event": "ack", "seq": -1, "error": str(e)})


if __name__ == "__main__":
    main()
