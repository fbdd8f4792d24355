"""The bundle's pages (exams, practices) as a screen reader reads them: the web engine puts each
page on the accessibility bus as a document of its own, whose controls offer only to take the
focus. A screen reader user moves the focus there and presses Space, as a keyboard user does;
the document is read whole, also what lies below the window's edge until the focus brings it
into view."""

import base64
import json
import os
import socket
import struct
import urllib.parse
import urllib.request

import pyatspi

from steps import focused
from ui import ROLE, StepFailed


def documents(screen):
    """The showing pages."""
    return screen.all(role="document")


def addresses(debugging_port):
    """The addresses of the app's pages, as its web engine lists them on its debugging port."""
    try:
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % debugging_port, timeout=5) as answer:
            return [target.get("url", "") for target in json.load(answer) if target.get("type") == "page"]
    except OSError:
        return []


def evaluate(debugging_port, address, expression, timeout=10):
    """Runs `expression` in the app's page at `address` as the page's own script would, through
    the web engine's debugging port (what an attacker's tool does), and gives its value."""
    with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % debugging_port, timeout=5) as answer:
        targets = [t for t in json.load(answer) if t.get("type") == "page" and t.get("url") == address]
    if not targets:
        raise RuntimeError("no page at %s" % address)
    endpoint = urllib.parse.urlparse(targets[0]["webSocketDebuggerUrl"])
    with socket.create_connection((endpoint.hostname, endpoint.port), timeout=timeout) as connection:
        key = base64.b64encode(os.urandom(16)).decode()
        connection.sendall(("GET %s HTTP/1.1\r\nHost: %s:%d\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            "Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\n\r\n"
                            % (endpoint.path, endpoint.hostname, endpoint.port, key)).encode())
        reader = connection.makefile("rb")
        while reader.readline() not in (b"\r\n", b""):
            pass
        message = json.dumps({"id": 1, "method": "Runtime.evaluate",
                              "params": {"expression": expression, "returnByValue": True,
                                         "awaitPromise": True}}).encode()
        mask = os.urandom(4)
        header = bytes([0x81]) + (bytes([0x80 | len(message)]) if len(message) < 126
                                  else bytes([0x80 | 126]) + struct.pack(">H", len(message)))
        connection.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(message)))
        while True:
            first, second = reader.read(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", reader.read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", reader.read(8))[0]
            payload = json.loads(reader.read(length))
            if payload.get("id") == 1:
                return payload.get("result", {}).get("result", {}).get("value")


def find_all(screen, role=None, name=None, contains=None, starts=None, within=None):
    """Every object of the showing pages (or of `within`) that matches, in reading order."""
    wanted = ROLE.get(role, role) if role else None
    found = []

    def visit(node, depth):
        if node is None or depth > 80:
            return
        try:
            node_name = node.name or ""
            if ((wanted is None or node.getRole() == wanted)
                    and (name is None or node_name == name)
                    and (contains is None or contains in node_name)
                    and (starts is None or node_name.startswith(starts))):
                found.append(node)
            count = node.childCount
        except Exception:  # gone while read
            return
        for index in range(count):
            try:
                visit(node.getChildAtIndex(index), depth + 1)
            except Exception:
                continue

    for root in ([within] if within is not None else documents(screen)):
        visit(root, 0)
    return found


def find(screen, **query):
    matches = find_all(screen, **query)
    return matches[0] if matches else None


def wait(screen, what, timeout=15, **query):
    return screen.wait_until(lambda: find(screen, **query), what, timeout)


def wait_gone(screen, what, timeout=15, **query):
    return screen.wait_until(lambda: find(screen, **query) is None, what, timeout)


def labels(screen, within=None):
    """The texts the page reads out, in order."""
    return [node.name for node in find_all(screen, role="label", within=within) if node.name]


def wait_text(screen, what, text, timeout=15):
    return screen.wait_until(lambda: text in labels(screen), what, timeout)


def press(screen, node_or_what, key="space", **query):
    """Moves the focus to a control of the page and presses it with the keyboard."""
    node = node_or_what if not isinstance(node_or_what, str) else wait(screen, node_or_what, **query)
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "SetFocus" not in names:
        raise StepFailed("%r cannot take the focus (actions: %s)" % (node.name, names))
    action.doAction(names.index("SetFocus"))
    screen.wait_until(lambda: focused(node), "%r takes the focus" % node.name, timeout=5)
    screen.keys(key)
    return node


def click(screen, node_or_what, **query):
    """A click with the pointer on a control of the page; one below the window's edge is
    brought into view first, as the wheel would."""
    node = node_or_what if not isinstance(node_or_what, str) else wait(screen, node_or_what, **query)
    if not _on_window(screen, node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("SetFocus"))
        screen.wait_until(lambda: _on_window(screen, node), "%r scrolled into view" % node.name, timeout=5)
    screen.click(node)
    return node


def _on_window(screen, node):
    """Whether the middle of `node`, where a click lands, lies on the part of the window its
    page shows in."""
    try:
        window = documents(screen)[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except Exception:
        return False
    x, y = box.x + box.width // 2, box.y + box.height // 2
    return (box.width > 0 and box.height > 0 and window.x <= x < window.x + window.width
            and window.y <= y < window.y + window.height)


def question(screen, number):
    """The group of the question numbered `number` (its legend names it)."""
    return wait(screen, "question %d" % number, role="panel", starts="第%d题 " % number)


def choose(screen, group, letters, by=press):
    """Ticks the choices `letters` ("B", "AC") of a question's group, by the keyboard or
    (`by=click`) the pointer."""
    for letter in letters:
        option = None
        for role in ("radio button", "check box"):
            option = find(screen, role=role, starts=letter + ". ", within=group)
            if option is not None:
                break
        if option is None:
            raise StepFailed("%r has no choice %s" % (group.name, letter))
        by(screen, option)
        screen.wait_until(lambda: option.getState().contains(pyatspi.STATE_CHECKED),
                          "the choice %s of %r ticked" % (letter, group.name), timeout=5)


def letters(answer):
    """The letters of a choice's right answer as the page writes it: "B", "ACD", "A. 正确"."""
    return answer.split(".", 1)[0].strip()


def right_answers(screen):
    """What a reviewed sheet or a marked practice shows as right, question by question:
    {number: (kind, answer)}; a choice's answer is its letters."""
    answers = {}
    for group in find_all(screen, role="panel", starts="第"):
        head = group.name.split(" ", 2)
        try:
            number = int(head[0][1:-1])
        except (ValueError, IndexError):
            continue
        kind = head[1][:3] if len(head) > 1 else ""
        texts = labels(screen, within=group)
        for index, text in enumerate(texts[:-1]):
            if text in ("正确答案：", "参考答案："):
                answers[number] = (kind, texts[index + 1])
                break
    return answers
