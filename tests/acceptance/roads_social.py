"""The colleague timeline: its pictures, a post with two pictures from the album, and its
second page reached with the wheel."""

import pyatspi

from accessible_tree import check_tree
from roads_nav import on_window, to_page, to_tab, type_text, wait_still
from steps import requests_to, wait_pictures, wait_request, wheel_until_second_page
from ui import StepFailed

FIRST_PAGE = "/circle/microblog/list/newest?"
MORE = "/circle/microblog/list?"
POST_TEXT = "Two pictures from the acceptance suite"
# Typed after the text: a person types Chinese too, though the X server takes it more slowly.
POST_TAIL = " 验收"


def colleague_timeline(screen):
    to_tab(screen, "我的")
    screen.press("the timeline's row", role="list item", name="同事圈")
    timeline = screen.wait("the timeline", role="list", name="同事圈")
    wait_request(screen, FIRST_PAGE, "the timeline's first page")
    wait_pictures(screen, "/circle/", "the timeline's pictures")
    check_tree(screen, "the colleague timeline")
    wheel_until_second_page(screen, timeline, MORE, 0, "the timeline")
    first_pages = len(requests_to(screen, FIRST_PAGE))
    if first_pages != 1:
        raise StepFailed("the timeline asked for its first page %d times" % first_pages)


def _covered_back_buttons(screen):
    """The "返回" buttons the tree holds that do not show: a covered screen's."""
    found = []
    for node in screen.all(role="button", name="返回", hidden=True):
        try:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                found.append(node)
        except Exception:  # gone while read
            continue
    return found


def post_with_two_pictures(screen):
    screen.press("the composer", role="button", name="发微博")
    screen.wait("the composer's cancel", role="button", name="取消")
    # The timeline lies under the composer: its way back does not show, and a press on it
    # (by a reader that walks past what shows) leaves both screens as they are.
    if screen.first(role="button", name="返回"):
        raise StepFailed("the covered timeline's back button shows under the composer")
    covered = _covered_back_buttons(screen)
    if not covered:
        raise StepFailed("the timeline's back button is not in the tree under the composer")
    for button in covered:
        screen.press(button)
    # The post sent below shows in the timeline: the press took nothing away.
    type_text(screen, screen.wait("the post's text", role="text", name="微博内容"), POST_TEXT + POST_TAIL)
    check_tree(screen, "the post's composer")
    screen.press("the album", role="button", name="相册")
    screen.wait("the albums", role="label", name="照片")
    check_tree(screen, "the albums")
    screen.press(screen.wait("the camera roll", role="list item", contains="相机胶卷"))
    to_page(screen, "相机胶卷", "照片")
    # The picker's photos offer no accessible action yet: a tap picks one.
    photos = screen.wait_until(lambda: len(on_window(screen, contains="照片, ")) >= 2 and on_window(screen, contains="照片, "),
                               "two photos in the picker")
    check_tree(screen, "the photo picker")
    for photo in photos[:2]:
        screen.click(wait_still(screen, photo, "a photo"))
    screen.press("the picker's confirmation", role="button", name="2/9 确认")
    screen.wait_gone("the picker closing", role="label", name="相机胶卷")
    screen.wait_until(lambda: len(screen.all(role="button", name="删除图片")) == 2, "two pictures in the composer")
    check_tree(screen, "the post's composer with its pictures")
    uploads = len(requests_to(screen, "/circle/microblog/uploadImage", 200))
    screen.press("send", role="button", name="发送")
    wait_request(screen, "/circle/microblog/uploadImage", "the two pictures uploaded", count=uploads + 2)
    screen.wait("the new post's row", role="list item", contains=POST_TEXT, timeout=20)

    def both_loaded():
        # The row is looked up again each time: a reload gives the post a cell anew.
        row = screen.first(role="list item", contains=POST_TEXT)
        loaded = [n for n in screen.all(within=row) if (n.description or "").startswith("http://127.0.0.1:18083/")] if row else []
        return len(loaded) == 2

    screen.wait_until(both_loaded, "the new post's two pictures loaded in its row")
