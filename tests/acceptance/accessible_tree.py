"""What a screen reader user could not use on the screen that shows: the walk every road makes
of each screen it opens, once the screen has settled."""

import pyatspi

import words

from ui import StepFailed

# What a finger can press, and so a screen reader user must be able to press.
PRESSABLE_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_CHECK_BOX}
PRESS_NAMES = ("Press", "press", "click", "activate")
# What holds the focus for the things inside it, which carry the names.
CONTAINER_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
                   pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_DOCUMENT_FRAME,
                   pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW}


def _actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def _box(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)
    except Exception:
        return None


def _in_page(node):
    """Whether `node` belongs to a page of the web engine, whose controls offer only to take the
    focus: a screen reader user focuses them and presses Space, as the keyboard does."""
    try:
        for _ in range(80):
            node = node.parent
            if node is None:
                return False
            if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB:
                return True
    except Exception:
        return False
    return False


def unusable(screen):
    """What shows and a screen reader user could not use, each as a line of text."""
    faults = []
    fields = {}
    frame = window_box(screen)
    for node in screen.all():
        try:
            faults += _faults_of(node, fields)
            faults += _outside(node, frame)
        except Exception:  # gone while walked: a page being replaced takes its objects along
            continue
    return faults + _focus_faults(screen) + _unnamed_focus(screen) + _hidden_told(screen)


def _unnamed_focus(screen):
    """What has the focus is read by its name: a list by its own name and its row's, a page by
    its title; nothing that takes the focus is read as nothing."""
    faults = []
    for node in focused_showing(screen):
        try:
            role = node.getRole()
            name = (node.name or "").strip() or _own_text(node)
            if not name:
                faults.append("the focus is on something unnamed: %s at %s" % (node.getRoleName(), _box(node)))
            elif role in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE):
                for child in node:
                    if child is not None and child.getState().contains(pyatspi.STATE_FOCUSED) and not (child.name or "").strip():
                        faults.append("the focus is on an unnamed %s of the list %r" % (child.getRoleName(), name))
        except Exception:  # gone while read
            continue
    return faults


def _own_text(node):
    """The text a text object reads out (a page's legend that takes the focus to be read), when
    it has no name."""
    try:
        text = node.queryText()
        return text.getText(0, min(text.characterCount, 200)).strip()
    except Exception:
        return ""


def _hidden_told(screen):
    """After the road's last action took it to another screen (a push, a back), the app told of
    the focus only on what shows: a reader told of a control of the screen being covered starts
    its name and is cut off. A menu's item was told as it was chosen, before its menu closed."""
    if screen.focus_log.window_at_action in (None, window_name(screen)):
        return []
    return ["the focus was told on what does not show: %s" % told for told in screen.focus_log.hidden_since_action()
            if told.role not in ("menu item", "menu", "popup menu")]


def window_name(screen):
    """The name of the application's window: its largest frame's."""
    best = None
    try:
        app = screen.app()
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            box = _box(child) if child is not None and child.getRole() == pyatspi.ROLE_FRAME else None
            if box and (best is None or box[2] * box[3] > best[0]):
                best = (box[2] * box[3], child.name or "")
    except Exception:
        return None
    return best[1] if best else None


def inside_alert(node):
    """Whether `node` is a control of an alert (a question, a reward's message)."""
    try:
        for _ in range(40):
            node = node.parent
            if node is None:
                return False
            if node.getRole() == pyatspi.ROLE_ALERT:
                return True
    except Exception:
        return False
    return False


def alert_with_buttons(screen):
    """An alert that asks something (one with buttons), if one shows."""
    for alert in screen.all(role="alert"):
        if screen.first(role="button", within=alert) is not None:
            return alert
    return None


def takes_focus(node):
    """Whether the keyboard can stand on `node`: the control the focus comes back to."""
    try:
        return node.getState().contains(pyatspi.STATE_FOCUSABLE)
    except Exception:
        return False


def _focused(node):
    try:
        return node.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def check_focus_after_alert(screen):
    """Once an alert closes, something has the focus: the person is still somewhere."""
    from ui import StepFailed
    try:
        screen.wait_until(lambda: alert_with_buttons(screen) is None, "the alert closing", timeout=5)
    except StepFailed:
        return  # another question followed: it has the keyboard
    screen.activate_window()
    try:
        screen.wait_until(lambda: focused_showing(screen), "something focused after the alert", timeout=5)
    except StepFailed:
        raise StepFailed("after the alert closed nothing has the focus (window %r)" % window_name(screen))


