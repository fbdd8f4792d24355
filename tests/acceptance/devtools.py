"""Runs a script in one of the app's pages through its web engine's debugging port (the app
started with `debugging_port`), as a developer's tools do: a minimal client of the DevTools
protocol over a WebSocket, on the standard library alone. For what a road cannot wait for
in real time, such as an exam's clock moved on by an hour."""

import base64
import json
import os
import socket
import struct
import urllib.parse
import urllib.request


def _targets(port):
    with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port, timeout=5) as answer:
        return [target for target in json.load(answer) if target.get("type") == "page"]


def evaluate(port, expression, url_part="", timeout=10):
    """The value of `expression` in the first page whose address holds `url_part`."""
    target = next((t for t in _targets(port) if url_part in t.get("url", "")), None)
    if target is None or not target.get("webSocketDebuggerUrl"):
        raise RuntimeError("no page at %r on the debugging port" % url_part)
    address = urllib.parse.urlparse(target["webSocketDebuggerUrl"])
    with socket.create_connection((address.hostname, address.port), timeout=timeout) as sock:
        _handshake(sock, address)
        _send(sock, json.dumps({"id": 1, "method": "Runtime.evaluate",
                                "params": {"expression": expression, "returnByValue": True,
                                           "awaitPromise": True}}))
        while True:
            message = json.loads(_receive(sock))
            if message.get("id") != 1:
                continue
            result = message.get("result", {})
            if "exceptionDetails" in result:
                raise RuntimeError("the page's script failed: %s" % result["exceptionDetails"])
            return result.get("result", {}).get("value")


def _handshake(sock, address):
    key = base64.b64encode(os.urandom(16)).decode()
    request = ("GET %s HTTP/1.1\r\nHost: %s:%d\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\n\r\n"
               % (address.path, address.hostname, address.port, key))
    sock.sendall(request.encode())
    head = b""
    while b"\r\n\r\n" not in head:
        chunk = sock.recv(1)
        if not chunk:
            raise RuntimeError("the debugging port closed the connection")
        head += chunk
    if b" 101 " not in head.split(b"\r\n", 1)[0]:
        raise RuntimeError("the debugging port refused the connection: %r" % head[:80])


def _send(sock, text):
    payload = text.encode()
    mask = os.urandom(4)
    header = bytes([0x81])
    if len(payload) < 126:
        header += bytes([0x80 | len(payload)])
    elif len(payload) < 65536:
        header += bytes([0x80 | 126]) + struct.pack("!H", len(payload))
    else:
        header += bytes([0x80 | 127]) + struct.pack("!Q", len(payload))
    masked = bytes(byte ^ mask[i % 4] for i, byte in enumerate(payload))
    sock.sendall(header + mask + masked)


def _exactly(sock, count):
    data = b""
    while len(data) < count:
        chunk = sock.recv(count - len(data))
        if not chunk:
            raise RuntimeError("the debugging port closed the connection")
        data += chunk
    return data


def _receive(sock):
    """The next text message, its fragments joined; control frames are skipped."""
    parts = []
    while True:
        first, second = _exactly(sock, 2)
        opcode = first & 0x0F
        length = second & 0x7F
        if length == 126:
            length = struct.unpack("!H", _exactly(sock, 2))[0]
        elif length == 127:
            length = struct.unpack("!Q", _exactly(sock, 8))[0]
        mask = _exactly(sock, 4) if second & 0x80 else None
        payload = _exactly(sock, length)
        if mask:
            payload = bytes(byte ^ mask[i % 4] for i, byte in enumerate(payload))
        if opcode == 0x8:
            raise RuntimeError("the debugging port closed the connection")
        if opcode in (0x9, 0xA):
            continue
        parts.append(payload)
        if first & 0x80:
            return b"".join(parts).decode()
