#!/usr/bin/python3
"""Loopback SMTP server for the mail tests.

Prints "PORT <n>" once listening, then one JSON line per event:
{"event": "auth", "mechanism": ..., "login": ..., "success": ...}
{"event": "message", "mail_from": ..., "rcpt_tos": [...], "data": <base64 of the received bytes>}
"""
import argparse
import asyncio
import base64
import json
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def emit(obj):
    sys.stdout.write(json.dumps(obj) + "\n")
    sys.stdout.flush()


class Handler:
    async def handle_DATA(self, server, session, envelope):
        emit({
            "event": "message",
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "data": base64.b64encode(envelope.original_content or b"").decode("ascii"),
        })
        return "250 OK"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--mode", choices=["plain", "starttls", "tls"], default="plain")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user", default="")
    p.add_argument("--password", default="")
    p.add_argument("--auth-required", action="store_true")
    args = p.parse_args()

    context = None
    if args.mode != "plain":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)

    def authenticator(server, session, envelope, mechanism, auth_data):
        login = auth_data.login.decode("utf-8", "replace")
        password = auth_data.password.decode("utf-8", "replace")
        ok = bool(args.user) and login == args.user and password == args.password
        emit({"event": "auth", "mechanism": mechanism, "login": login, "success": ok})
        return AuthResult(success=ok)

    def factory():
        return SMTP(
            Handler(),
            hostname="localhost",
            tls_context=context if args.mode == "starttls" else None,
            require_starttls=args.mode == "starttls",
            authenticator=authenticator,
            auth_required=args.auth_required,
            # aiosmtpd only counts STARTTLS as encryption; implicit TLS is encrypted too.
            auth_require_tls=args.mode != "tls",
            decode_data=False,
        )

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(
        factory, host="127.0.0.1", port=0, ssl=context if args.mode == "tls" else None))
    emit_port = server.sockets[0].getsockname()[1]
    sys.stdout.write("PORT %d\n" % emit_port)
    sys.stdout.flush()

    # Stop when the test closes our stdin (or dies).
    def stdin_closed():
        loop.stop()
    loop.add_reader(sys.stdin.fileno(), lambda: (sys.stdin.read(1) or stdin_closed()) and None)
    loop.run_forever()
    server.close()


if __name__ == "__main__":
    main()