def opener_of(node):
    """What the focus comes back to when what `node` opens goes: the control with its role and
    name as they were, or None for what takes no focus (a picture) and leaves nothing to come
    back to."""
    if node is None or not takes_focus(node):
        return None
    try:
        return (node, node.getRole(), node.name or "")
    except Exception:
        return None


def _showing_opener(screen, opener):
    """The control of `opener` as it shows now: itself, or the one alone on the window with its
    role and name as they were (a bar makes its buttons anew as its screen shows again, a list
    its rows). None when neither
    shows: gone with a page taken away, or a list laid out anew."""
    if opener is None:
        return None
    node, role, name = opener
    if role == pyatspi.ROLE_LIST_ITEM and " " in name:
        # Rows of one entry name that differ only in the state they say last (two chapters'
        # "练习课件 1", one studied since): a list reuses its row objects as it reloads, so
        # which of them opened the screen is not known.
        entry = name.rsplit(" ", 1)[0]
        kin = [row for row in screen.all(role="list item", contains=entry)
               if (row.name or "").rsplit(" ", 1)[0] == entry]
        if len(kin) > 1:
            return None
    try:
        # A list's row is laid out anew for another entry when its list reloads: the row that
        # opened the screen is the one that reads as it did.
        if node.getState().contains(pyatspi.STATE_SHOWING) and (node.name or "") == name:
            return node
        # A row that says its entry's state last (a courseware's "未学" becoming "已学" once
        # studied) is still the row of that entry.
        if (role == pyatspi.ROLE_LIST_ITEM and node.getState().contains(pyatspi.STATE_SHOWING)
                and " " in name and (node.name or "").rsplit(" ", 1)[0] == name.rsplit(" ", 1)[0]):
            return node
    except Exception:
        pass
    if not name.strip():
        return None
    same = [node for node in screen.all(name=name) if _role_of(node) == role]
    return same[0] if len(same) == 1 else None


def _role_of(node):
    try:
        return node.getRole()
    except Exception:
        return None


def check_focus_after_back(screen, left):
    """After 返回 (or Escape) leaves the screen `left`, the focus is on the control that opened
    it, when that control still shows and takes the focus."""
    from ui import StepFailed
    try:
        back_on = screen.wait_until(lambda: (lambda name: name if name and name != left else None)(window_name(screen)),
                                    "the window named after the screen before", timeout=2)
    except StepFailed:
        return  # still the same screen (a page going back inside itself, a question kept)
    opener = _showing_opener(screen, screen.openers.get(back_on))
    by_key = screen.openers_by_key.get(back_on, False)
    if opener is None:
        return
    try:
        what = "%s %r" % (opener.getRoleName(), (opener.name or "").strip())
    except Exception:  # gone as it was read
        return
    screen.activate_window()

    def back_on_opener():
        if _focused(opener):
            return True
        # A key's opener is what the focus was last told to be on, which a page that took the
        # key without telling can leave behind: any row of the same list is then the way back.
        if by_key:
            try:
                rows = opener.parent
                if opener.getRole() == pyatspi.ROLE_LIST_ITEM and rows is not None and any(
                        child is not None and child.getRole() == pyatspi.ROLE_LIST_ITEM and _focused(child)
                        for child in rows):
                    return True
            except Exception:
                pass
        # A control inside a row (a row's 查看详情) whose list was laid out anew while covered: the
        # list gives the focus to the row that holds it, where Tab reaches the control next.
        try:
            holder = opener.parent
            for _ in range(3):
                if holder is None:
                    break
                if holder.getRole() == pyatspi.ROLE_LIST_ITEM and _focused(holder):
                    return True
                holder = holder.parent
        except Exception:
            pass
        # A row pressed with the pointer, or by a reader after a pointer press, is not framed:
        # its list has the focus, on no other row.
        try:
            parent = opener.parent
            if opener.getRole() != pyatspi.ROLE_LIST_ITEM or parent is None or not _focused(parent):
                return False
            return not any(child is not None and _focused(child) for child in parent)
        except Exception:
            return False

    try:
        screen.wait_until(back_on_opener, "the focus back on " + what, timeout=5)
    except StepFailed:
        now = ", ".join("%s %r" % (n.getRoleName(), n.name) for n in focused_showing(screen)) or "nothing"
        raise StepFailed("back on %r the focus is on %s, not on %s, which opened the screen left" % (back_on, now, what))


