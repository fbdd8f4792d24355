"""A road walked with the keyboard alone: Tab to a control, Return or Space to press it, Home
and the arrows through a list's rows. The accessibility bus only tells what shows and
where the focus is; nothing is pressed through it and the pointer is not used."""

import pyatspi
from gi.repository import GLib

import roads_personal
import roads_start
from roads_course import COURSE
from roads_nav import showing, to_page
from steps import focused
from ui import StepFailed


class FocusWatch:
    """Counts the focus moves the app reports, so that each key is followed by its effect."""

    def __init__(self):
        self.moves = 0
        pyatspi.Registry.registerEventListener(self._seen, "object:state-changed:focused")

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._seen, "object:state-changed:focused")

    def _seen(self, event):
        if event.detail1:
            self.moves += 1

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.moves


def _key(screen, watch, key):
    """Presses a key that moves the focus and waits for the move."""
    before = watch.pump()
    screen.keys(key)
    screen.wait_until(lambda: watch.pump() > before, "the focus moving on " + key, timeout=5)


def tab_to(screen, watch, what, node, limit=60):
    """Tabs until `node` has the focus."""
    for _ in range(limit):
        if focused(node):
            return node
        if not showing(node):
            raise StepFailed(what + " went from the window before the focus reached it")
        _key(screen, watch, "Tab")
    raise StepFailed("%s: %d presses of Tab never reached it" % (what, limit))


def press_by_key(screen, watch, what, key="Return", **query):
    node = tab_to(screen, watch, what, screen.wait(what, **query))
    screen.keys(key)
    return node


def choose_row(screen, watch, what, **query):
    """Tabs to the list that shows the row, then goes down to it from the first row and
    presses Return."""
    row = screen.wait(what, role="list item", **query)
    rows_list = row.parent
    tab_to(screen, watch, "the list holding " + what, rows_list)

    def top(node):
        return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y

    screen.keys("Home")
    rows = sorted((node for node in rows_list if node is not None and node.getRole() == pyatspi.ROLE_LIST_ITEM
                   and showing(node)), key=top)
    names = [node.name for node in rows]
    if row.name not in names:
        raise StepFailed("%s is not among the list's rows: %s" % (what, names))
    for _ in range(names.index(row.name)):
        screen.keys("Down")
    # A screen reader hears the row the arrows came to, as a sighted user sees its frame.
    screen.wait_until(lambda: focused(row), what + " told as focused")
    screen.keys("Return")


def back_by_key(screen, watch, what):
    button = press_by_key(screen, watch, "the back button", role="button", name="返回")
    screen.wait_until(lambda: not showing(button), "back to " + what)


def _leave_player(screen, watch):
    """Back from the player to the course's detail; the question whether to go on learning
    is given up."""
    for attempt in range(6):
        if attempt:
            # After a back, the screen under the player (or the question) takes a moment to
            # show; a 返回 seen meanwhile may be the detail's own, which would leave the course.
            try:
                screen.wait_until(lambda: screen.first(role="label", name="任务详情") is not None
                                  or screen.first(role="button", name="放弃") is not None,
                                  "the course's detail or the question", timeout=3)
            except StepFailed:
                pass
        if screen.first(role="label", name="任务详情") is not None:
            return
        give_up = screen.first(role="button", name="放弃")
        if give_up is not None:
            tab_to(screen, watch, "the question's give-up button", give_up)
            screen.keys("space")
            screen.wait_until(lambda: not showing(give_up), "the question answered")
            continue
        if screen.first(role="button", name="返回") is None:
            # The player's bars hide after a while; a key brings them back, as a tap does.
            screen.keys("shift")
        # The back leads to the detail, or first to the question, over which the bars stay.
        button = press_by_key(screen, watch, "the back button", role="button", name="返回")
        screen.wait_until(lambda: not showing(button) or screen.first(role="button", name="放弃") is not None,
                          "back to the course's detail or its question")
    screen.wait("the course's detail", role="label", name="任务详情")


def keyboard_only(screen):
    """From the login screen the logout road left, to the same screen again."""
    watch = FocusWatch()
    try:
        _walk(screen, watch)
    finally:
        watch.close()


def _walk(screen, watch):
    tenant = screen.wait("the login screen", role="text", name="企业ID", timeout=20)
    screen.activate_window()
    tab_to(screen, watch, "the tenant field", tenant)
    roads_start.type_credentials(screen)

    # The start-up advertisement comes again after a login.
    close = press_by_key(screen, watch, "the start-up advertisement's close button", role="button", name="关闭")
    screen.wait_until(lambda: not showing(close), "the advertisement closed")
    home = screen.wait("the home tab", role="page tab", name="首页", timeout=20)
    screen.wait_until(lambda: home.getState().contains(pyatspi.STATE_SELECTED), "the home tab selected")

    choose_row(screen, watch, "the course's row", contains=COURSE)
    screen.wait("the course's detail", role="label", name="任务详情")
    detail = press_by_key(screen, watch, "play", role="button", name="立即学习")
    # The courseware the course goes on with: a video, or a document once the video is done.
    screen.wait_until(lambda: not showing(detail), "the courseware open", timeout=20)
    _leave_player(screen, watch)
    back_by_key(screen, watch, "the home tab")

    mine = press_by_key(screen, watch, "the tab 我的", key="space", role="page tab", name="我的")
    screen.wait_until(lambda: mine.getState().contains(pyatspi.STATE_SELECTED), "the tab 我的 selected")
    press_by_key(screen, watch, "the settings button", role="button", name="设置")
    to_page(screen, "设置", "我的")
    choose_row(screen, watch, "the logout", name="退出登录")
    question = screen.wait("the logout's question", role="alert", name="退出登录?")
    press_by_key(screen, watch, "its confirmation", key="space", role="button", name="确定", within=question)
    roads_personal.wait_logged_out(screen)
