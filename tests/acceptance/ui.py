"""Drives the launched app as a person does: finds what shows on its window over the
accessibility bus (role, name, states), presses it with the accessible press action, and types
and scrolls with the X server's own input (xdotool) where a person uses keys or a wheel."""

import subprocess
import time

import pyatspi

ROLE = {
    "button": pyatspi.ROLE_PUSH_BUTTON,
    "text": pyatspi.ROLE_TEXT,
    "password text": pyatspi.ROLE_PASSWORD_TEXT,
    "label": pyatspi.ROLE_LABEL,
    "static": pyatspi.ROLE_STATIC,
    "list": pyatspi.ROLE_LIST,
    "list item": pyatspi.ROLE_LIST_ITEM,
    "page tab": pyatspi.ROLE_PAGE_TAB,
    "page tab list": pyatspi.ROLE_PAGE_TAB_LIST,
    "alert": pyatspi.ROLE_ALERT,
    "notification": pyatspi.ROLE_NOTIFICATION,
    "dialog": pyatspi.ROLE_DIALOG,
    "check box": pyatspi.ROLE_CHECK_BOX,
    "slider": pyatspi.ROLE_SLIDER,
    "window": pyatspi.ROLE_WINDOW,
    "frame": pyatspi.ROLE_FRAME,
    "menu bar": pyatspi.ROLE_MENU_BAR,
    "menu": pyatspi.ROLE_MENU,
    "menu item": pyatspi.ROLE_MENU_ITEM,
    "heading": pyatspi.ROLE_HEADING,
    "document": pyatspi.ROLE_DOCUMENT_WEB,
    "panel": pyatspi.ROLE_PANEL,
    "filler": pyatspi.ROLE_FILLER,
    "radio button": pyatspi.ROLE_RADIO_BUTTON,
}


class StepFailed(Exception):
    pass


# Keys that press the focused control, and the key that leaves a screen or a question.
PRESS_KEYS = {"Return", "KP_Enter", "space"}
BACK_NAME = "返回"