def window_box(screen):
    """The application's window: the largest frame among the application's own children (a web
    page is told as a frame of its own)."""
    boxes = []
    try:
        app = screen.app()
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if child is not None and child.getRole() == pyatspi.ROLE_FRAME and _box(child):
                boxes.append(_box(child))
    except Exception:
        return None
    return max(boxes, key=lambda box: box[2] * box[3]) if boxes else None


def _outside(node, frame):
    """A showing object wholly outside the window is on a page beside the one shown."""
    try:
        # The web engine's own rendering window of a page: AT-SPI gives it the place its view had
        # when first shown (beside the window for a screen that slid in), not where it is drawn.
        if node.getRole() == pyatspi.ROLE_FRAME and (node.name or "") == "Offscreen":
            return []
    except Exception:
        return []
    box = _box(node)
    if frame is None or box is None or box[2] <= 0 or box[3] <= 0 or frame[2] <= 0 or frame[3] <= 0:
        return []
    x, y, w, h = box
    fx, fy, fw, fh = frame
    if x >= fx + fw or y >= fy + fh or x + w <= fx or y + h <= fy:
        return ["showing outside the window %s: %s %r at %s" % (frame, node.getRoleName(), (node.name or "").strip(), box)]
    return []


def _focus_faults(screen):
    """The keyboard is on the screen shown: what has the focus shows. Covered screens are walked
    too (they are in view, not showing), hidden ones are not."""
    faults = []
    for node in screen.all(covered=True):
        try:
            states = node.getState()
            if (states.contains(pyatspi.STATE_FOCUSED) and not states.contains(pyatspi.STATE_SHOWING)
                    and node.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)):
                faults.append("the focus is on what does not show: %s %r at %s"
                              % (node.getRoleName(), (node.name or "").strip(), _box(node)))
        except Exception:  # gone while read
            continue
    return faults


def _faults_of(node, fields):
    """What a screen reader user could not use of one object; `fields` holds the text fields
    met so far, to find one told twice."""
    faults = []
    role = node.getRole()
    name = (node.name or "").strip()
    states = node.getState()
    actions = _actions(node)
    pressable = any(a in actions for a in PRESS_NAMES)
    what = "%s %r at %s" % (node.getRoleName(), name, _box(node))
    faults += words.english(node, role, name)
    if pressable and not name:
        faults.append("a pressable thing without a name: " + what)
    if role in PRESSABLE_ROLES and not pressable and states.contains(pyatspi.STATE_SENSITIVE):
        keyboard = "SetFocus" in actions and states.contains(pyatspi.STATE_FOCUSABLE) and _in_page(node)
        if not keyboard:
            faults.append("without a press action: " + what)
        elif not name:
            faults.append("a control without a name: " + what)
    # What the keyboard lands on is read by its name; a list or a page holding the focus for
    # its rows is read by the row it is on.
    if (not name and role not in CONTAINER_ROLES and states.contains(pyatspi.STATE_FOCUSABLE)
            and states.contains(pyatspi.STATE_SHOWING) and not _in_page(node)):
        faults.append("a focusable thing without a name: " + what)
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT) and states.contains(pyatspi.STATE_EDITABLE):
        key = (name, _box(node))
        if key in fields:
            faults.append("a field told twice: " + what)
        fields[key] = node
    return faults


def check_tree(screen, where):
    """Walks the screen once it has settled: rows being laid out have no size or text yet."""
    faults = []

    def usable():
        faults[:] = unusable(screen)
        return not faults

    try:
        screen.wait_until(usable, where, timeout=5)
    except StepFailed:
        raise StepFailed("%s: %s" % (where, "; ".join(faults[:8])))


def focused_showing(screen):
    """The showing objects that say they have the focus, the window's frame aside."""
    found = []
    for node in screen.all():
        try:
            states = node.getState()
            if states.contains(pyatspi.STATE_FOCUSED) and node.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
                found.append(node)
        except Exception:  # gone while read
            continue
    return found
