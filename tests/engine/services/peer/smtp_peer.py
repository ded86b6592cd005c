"""A mail server for the mail client's tests (Debian's aiosmtpd).

mode "tls": STARTTLS required, AUTH only inside TLS; mode "plain": no TLS at all,
AUTH offered in the clear (a client that logs in here has leaked its password).
Writes its port to <out>/port, every AUTH attempt to <out>/auth.log and each
received message, parsed, to <out>/mail.json.
"""
import argparse, hashlib, json, os, socket, ssl, time
from email import policy
from email.parser import BytesParser
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

ap = argparse.ArgumentParser()
ap.add_argument("--mode", choices=["tls", "plain"], required=True)
ap.add_argument("--out", required=True)
ap.add_argument("--cert")
ap.add_argument("--key")
ap.add_argument("--user", required=True)
ap.add_argument("--password", required=True)
args = ap.parse_args()


def note(line):
    with open(os.path.join(args.out, "auth.log"), "a") as f:
        f.write(line + "\n")


def authenticator(server, session, envelope, mechanism, auth_data):
    note("AUTH " + mechanism)
    ok = auth_data.login.decode() == args.user and auth_data.password.decode() == args.password
    return AuthResult(success=ok)


class Handler:
    async def handle_DATA(self, server, session, envelope):
        msg = BytesParser(policy=policy.default).parsebytes(envelope.content)
        out = {"from": envelope.mail_from, "to": envelope.rcpt_tos, "subject": str(msg["subject"]),
               "header_from": str(msg["from"]), "body": "", "attachments": [],
               "authenticated": bool(session.authenticated)}
        for part in msg.walk():
            if part.is_multipart():
                continue
            if part.get_filename():
                data = part.get_payload(decode=True)
                out["attachments"].append({"filename": part.get_filename(), "size": len(data),
                                           "sha256": hashlib.sha256(data).hexdigest()})
            elif part.get_content_type() == "text/plain":
                out["body"] = part.get_content()
        with open(os.path.join(args.out, "mail.json"), "w") as f:
            json.dump(out, f, ensure_ascii=False)
        return "250 OK"


s = socket.socket()
s.bind(("127.0.0.1", 0))
port = s.getsockname()[1]
s.close()
kwargs = dict(authenticator=authenticator, auth_required=True)
if args.mode == "tls":
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(args.cert, args.key)
    kwargs.update(tls_context=ctx, require_starttls=True, auth_require_tls=True)
else:
    kwargs.update(auth_require_tls=False)
controller = Controller(Handler(), hostname="127.0.0.1", port=port, **kwargs)
controller.start()
with open(os.path.join(args.out, "port.tmp"), "w") as f:
    f.write(str(port))
os.rename(os.path.join(args.out, "port.tmp"), os.path.join(args.out, "port"))
try:
    while True:
        time.sleep(0.2)
finally:
    controller.stop()
