"""A paged list as a user pages it: the first page asked for once when the list opens, the
next asked for when the wheel reaches the end."""

from steps import requests_to, wait_request, wheel_until_second_page
from ui import StepFailed


def page_with_wheel(screen, list_node, path, is_first_page, what, timeout=30):
    """`path` names the list's request, `is_first_page(path_with_query)` tells its first page."""
    wait_request(screen, path, what + "'s first page")
    _first_page_once(screen, path, is_first_page, what)
    wheel_until_second_page(screen, list_node, path, len(requests_to(screen, path)), what, timeout)
    later = [row for row in requests_to(screen, path) if not is_first_page(row[2])]
    if not later:
        raise StepFailed("%s: the wheel asked for its first page again, not the next" % what)
    wait_request(screen, later[-1][2], what + "'s second page answered")
    _first_page_once(screen, path, is_first_page, what + ", once paged,")


def _first_page_once(screen, path, is_first_page, what):
    asked = [row for row in requests_to(screen, path) if is_first_page(row[2])]
    if len(asked) != 1:
        raise StepFailed("%s asked for its first page %d times: %s" % (what, len(asked), asked))
