"""A course downloaded from its detail and opened from the download manager while the back end
is gone: its coursewares come from the unpacked package, its practice's pictures too."""

import time

import pyatspi

import roads_start
import web_page as page
from accessible_tree import check_tree
from roads_course import TIME_TEXT, answer_practice
from roads_nav import to_tab
from ui import StepFailed

COURSE = "数据分析思维"


def download_and_open_offline(screen):
    # After the logout road: a user logs in again, and the start-up advertisement shows again.
    if screen.first(role="button", name="登录") is not None:
        roads_start.login_by_keyboard(screen)
        roads_start.startup_advertisement(screen)
    to_tab(screen, "首页")
    home = screen.wait("the home tab", role="list", name="首页")
    # The recommended electives sit at the end of the home tab.
    screen.wait_until(lambda: screen.first(role="button", name=COURSE) or screen.wheel_down(home, 10),
                      "the recommended elective " + COURSE, timeout=30)
    screen.press("the elective", role="button", name=COURSE)
    screen.wait("the course's detail", role="label", name="课程详情")
    check_tree(screen, "the elective's detail")
    screen.press("download", role="button", name="下载")
    to_tab(screen, "我的")
    screen.press("the download manager", role="list item", name="下载管理")
    screen.wait("the downloaded course", role="list item", contains=COURSE)
    # The package is on the device once the row stops showing a progress.
    screen.wait_until(lambda: not screen.all(role="progress bar"), "the download finished", timeout=30)
    check_tree(screen, "the download manager")

    screen.session.stop_server()
    try:
        screen.press(screen.wait("the downloaded course", role="list item", contains=COURSE))
        screen.wait("the offline detail", role="label", name="详情")
        check_tree(screen, "the downloaded course's files")
        screen.press(screen.wait("a video courseware", role="list item", contains="视频课件"))
        screen.wait("the player", role="slider", name="播放进度", timeout=15)
        # The packaged video plays: its duration shows, or it has already reached its first
        # in-video practice (at 2 s), which covers the bar. A bar faded out is tapped back.
        def playing():
            if screen.first(role="label", name="练习") or any(
                    TIME_TEXT.match(n.name or "") for n in screen.all(role="label")):
                return True
            if screen.first(role="button", name="关闭") is None:
                screen.tap_at(187, 330)
            return False

        screen.wait_until(playing, "the packaged video playing", timeout=20)
        check_tree(screen, "the downloaded course's player")
        answer_practice(screen)
        leave_landscape_player(screen)
        practice_pictures_offline(screen)
    finally:
        screen.session.start_server(fresh=False)
    if screen.first(role="alert", contains="网络"):
        raise StepFailed("the offline course asked for the network")


def practice_pictures_offline(screen):
    """The downloaded practice opens with the back end gone and shows every picture of its
    questions and options, each from the package: none says it cannot be shown."""
    row = screen.wait("the downloaded practice", role="list item", contains="练习课件")
    # The player may still be leaving the window, and the detail presents one screen at a
    # time: a tap meanwhile opens nothing, and the learner taps again.
    pressed = [0.0]

    def practice_page():
        found = page.find(screen, role="heading", name="练习")
        if found is None and time.monotonic() - pressed[0] > 5 * screen.scale:
            pressed[0] = time.monotonic()
            screen.press(row)
        return found

    screen.wait_until(practice_page, "the practice page", timeout=30)

    def shown_pictures():
        missing = page.find_all(screen, contains="图片无法显示")
        if missing:
            raise StepFailed("pictures of the downloaded practice are missing: %s" % [n.name for n in missing])
        pictures = page.find_all(screen, role=pyatspi.ROLE_IMAGE, contains="图片")
        # A picture still loading has no size yet; a shown one is as tall as the page lets it.
        heights = [n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height for n in pictures]
        return pictures if pictures and min(heights) >= 60 else None

    pictures = screen.wait_until(shown_pictures, "every picture of the practice shown", timeout=20)
    names = {n.name for n in pictures}
    if not {"题目图片1", "选项A图片1"} <= names:
        raise StepFailed("the practice shows neither a question's nor an option's picture: %s" % sorted(names))
    check_tree(screen, "the downloaded practice")
    screen.press("close the practice", role="button", name="确定")
    screen.wait("the offline detail again", role="label", name="详情")


def leave_landscape_player(screen):
    """The downloaded course's player fills the screen; a tap shows its bar, whose "关闭" closes it."""
    def close_button():
        close = screen.first(role="button", name="关闭")
        if close is None:
            screen.tap_at(187, 330)
        return close

    screen.press(screen.wait_until(close_button, "the player's close button"))
    give_up = screen.first(role="button", name="放弃")
    if give_up is not None:
        screen.press(give_up)
    screen.wait_gone("the player closing", role="slider", name="播放进度")
