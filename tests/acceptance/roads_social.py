"""The colleague timeline: its pictures, a post with two pictures from the album, and its
second page reached with the wheel."""

from steps import go_to_tab, requests_to, wait_pictures, wait_request, wheel_until_second_page
from ui import StepFailed

FIRST_PAGE = "/circle/microblog/list/newest?"
MORE = "/circle/microblog/list?"
POST_TEXT = "验收 两张图片的微博"


def colleague_timeline(screen):
    go_to_tab(screen, "我的")
    screen.press("the timeline's row", role="list item", name="同事圈")
    timeline = screen.wait("the timeline", role="list", name="同事圈")
    wait_request(screen, FIRST_PAGE, "the timeline's first page")
    wait_pictures(screen, "/circle/", "the timeline's pictures")
    wheel_until_second_page(screen, timeline, MORE, 0, "the timeline")
    first_pages = len(requests_to(screen, FIRST_PAGE))
    if first_pages != 1:
        raise StepFailed("the timeline asked for its first page %d times" % first_pages)


def post_with_two_pictures(screen):
    screen.press("the composer", role="button", name="发微博")
    field = screen.wait("the post's text", role="text", name="微博内容")
    screen.type_into(field, POST_TEXT)
    screen.press("the album", role="button", name="相册")
    screen.press(screen.wait("the camera roll", role="list item", contains="相机胶卷"))
    photos = screen.wait_until(lambda: screen.all(contains="Photo, ")[:2] if len(screen.all(contains="Photo, ")) >= 2 else None,
                               "two photos in the picker")
    for photo in photos:
        screen.click(photo)
    screen.press(screen.wait("the picker's confirmation", role="button", contains="2/9"))
    screen.wait_until(lambda: len(screen.all(role="button", name="删除图片")) == 2, "two pictures in the composer")
    uploads = len(requests_to(screen, "/circle/microblog/uploadImage", 200))
    screen.press("send", role="button", name="发送")
    wait_request(screen, "/circle/microblog/uploadImage", "the two pictures uploaded", count=uploads + 2)
    row = screen.wait("the new post's row", role="list item", contains=POST_TEXT, timeout=20)
    screen.wait_until(lambda: len([n for n in screen.all(within=row)
                                   if (n.description or "").startswith("http://127.0.0.1:18083/")]) == 2,
                      "the new post's two pictures loaded in its row")
