"""A course from the home tab: its detail, its first courseware (a video streamed from the back
end) played to completion with its in-video practices answered, the read report at the back
end, and the next courseware unlocked."""

import re
import time

from accessible_tree import check_tree
from roads_nav import to_tab, wait_still
from steps import requests_to
from ui import StepFailed
import web_page as page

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
    # The home list lays its rows out anew as it reads the learner's progress back: the row is
    # pressed once it holds still, and the detail is the course's.
    row = screen.wait("the course's row", role="list item", contains=COURSE)
    screen.press(wait_still(screen, row, "the course's row"))
    screen.wait("the course's detail", role="label", name="任务详情")
    screen.wait("the course's name on its detail", role="label", name=COURSE)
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

    practices = []

    def reported():
        # An in-video practice stops the video; it is answered as a learner would.
        if answer_practice(screen):
            practices.append(True)
        return len(requests_to(screen, READ_REPORT, 200)) > reports

    screen.wait_until(reported, "the courseware's read report at the back end", timeout=60)
    if not practices:
        raise StepFailed("the video went to its end without stopping for its practices")
    screen.wait("the completion hint", role="label", name="恭喜完成本课件，下一个课件已解锁", timeout=20)

    # Back in the chapter list, the next courseware opens: before, it was locked.
    if leave_player(screen):
        raise StepFailed("leaving the player asks whether to go on: the courseware was not completed")
    screen.wait("the course's detail", role="label", name="任务详情")
    screen.press(screen.wait("the chapter list's row", role="list item", contains="立即学习"))
    screen.wait("the chapter list", role="label", name="章节列表")
    # Its row says it is unread now, no longer locked.
    screen.press(screen.wait("the next courseware, unlocked", role="list item", name=NEXT + " 未学"))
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
    """An in-video practice opens over the player: answered wrong, marked by the page with the
    right answers, answered again right; its "完成" hands the video back."""
    if screen.first(role="label", name="练习") is None or screen.first(role="document") is None:
        return False
    # The page's own contents reach a screen reader, not one unnamed document.
    page.wait(screen, "the practice page read by a screen reader", role="heading", name="练习", timeout=20)
    check_tree(screen, "the in-video practice")
    key = hand_in_practice(screen, lambda number: "A")
    if all(page.letters(answer) == "A" for _, answer in key.values()):
        hand_in_practice(screen, lambda number: "B")
    if "回答错误" not in page.labels(screen):
        raise StepFailed("the wrong answers were not marked wrong: %s" % page.labels(screen)[:20])
    hand_in_practice(screen, lambda number: page.letters(key[number][1]))
    texts = page.labels(screen)
    if "回答错误" in texts or "回答正确" not in texts:
        raise StepFailed("the right answers were not marked right: %s" % texts[:20])
    page.press(screen, "done", role="button", name="完成")
    screen.wait_gone("the practice closing", role="label", name="练习")
    return True


def hand_in_practice(screen, letter_of):
    """Answers every choice of the practice and hands it in; its right answers as the page
    marks them. A practice marked before is answered anew."""
    again = page.find(screen, role="button", name="重新练习")
    if again is not None:
        page.press(screen, again)
        page.wait_gone(screen, "the marking cleared", role="heading", name="练习结果")
    for group in page.find_all(screen, role="panel", starts="第"):
        number = int(group.name.split("题")[0][1:])
        if page.find(screen, role="radio button", within=group) or page.find(screen, role="check box", within=group):
            page.choose(screen, group, letter_of(number))
    page.press(screen, "hand in", role="button", name="提交")
    confirm = page.find(screen, role="button", name="确定提交")
    if confirm is not None:
        page.press(screen, confirm)
    page.wait(screen, "the marking", role="heading", name="练习结果", timeout=20)
    return page.right_answers(screen)
