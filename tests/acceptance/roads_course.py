"""A course from the home tab: its detail, its first courseware (a video streamed from the back
end) played to completion with its in-video practices answered, the read report at the back
end, and the next courseware unlocked."""

import re

from steps import go_to_tab, requests_to, wait_request
from ui import StepFailed

COURSE = "高效沟通技巧"
READ_REPORT = "/training/chapter/node/read?"
TIME_TEXT = re.compile(r"^\d\d:\d\d/(\d\d):(\d\d)$")


def show_player_bars(screen):
    """The player's bars hide after a while; a tap on the picture brings them back."""
    video = screen.first(role="slider", name="播放进度")
    if video is not None and screen.first(role="button", name="返回") is None:
        x, y = screen.centre(video)
        screen.activate_window()
        screen.xdotool("mousemove", "--sync", str(x), "240")
        screen.xdotool("click", "1")


def course_video_to_completion(screen):
    go_to_tab(screen, "首页")
    screen.press(screen.wait("the course's row", role="list item", contains=COURSE))
    screen.wait("the course's detail", role="label", name="任务详情")
    reports = len(requests_to(screen, READ_REPORT, 200))
    screen.press("play", role="button", name="立即学习")

    def duration_known():
        label = next((n for n in screen.all(role="label") if TIME_TEXT.match(n.name or "")), None)
        return label if label is not None and label.name[-5:] != "00:00" else None

    screen.wait_until(duration_known, "the player's time text with the video's duration", timeout=20)

    def reported():
        # An in-video practice stops the video; it is answered as a learner would.
        answer_practice(screen)
        return len(requests_to(screen, READ_REPORT, 200)) > reports

    screen.wait_until(reported, "the courseware's read report at the back end", timeout=60)
    screen.wait("the completion hint", role="label", name="恭喜完成本课件，下一个课件已解锁", timeout=20)

    # Back in the detail, the next courseware is the one to learn.
    screen.wait_until(lambda: show_player_bars(screen) or screen.first(role="button", name="返回"),
                      "the player's back button")
    screen.press("back", role="button", name="返回")
    if screen.first(role="alert", contains="您还未完成学习"):
        raise StepFailed("leaving the player asks whether to go on: the courseware was not completed")
    screen.wait("the course's detail", role="label", name="任务详情")
    screen.wait("the next courseware offered", role="list item", contains="课件 2", timeout=15)


def answer_practice(screen):
    """An in-video practice opens over the player; its "确定" hands the video back."""
    if screen.first(role="label", name="练习") is None:
        return
    done = screen.first(role="button", name="确定")
    if done is not None:
        screen.press(done)
        screen.wait_gone("the practice closing", role="label", name="练习")
