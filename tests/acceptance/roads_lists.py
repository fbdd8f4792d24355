"""A paged list as a user pages it: the first page asked for once when the list opens, the
next asked for when the wheel reaches the end."""

import re

import pyatspi

from accessible_tree import window_box
from steps import requests_to, wait_request
from ui import StepFailed


def page_with_wheel(screen, list_node, path, is_first_page, what, timeout=30):
    """`path` names the list's request, `is_first_page(path_with_query)` tells its first page.
    The list is turned from its top through its first page until the next is asked for, and on
    until more rows have shown on the window than a page holds: the next page's rows are seen,
    not only asked for."""
    wait_request(screen, path, what + "'s first page")
    _first_page_once(screen, path, is_first_page, what)
    first = next(row[2] for row in requests_to(screen, path) if is_first_page(row[2]))
    size = re.search(r"page_count=(\d+)", first)
    if not size:
        raise StepFailed("%s: its first page %r says no page size" % (what, first))
    page_size = int(size.group(1))
    screen.wheel_up(list_node, 30)
    asked = len(requests_to(screen, path))
    seen = set()

    def next_page_asked():
        seen.update(rows_on_screen(screen, list_node))
        if len(requests_to(screen, path)) > asked:
            return True
        screen.wheel_down(list_node, 3)
        return False

    screen.wait_until(next_page_asked, what + ": the next page asked for by the wheel", timeout)
    later = [row for row in requests_to(screen, path) if not is_first_page(row[2])]
    if not later:
        raise StepFailed("%s: the wheel asked for its first page again, not the next" % what)
    wait_request(screen, later[-1][2], what + "'s second page answered")
    _first_page_once(screen, path, is_first_page, what + ", once paged,")

    def next_rows_shown():
        seen.update(rows_on_screen(screen, list_node))
        if len(seen) > page_size:
            return True
        screen.wheel_down(list_node, 3)
        return False

    screen.wait_until(next_rows_shown, "%s: more than a page of %d rows on the window" % (what, page_size), timeout)


def rows_on_screen(screen, list_node):
    """The named rows of the list that the window shows now."""
    window = window_box(screen)
    seen = set()
    for node in screen.all(within=list_node):
        try:
            if node.getRole() not in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_ROW):
                continue
            # A page's table row says nothing itself: its cells do.
            name = (node.name or "").strip() or " ".join(
                (cell.name or "").strip() for cell in node if cell is not None and cell.name)
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if not name or box.height <= 0:
                continue
            if window and (box.y >= window[1] + window[3] or box.y + box.height <= window[1]):
                continue
            seen.add(name)
        except Exception:  # gone while read
            continue
    return seen


def _first_page_once(screen, path, is_first_page, what):
    asked = [row for row in requests_to(screen, path) if is_first_page(row[2])]
    if len(asked) != 1:
        raise StepFailed("%s asked for its first page %d times: %s" % (what, len(asked), asked))
