"""Moving about the main scene as a user does: back to the tabs, onto a tab, back one page."""

import pyatspi

from ui import StepFailed


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # a page taken away takes its objects with it
        return False


def back(screen, what="the page before"):
    """Presses the bar's "返回" and waits until that button has left the window with its page."""
    button = screen.wait("the back button", role="button", name="返回")
    screen.press(button)
    screen.wait_until(lambda: not showing(button), "back to " + what)


def to_page(screen, title, left):
    """Waits for the page `title` to show and for the page `left` to have gone from the bus."""
    screen.wait("the page " + title, role="label", name=title)
    screen.wait_gone("the page %s under %s" % (left, title), role="label", name=left)


def to_tab(screen, name, pages=16):
    """Goes back page by page to the main scene's tabs, then opens the tab `name`. `pages` is
    the most backs it presses: on a loaded machine a back can leave the page where it was (a
    run once stayed on 个人空间 after eight), and the next one takes it back."""
    # A message box ("发送成功") stays its time over the page and keeps the taps off it, as a
    # user sees: wait for it to go.
    screen.wait_gone("the message box", role="alert")
    for _ in range(pages):
        # The page a back uncovers shows its own back button once it has come to rest. What
        # was seen decides: asked again a moment later, a bar laying out its items anew may
        # have no back button on the bus for that moment, and the tabs were never reached.
        seen = screen.wait_until(lambda: ("back" if screen.first(role="button", name="返回") else None)
                                 or ("tabs" if screen.first(role="page tab", name=name) else None),
                                 "the tab %r: the tabs or a back button" % name, timeout=10)
        if seen == "tabs":
            break
        back(screen)
    tab = screen.wait("the tab " + name, role="page tab", name=name)
    screen.press(tab)
    screen.wait_until(lambda: tab.getState().contains(pyatspi.STATE_SELECTED), "the tab %s selected" % name)
    # A tab keeps the pages an earlier road pushed on it: back to its first page.
    for _ in range(pages):
        if not screen.first(role="button", name="返回"):
            break
        back(screen)
    return tab


def home_at_top(screen):
    """Turns the home tab's list back to its top: a road that turned it down, or a wheel's
    turns that a busy machine delivered after the road had left the list they were for,
    leave it where they turned it, and the learning arrangement's header off the window."""
    home = screen.wait("the home list", role="list", name="首页")

    def at_top():
        if on_window(screen, name="我的学习安排"):
            return True
        screen.wheel_up(home, 10)
        return False

    screen.wait_until(at_top, "the home tab at its top", timeout=20)
    return home


def press_arrangement_more(screen):
    """The learning arrangement's "查看更多", on the home tab, pressed."""
    home_at_top(screen)
    screen.press("the learning arrangement's more", role="button", name="查看更多")


def in_window(screen, node):
    """Whether `node` lies on the window: a page pushed over another, or a list beside the one
    showing, leaves objects on the bus that are away from it or of no size."""
    try:
        window = screen.window().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except Exception:
        return False
    return (box.width > 0 and box.height > 0 and box.x >= window.x and box.y >= window.y
            and box.x + box.width <= window.x + window.width + 1)


def on_window(screen, **query):
    """What matches `query` and lies on the window."""
    return [node for node in screen.all(**query) if in_window(screen, node)]


def wait_still(screen, node, what):
    """Waits until `node` has stopped moving: a page sliding in carries its objects along, and a
    tap aimed at one of them meanwhile lands beside it."""
    last = []

    def still():
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        now = (box.x, box.y, box.width, box.height)
        if last and last[-1] == now:
            return True
        last.append(now)
        return False

    screen.wait_until(still, what + " at rest")
    return node


def type_text(screen, field, text):
    """Types into a text field once its page has come to rest: the caret goes where a tap puts
    it, and a tap on a page still sliding in lands on the page under it."""
    screen.type_into(wait_still(screen, field, "the text field"), text)
