"""A course from the home tab: its detail, its first courseware (a video streamed from the back
end) played to completion with its in-video practices answered, the read report at the back
end, and the next courseware unlocked."""

import re
import time

from accessible_tree import check_tree
from roads_nav import to_tab
from steps import requests_to
from ui import StepFailed

COURSE = "高效沟通技巧"
READ_REPORT = "/training/chapter/node/read?"
NEXT = "文档课件 2"
TIME_TEXT = re.compile(r"^\d\d:\d\d/\d\d:\d\d$")


def show_player_bars(screen):
    """The player's bars fade out after a while, and with them what they show (the back button,
    the time, the progress); a tap on the picture brings them back."""
    if screen.first(role="button", name="返回") is None:
        screen.tap_at(187, 240)


def course_video_to_completion(screen):
    to_tab(screen, "首页")
    screen.press(screen.wait("the course's row", role="list item", contains=COURSE))
    screen.wait("the course's detail", role="label", name="任务详情")
    reports = len(requests_to(screen, READ_REPORT, 200))
    screen.press("play", role="button", name="立即学习")

    # The bars may fade before a slow machine knows the duration. One tap brings them back;
    # taps every poll kept toggling them while the video loaded, which an instrumented build
    # did not survive, so a tap waits for the one before it to take effect.
    last_tap = [0.0]

    def duration_known():
        if time.monotonic() - last_tap[0] > 3 * screen.scale:
            if screen.first(role="button", name="返回") is None:
                last_tap[0] = time.monotonic()
                show_player_bars(screen)
        label = next((n for n in screen.all(role="label") if TIME_TEXT.match(n.name or "")), None)
        return label if label is not None and label.name[-5:] != "00:00" else None

    screen.wait_until(duration_known, "the player's time text with the video's duration", timeout=20)
    check_tree(screen, "the player")

    def reported():
        # An in-video practice stops the video; it is answered as a learner would.
        answer_practice(screen)
        return len(requests_to(screen, READ_REPORT, 200)) > reports

    screen.wait_until(reported, "the courseware's read report at the back end", timeout=60)
    screen.wait("the completion hint", role="label", name="恭喜完成本课件，下一个课件已解锁", timeout=20)

    # Back in the chapter list, the next courseware opens: before, it was locked.
    if leave_player(screen):
        raise StepFailed("leaving the player asks whether to go on: the courseware was not completed")
    screen.wait("the course's detail", role="label", name="任务详情")
    screen.press(screen.wait("the chapter list's row", role="list item", contains="立即学习"))
    screen.wait("the chapter list", role="label", name="章节列表")
    screen.press(screen.wait("the next courseware", role="list item", name=NEXT))
    screen.wait_gone("the chapter list leaving for the next courseware", role="label", name="章节列表")
    screen.wait("the next courseware open", role="label", name=NEXT)
    check_tree(screen, "the document reader")
    screen.press("back", role="button", name="返回")
    giving_up = screen.first(role="button", name="放弃")
    if giving_up is not None:
        screen.press(giving_up)
    screen.wait("the chapter list again", role="label", name="章节列表")


def leave_player(screen):
    """Leaves a player by its bar's back button; true when it asked whether to go on learning
    (the courseware was not completed), which is then given up."""
    screen.wait_until(lambda: show_player_bars(screen) or screen.first(role="button", name="返回"),
                      "the player's back button")
    screen.press("back", role="button", name="返回")
    give_up = screen.first(role="button", name="放弃")
    if give_up is not None:
        screen.press(give_up)
        return True
    return False


def answer_practice(screen):
    """An in-video practice opens over the player; its "确定" hands the video back."""
    if screen.first(role="label", name="练习") is None:
        return
    done = screen.first(role="button", name="确定")
    if done is not None:
        # The page's own contents reach a screen reader, not one unnamed document.
        screen.wait("the practice page read by a screen reader", role="heading", name="练习")
        check_tree(screen, "the in-video practice")
        screen.press(done)
        screen.wait_gone("the practice closing", role="label", name="练习")
