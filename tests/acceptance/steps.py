"""Steps the roads share: waiting for loaded pictures, for the back end's answers, and paging a
list with the wheel."""

import pyatspi


DEV = "http://127.0.0.1:"


# -- what the roads share ----------------------------------------------------------------------

def loaded_pictures(screen, part):
    """The showing picture views whose loaded picture's address holds `part`."""
    return [node for node in screen.all(description=part)
            if (node.description or "").startswith(DEV)]


def wait_pictures(screen, part, what, count=1, timeout=20):
    return screen.wait_until(lambda: len(loaded_pictures(screen, part)) >= count and loaded_pictures(screen, part),
                             "%s: %d loaded picture(s) under %r" % (what, count, part), timeout)


# The engines' libraries, one each: the web engine, the media framework, the PDF engine.
ENGINES = ("libQt6WebEngineCore.so", "libQt6Multimedia.so", "libQt6Pdf.so")


def mapped_engines(screen):
    """The engines' libraries the launched app has mapped."""
    with open("/proc/%d/maps" % screen.session.app.pid, encoding="utf-8", errors="replace") as f:
        maps = f.read()
    return [engine for engine in ENGINES if "/" + engine in maps]


def requests_to(screen, path_part, status=None):
    """The answered requests whose address holds `path_part`; one that ends in "?" matches the
    path exactly, whatever the query."""
    def matches(address):
        if path_part.endswith("?"):
            return address.split("?", 1)[0] == path_part[:-1]
        return path_part in address
    return [row for row in screen.session.requests()
            if matches(row[2]) and (status is None or row[0] == status)]


def wait_request(screen, path_part, what, status=200, count=1, timeout=20):
    return screen.wait_until(lambda: len(requests_to(screen, path_part, status)) >= count,
                             "%s: %d answered request(s) to %r" % (what, count, path_part), timeout)


def wheel_until_second_page(screen, list_node, page_request, first_count, what, timeout=30):
    """Turns the wheel over a list until the back end has been asked for its next page."""
    def asked():
        if len(requests_to(screen, page_request)) > first_count:
            return True
        screen.wheel_down(list_node, 10)
        return False
    screen.wait_until(asked, what + ": the second page asked for by the wheel", timeout)


def focused(node):
    try:
        return node.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


class Heard:
    """What the app says took a state ("focused", "selected"), as "role: name", in order. The
    thing is asked for its role and name as it is told, while it is there to ask: pump often."""

    def __init__(self, state):
        self._event = "object:state-changed:" + state
        self.told = []
        pyatspi.Registry.registerEventListener(self._seen, self._event)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._seen, self._event)

    def _seen(self, event):
        try:
            if event.detail1 and event.source is not None:
                self.told.append("%s: %s" % (event.source.getRoleName(), event.source.name or ""))
        except Exception:  # gone as it was told
            self.told.append("(gone)")

    def pump(self):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.told

    def names(self):
        return [told.split(": ", 1)[-1] for told in self.pump()]


def texts_in(screen, node):
    """A row's name and the names of the labels it holds, as a reader meets them."""
    return [node.name or ""] + [label.name or "" for label in screen.all(role="label", within=node)]


def wait_sent_just_now(screen, row, what):
    """What the user just sent reads as sent now: the back end wrote its time in the zone the
    app lives in."""
    def just_now():
        texts = texts_in(screen, row)
        return any("刚刚" in text or "分钟前" in text for text in texts)

    try:
        screen.wait_until(just_now, what + " dated just now", timeout=10)
    except Exception:
        from ui import StepFailed
        raise StepFailed("%s is not dated just now: %s" % (what, texts_in(screen, row)))