class Screen:
    """The app's window as the accessibility bus shows it."""

    def __init__(self, session, timeout_scale=1.0):
        self.session = session
        self.scale = timeout_scale
        self._app = None
        self._focus_log = None
        # The control last used on each screen (by the window's name): what the focus comes back
        # to when a screen over it goes.
        self.openers = {}
        # Whether each opener was inferred from the focus last told (a key), not pressed itself.
        self.openers_by_key = {}

    # -- the app on the bus ---------------------------------------------------------------------

    def window(self):
        """The app's window: its frame, not the web engine's own rendering windows, which the bus
        lists beside it as frames named "Offscreen"."""
        app = self.app()
        for index in range(app.childCount):
            try:
                child = app.getChildAtIndex(index)
                if child is not None and child.getRole() == pyatspi.ROLE_FRAME and (child.name or "") != "Offscreen":
                    return child
            except Exception:
                continue
        return app.getChildAtIndex(0)

    def app(self):
        if self._app is not None:
            return self._app
        pid = self.session.app.pid
        deadline = time.monotonic() + 60 * self.scale
        while time.monotonic() < deadline:
            if self.session.app.poll() is not None:
                raise StepFailed("the app stopped (exit %s)" % self.session.app.returncode)
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                try:
                    child = desktop.getChildAtIndex(index)
                    if child is not None and child.get_process_id() == pid:
                        self._app = child
                        return child
                except Exception:
                    continue
            time.sleep(0.1)
        raise StepFailed("the app never showed on the accessibility bus")

    def forget(self):
        self._app = None
        self.openers = {}
        # Whether each opener was inferred from the focus last told (a key), not pressed itself.
        self.openers_by_key = {}

    @property
    def focus_log(self):
        if self._focus_log is None:
            from focus_log import FocusLog
            self._focus_log = FocusLog()
        return self._focus_log

    # -- looking ----------------------------------------------------------------------------------

    def all(self, role=None, name=None, contains=None, description=None, within=None, covered=False,
            hidden=False):
        """Every showing object that matches, in tree order; with `covered`, also what is in
        view but does not show (a screen under another), and with `hidden` everything the tree
        holds, as a reader that ignores showing meets it."""
        found = []
        wanted_role = ROLE.get(role, role) if role else None
        kept = pyatspi.STATE_VISIBLE if covered else pyatspi.STATE_SHOWING

        def visit(node, depth):
            if node is None or depth > 60:
                return
            try:
                states = node.getState()
                if not hidden and not states.contains(kept) and depth > 1:
                    return
                if wanted_role is None or node.getRole() == wanted_role:
                    node_name = node.name or ""
                    if ((name is None or node_name == name)
                            and (contains is None or contains in node_name)
                            and (description is None or description in (node.description or ""))):
                        found.append(node)
                count = node.childCount
            except Exception:
                return
            for index in range(count):
                try:
                    child = node.getChildAtIndex(index)
                except Exception:
                    continue
                visit(child, depth + 1)

        visit(within or self.app(), 0)
        return found

    def first(self, **query):
        matches = self.all(**query)
        return matches[0] if matches else None

    def wait(self, what, timeout=15, **query):
        """The first showing object matching `query`, waited for."""
        return self.wait_until(lambda: self.first(**query), what, timeout)

    def wait_gone(self, what, timeout=15, **query):
        return self.wait_until(lambda: self.first(**query) is None, what, timeout)

    def wait_until(self, condition, what, timeout=15):
        deadline = time.monotonic() + timeout * self.scale
        while True:
            # What the app tells of the focus is heard as it comes, while it is there to ask.
            if self._focus_log is not None:
                self._focus_log.pump()
            if self.session.app is not None and self.session.app.poll() is not None:
                raise StepFailed("%s: the app stopped (exit %s)" % (what, self.session.app.returncode))
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise StepFailed("%s: not seen in %g s" % (what, timeout * self.scale))
            time.sleep(0.1)

    def texts(self):
        """What shows: each named object as 'role: name', for a failure's report."""
        lines = []
        for node in self.all():
            try:
                if node.name:
                    lines.append("%s: %s" % (node.getRoleName(), node.name))
            except Exception:
                pass
        return lines

    # -- acting -----------------------------------------------------------------------------------

    def press(self, node_or_what, **query):
        node = node_or_what if not isinstance(node_or_what, str) else self.wait(node_or_what, **query)
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        # A menu of a menu bar offers only to show its items.
        for wanted in ("press", "Press", "click", "activate", "ShowMenu", "showMenu", "SetFocus", "setFocus"):
            if wanted in names:
                taken = self._before_action(node=node)
                action.doAction(names.index(wanted))
                self._after_action(taken)
                return node
        raise StepFailed("%r has no press action (actions: %s)" % (node.name, names))

    # -- what the focus does after an action: the walk's checks made where they happen ----------

    def window_name(self):
        """The name the window is read by: the screen in front, then the product."""
        import accessible_tree
        return accessible_tree.window_name(self)

    def _before_action(self, node=None, keys=()):
        """What the checks after an action need to know of the window before it."""
        import accessible_tree
        pressing = node is not None or bool(PRESS_KEYS.intersection(keys))
        back = (node is not None and (node.name or "") == BACK_NAME) or "Escape" in keys
        taken = {"window": self.window_name(), "opener": None, "record": False, "alert": False, "back": back,
                 "by_key": node is None}
        if not (pressing or back):
            self.focus_log.start_action(taken["window"])
            return taken
        # Where a key lands: what was last told as focused, or, if that was missed, what the
        # tree says has the focus.
        keyed = None
        if node is None:
            keyed = self.focus_log.focused_now() or next(iter(accessible_tree.focused_showing(self)), None)
        if node is not None:
            taken["alert"] = accessible_tree.inside_alert(node)
        else:
            # An alert up holds the keys, whether or not its focus was told.
            taken["alert"] = ((keyed is not None and accessible_tree.inside_alert(keyed))
                              or accessible_tree.alert_with_buttons(self) is not None)
        if pressing and not back and not taken["alert"]:
            # The control pressed, or the one the key presses: where the focus comes back to
            # when what it opens goes. One that takes no focus (a picture) leaves nothing to
            # come back to.
            target = node if node is not None else keyed
            taken["record"] = True
            taken["opener"] = accessible_tree.opener_of(target)
        self.focus_log.start_action(taken["window"])
        return taken

    def _after_action(self, taken):
        import accessible_tree
        if taken["record"]:
            self.openers[taken["window"]] = taken["opener"]
            self.openers_by_key[taken["window"]] = taken["by_key"]
        if taken["alert"]:
            accessible_tree.check_focus_after_alert(self)
        elif taken["back"]:
            accessible_tree.check_focus_after_back(self, taken["window"])

    def click(self, node):
        """A tap with the pointer, for what offers no accessible action: once the thing holds
        still on the screen, as a person waits for a sliding page to stop before tapping."""
        last = []

        def still():
            centre = self.centre(node)
            held = last == [centre] and centre[0] >= 0 and centre[1] >= 0
            last[:] = [centre]
            return centre if held else None

        centre = self.wait_until(still, "%r holding still" % node.name, timeout=5)
        taken = self._before_action(node=node)
        self.tap_at(*centre)
        self._after_action(taken)
        return node

    def tap_at(self, x, y):
        """A tap with the pointer at a point of the screen (a video's picture, say)."""
        self.activate_window()
        self.move_pointer(x, y)
        self.focus_log.start_action(self.window_name())
        self.xdotool("click", "1")

    def type_into(self, field, text):
        """Puts the caret in a text field or text view and types, as a person does."""
        try:
            action = field.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            names = []
        if "SetFocus" in names or "setFocus" in names:
            action.doAction(names.index("SetFocus" if "SetFocus" in names else "setFocus"))
        else:
            self.click(field)
        self.type(text)

    def window_id(self):
        """The app's window on the X server, looked up each time: the app makes its window
        anew when the web engine or the video needs another kind of surface."""
        pid = str(self.session.app.pid)

        def find():
            out = self.xdotool("search", "--onlyvisible", "--pid", pid, "--name", "^Lumora$", check=False)
            ids = out.split()
            return ids[-1] if ids else None

        return self.wait_until(find, "the app's window")

    def activate_window(self):
        # Without a window manager Qt takes the window as active only when told it has the focus.
        self.xdotool("windowfocus", "--sync", self.window_id())

    def keys(self, *keys):
        self.activate_window()
        taken = self._before_action(keys=keys)
        self.xdotool("key", "--delay", "30", *keys)
        self._after_action(taken)

    def type(self, text):
        self.activate_window()
        # A character beyond the keyboard's map is typed by remapping a key first; the app
        # needs time to see each new map, or characters go missing.
        delay = "20" if text.isascii() else "120"
        self.xdotool("type", "--delay", delay, text)

    def wheel_down(self, node, steps=5):
        """Turns the wheel over the middle of `node`."""
        x, y = self.centre(node)
        self.move_pointer(x, y)
        # One xdotool for all the steps: a process per step makes a long list slow to turn.
        self.xdotool("click", "--repeat", str(steps), "--delay", "15", "5")

    def wheel_up(self, node, steps=5):
        """Turns the wheel back over the middle of `node`."""
        x, y = self.centre(node)
        self.move_pointer(x, y)
        self.xdotool("click", "--repeat", str(steps), "--delay", "15", "4")

    def move_pointer(self, x, y):
        # A synchronous move waits for the pointer to move, so a move to where it already is
        # would wait for xdotool's own time-out.
        where = dict(item.split("=", 1) for item in self.xdotool("getmouselocation", "--shell").split())
        if (int(where.get("X", -1)), int(where.get("Y", -1))) != (x, y):
            self.xdotool("mousemove", "--sync", str(x), str(y))

    def centre(self, node):
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *args], capture_output=True, text=True,
                                env=self.session.env, timeout=30)
        if check and result.returncode != 0:
            raise StepFailed("xdotool %s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def screenshot(self, path):
        try:
            from PIL import ImageGrab
            ImageGrab.grab(xdisplay=self.session.env["DISPLAY"]).save(path)
            return path
        except Exception as error:  # a failed screenshot must not hide the failure itself
            return "no screenshot (%s)" % error
