"""Faults only the launched app shows: the font its screens draw with, an avatar picked from a
library a user filled, a practice's bars brought back by the mouse, and the home rows after
study."""

import os

from gi.repository import GLib

import web_page as page
from roads_course import hand_in_practice
from roads_nav import back, to_page, to_tab, wait_still
from steps import requests_to, wait_request
from ui import StepFailed

# The one family with Chinese, Latin letters and digits alike, as its package installs it.
APP_FONT_FILES = ("NotoSansCJK",)
FONT_SUFFIXES = (".ttf", ".otf", ".ttc", ".pfb", ".pfa")


def _mapped_fonts(screen):
    """The font files the launched app has mapped: those it drew or measured with."""
    with open("/proc/%d/maps" % screen.session.app.pid, encoding="utf-8", errors="replace") as f:
        paths = {line.split()[-1] for line in f if line.rstrip().endswith(FONT_SUFFIXES)}
    return sorted(paths)


def one_font_family(screen):
    """The home tab with its digits and Latin letters beside the Chinese ("0/2", "200 金币")
    is drawn from the one family: no Latin-only font is taken up beside it."""
    to_tab(screen, "首页")
    screen.wait("the learning arrangement", name="我的学习安排", timeout=20)
    to_tab(screen, "我的")
    fonts = screen.wait_until(lambda: _mapped_fonts(screen), "the fonts the app draws with")
    others = [path for path in fonts if not any(name in os.path.basename(path) for name in APP_FONT_FILES)]
    if others:
        raise StepFailed("the screens draw with fonts beside the app's family: %s" % others)


# -- the avatar from the photo library ---------------------------------------------------------

LARGE = "zz-large.png"
CUT = "zz-cut.jpg"
NOTE = "zz-note.jpg"
UPLOAD = "/account/uploadPhoto"
UNREADABLE = "该图片无法读取，请选择其他图片"


def _fill_library(library):
    """A picture of 8000 × 8000 (more than decoding whole allows), the first 4 KB of a photo,
    and a note named as a photo."""
    from PIL import Image
    Image.new("RGB", (8000, 8000), (200, 40, 40)).save(os.path.join(library, LARGE), compress_level=1)
    with open(os.path.join(library, "sample-large.jpg"), "rb") as f:
        head = f.read(4096)
    with open(os.path.join(library, CUT), "wb") as f:
        f.write(head)
    with open(os.path.join(library, NOTE), "w", encoding="utf-8") as f:
        f.write("购物清单：牛奶、面包\n")


def avatar_from_the_library(screen):
    """A note named as a photo is no tile; a photo cut short is refused with a message and
    nothing goes up; an 8000 × 8000 picture is read small and becomes the avatar."""
    _fill_library(os.path.join(screen.session.home, "Pictures"))
    to_tab(screen, "我的")
    screen.press("the profile", role="list item", contains="个人资料")
    to_page(screen, "详细信息", "我的")
    screen.press("the avatar's button", role="button", name="头像")
    screen.press("the album choice", role="button", name="从手机相册选择")
    large = screen.wait("the large picture's tile", name=LARGE, timeout=20)
    if screen.first(name=NOTE) is not None:
        raise StepFailed("a note named as a photo shows as a tile")
    uploads = len(requests_to(screen, UPLOAD))

    screen.click(wait_still(screen, screen.wait("the cut photo's tile", name=CUT), "the cut photo's tile"))
    screen.wait("the refusal of the cut photo", name=UNREADABLE, timeout=20)
    screen.wait_gone("the refusal's message box", name=UNREADABLE, timeout=20)
    if len(requests_to(screen, UPLOAD)) != uploads:
        raise StepFailed("the cut photo went up")

    screen.click(wait_still(screen, large, "the large picture's tile"))
    screen.wait_gone("the picker closing", name=LARGE, timeout=30)
    wait_request(screen, UPLOAD, "the avatar uploaded", count=uploads + 1, timeout=30)
    back(screen, "the profile's tab")


# -- a practice's bars ---------------------------------------------------------------------------

# A course of the learner's study tasks whose first courseware is a practice.
PRACTICE_COURSE = "团队协作与领导力"
PRACTICE = "练习课件 1"


def practice_bars_come_back_by_mouse(screen):
    """Once a practice is handed in, its bars fade a few seconds later; a move of the mouse over
    the window then brings back its back button and 上一个/目录/下一个, as a key does."""
    to_tab(screen, "首页")
    arrangement = screen.wait("the learning arrangement", role="list item", contains="我的学习安排", timeout=20)
    screen.press(screen.wait("its 查看更多", role="button", name="查看更多", within=arrangement))
    row = screen.wait("the course's row", role="list item", contains=PRACTICE_COURSE, timeout=30)
    screen.press(wait_still(screen, row, "the course's row"))
    screen.wait("the course's detail", role="label", name="任务详情", timeout=20)
    screen.press(screen.wait("the chapter list's row", role="list item", contains="立即学习"))
    screen.wait("the chapter list", role="label", name="章节列表")

    def opened_practice():
        # The list is laid out anew as it reads its rows' states back once shown: a press on a
        # row just then may find it gone, or go unheard; the learner presses again.
        try:
            screen.press(screen.wait("the practice", role="list item", contains=PRACTICE))
            screen.wait("the practice's contents button", role="button", name="目录", timeout=8)
            return True
        except (GLib.GError, StepFailed):
            return screen.first(role="label", name="章节列表") is None

    screen.wait_until(opened_practice, "the practice opened", timeout=40)
    page.wait(screen, "the practice page", role="heading", name="练习", timeout=20)
    hand_in_practice(screen, lambda number: "A")
    screen.wait_gone("the practice's bars fading", role="button", name="目录", timeout=30)
    x, y = screen.centre(screen.window())
    screen.activate_window()
    screen.move_pointer(x, y)
    screen.move_pointer(x + 30, y + 40)
    screen.wait("the bars back after a mouse move", role="button", name="目录", timeout=5)
    screen.wait("the back button back after a mouse move", role="button", name="返回", timeout=5)
    screen.press("back", role="button", name="返回")
    giving_up = screen.first(role="button", name="放弃")
    if giving_up is not None:
        screen.press(giving_up)


# -- the home rows after study -------------------------------------------------------------------

STUDIED_COURSE = "高效沟通技巧"
ROW_ACTIONS = ("开始学习", "继续学习", "继续挑战", "复习课程", "去挑战")


def _row_action(screen, course):
    row = screen.first(role="list item", contains=course)
    if row is None:
        return None
    for button in screen.all(role="button", within=row):
        if button.name in ROW_ACTIONS or button.name.endswith(("学习", "挑战")):
            return button.name
    return None


def home_row_follows_study(screen):
    """After a courseware of the course was studied to its end (course_video_to_completion),
    the course's home row no longer offers to start it."""
    to_tab(screen, "首页")
    screen.wait("the course's row", role="list item", contains=STUDIED_COURSE, timeout=20)
    action = screen.wait_until(lambda: _row_action(screen, STUDIED_COURSE), "the course's row action")
    try:
        screen.wait_until(lambda: _row_action(screen, STUDIED_COURSE) not in (None, "开始学习"),
                          "the course's row after study", timeout=10)
    except StepFailed:
        raise StepFailed("the course's home row still says %r after study" % action)
