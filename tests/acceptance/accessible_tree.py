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
    return faults + _focus_faults(screen)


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
