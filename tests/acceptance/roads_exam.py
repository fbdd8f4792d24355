"""Exams sat in the exam page from the window's menu: one by a screen reader to a pass, its right
answers read from the answer sheet of an earlier attempt; one by the keyboard alone to a fail.
The back end scores each sheet; the exam's detail then counts one attempt less, and "答卷回顾"
shows the sheet just handed in. A pass-way exercise run, its questions answered one by one
until the run ends and the course's task is passed. And a course's own exam, sat from the
course's chapter list to a pass that offers the course's evaluation."""

import re

import pyatspi

import roads_keys
import roads_menu
import web_page as page
from accessible_tree import check_tree, focused_showing
from roads_nav import back, in_window, on_window, press_arrangement_more, to_tab
from steps import focused, requests_to, wait_request
from ui import StepFailed

PASS_EXAM = "安全生产月度考试"
LEARNER = "李雷"
FAIL_EXAM = "服务礼仪考试"
CHOICES = ("单选题", "多选题", "判断题")
SUBMIT = "/training/examtask/paper/submit"


def _exam_centre_by_reader(screen):
    to_tab(screen, "首页")
    bar = roads_menu._menu_bar(screen)
    screen.press(screen.wait("the menu " + roads_menu.MENU, role="menu item", name=roads_menu.MENU, within=bar))
    screen.press(roads_menu._item(screen, roads_menu.EXAMS))
    roads_menu._menu_closed(screen)
    screen.wait("the open exams", role="list", name="未截止")


def _open_page(screen, button, what):
    """Opens an exam page from a button of the exam's detail. The web engine's start of a page
    holds the app past an accessible press's reply, so the button is tapped."""
    screen.click(button)
    screen.wait(what, role="document", timeout=30)


def exam_sat_to_pass(screen):
    _exam_centre_by_reader(screen)
    screen.press(screen.wait("the exam " + PASS_EXAM, role="list item", contains=PASS_EXAM))
    screen.wait("the exam's detail", role="label", name="考试详情")
    screen.wait("the start with two attempts left", role="button", contains="（剩余2次尝试）")

    # The sheet of the attempt before: its right answers, read as a screen reader reads them.
    _open_page(screen, screen.wait("the answer review", role="button", name="答卷回顾"), "the answer sheet")
    page.wait(screen, "the answer sheet's title", role="heading", name="答卷回顾", timeout=30)
    check_tree(screen, "the answer sheet")
    key = screen.wait_until(lambda: (lambda found: found if len(found) >= 20 else None)(page.right_answers(screen)),
                            "the answer sheet's right answers")
    back(screen, "the exam's detail")

    _open_page(screen, screen.wait("the start", role="button", contains="（剩余2次尝试）"), "the exam page")
    page.press(screen, page.wait(screen, "the instructions' start", role="button", name="开始考试", timeout=30))
    progress = page.wait(screen, "the first question", role="heading", starts="第1题/共")
    total = int(progress.name.split("共")[1].rstrip("题"))
    check_tree(screen, "the exam's first question")

    # The choices answered right; the blanks and short answers left, which the page asks about.
    for number in range(1, total + 1):
        group = page.question(screen, number)
        kind, answer = key.get(number, ("", ""))
        if kind in CHOICES:
            page.choose(screen, group, page.letters(answer))
        if number < total:
            page.press(screen, "next", role="button", name="下一题")
            page.wait(screen, "question %d" % (number + 1), role="heading", name="第%d题/共%d题" % (number + 1, total))

    submitted = len(requests_to(screen, SUBMIT, 200))
    page.press(screen, "hand in", role="button", name="交卷")
    page.wait(screen, "the question on unanswered questions", role="dialog", name="交卷")
    check_tree(screen, "the question before handing in")
    page.press(screen, "hand in anyway", role="button", name="确定交卷")
    wait_request(screen, SUBMIT, "the sheet at the back end", count=submitted + 1)
    page.wait(screen, "the result", role="heading", name="考试结果", timeout=20)
    page.wait_text(screen, "the pass the back end scored", "考试通过")
    score = next((text for text in page.labels(screen) if text.endswith("分") and text[:-1].replace(".", "").isdigit()), None)
    if score is None:
        raise StepFailed("the result shows no score: %s" % page.labels(screen)[:20])
    check_tree(screen, "the exam's result")

    # Done: back on the detail, reloaded, with one attempt less; the review shows this sheet.
    page.press(screen, "done", role="button", name="完成")
    screen.wait("the exam's detail again", role="label", name="考试详情")
    screen.wait("one attempt less", role="button", contains="（剩余1次尝试）", timeout=20)
    _open_page(screen, screen.wait("the answer review", role="button", name="答卷回顾"), "the answer sheet")
    page.wait(screen, "the answer sheet's title", role="heading", name="答卷回顾", timeout=30)
    page.wait_text(screen, "the sheet just handed in, passed", "考试通过")
    page.wait_text(screen, "the sheet's score", score)
    back(screen, "the exam's detail")
    _ranking_agrees_with_the_detail(screen)
    _leave_exam_centre(screen)


def _figures(text):
    return [float(number) for number in re.findall(r"\d+(?:\.\d+)?", text or "")]


def _ranking_agrees_with_the_detail(screen):
    """The best score the exam's detail shows is the learner's in the exam's ranking, under his
    own name."""
    def best():
        labels = [node.name for node in screen.all(role="label")]
        return next((labels[i + 1] for i, text in enumerate(labels[:-1]) if text == "最高得分："), None)

    best_score = _figures(screen.wait_until(best, "the detail's best score"))[0]
    screen.press("the exam's ranking", role="button", name="排行榜")
    ranking = screen.wait("the ranking", role="list", name="排行榜", timeout=20)

    def learners_row():
        for row in screen.all(role="list item", within=ranking):
            texts = [row.name or ""] + [node.name for node in screen.all(role="label", within=row)]
            if any(LEARNER in text for text in texts):
                return texts
        return None

    texts = screen.wait_until(learners_row, "the learner %s in the ranking" % LEARNER, timeout=20)
    if best_score not in [figure for text in texts for figure in _figures(text)]:
        raise StepFailed("the ranking's row %s does not hold the detail's best score %s" % (texts, best_score))
    back(screen, "the exam's detail")


def _leave_exam_centre(screen):
    """From an exam's detail back through the exam centre to the home tab."""
    screen.wait("the exam's detail", role="label", name="考试详情")
    back(screen, "the exam centre")
    screen.wait("the open exams", role="list", name="未截止")
    back(screen, "the home tab")
    screen.wait("the home tab", role="page tab", name="首页")


def exam_sat_to_fail_by_keyboard(screen):
    watch = roads_keys.FocusWatch()
    try:
        _fail_by_keyboard(screen, watch)
    finally:
        watch.close()


def _fail_by_keyboard(screen, watch):
    to_tab(screen, "首页")
    screen.keys("F10")
    roads_menu._item(screen, roads_menu.EXAMS)
    screen.keys("Down", "Return")
    roads_menu._menu_closed(screen)
    screen.wait("the open exams", role="list", name="未截止")
    roads_keys.choose_row(screen, watch, "the exam " + FAIL_EXAM, contains=FAIL_EXAM)
    screen.wait("the exam's detail", role="label", name="考试详情")
    start = screen.wait("the start with two attempts left", role="button", contains="（剩余2次尝试）")
    roads_keys.tab_to(screen, watch, "the start", start)
    screen.keys("Return")

    # The page has the keyboard: Tab to its start, Space to press it.
    screen.wait("the exam page", role="document", timeout=30)
    roads_keys.tab_to(screen, watch, "the instructions' start",
                      page.wait(screen, "the instructions' start", role="button", name="开始考试", timeout=30))
    screen.keys("space")
    first = page.question(screen, 1)
    screen.wait_until(lambda: focused(page.find(screen, role="label", within=first) or first),
                      "the first question's legend takes the focus", timeout=10)

    # A choice by Tab, Space and the arrows; then handed in with the rest unanswered.
    option = page.find(screen, role="radio button", starts="A. ", within=first)
    roads_keys.tab_to(screen, watch, "the first choice", option)
    screen.keys("space")
    screen.keys("Down")
    second = page.find(screen, role="radio button", starts="B. ", within=first)
    screen.wait_until(lambda: second.getState().contains(pyatspi.STATE_CHECKED), "Down ticks the next choice")
    roads_keys.tab_to(screen, watch, "hand in", page.find(screen, role="button", name="交卷"))
    submitted = len(requests_to(screen, SUBMIT, 200))
    screen.keys("Return")
    keep = page.wait(screen, "the question's safe answer", role="button", name="继续答题")
    screen.wait_until(lambda: focused(keep), "the question takes the focus")
    # Escape keeps the attempt; asked again, Tab and Return hand it in.
    screen.keys("Escape")
    page.wait_gone(screen, "the question closed", role="button", name="继续答题")
    roads_keys.tab_to(screen, watch, "hand in", page.find(screen, role="button", name="交卷"))
    screen.keys("Return")
    hand_in = page.wait(screen, "hand in anyway", role="button", name="确定交卷")
    roads_keys.tab_to(screen, watch, "hand in anyway", hand_in)
    screen.keys("Return")
    wait_request(screen, SUBMIT, "the sheet at the back end", count=submitted + 1)
    page.wait(screen, "the result", role="heading", name="考试结果", timeout=20)
    page.wait_text(screen, "the fail the back end scored", "未通过")

    done = page.wait(screen, "done", role="button", name="完成")
    roads_keys.tab_to(screen, watch, "done", done)
    screen.keys("Return")
    screen.wait("the exam's detail again", role="label", name="考试详情")
    # The window keeps the keyboard as the page goes: something has the focus without the
    # window being focused again.
    screen.wait_until(lambda: focused_showing(screen), "something focused once the exam page closed", timeout=5)
    screen.wait("one attempt less", role="button", contains="（剩余1次尝试）", timeout=20)
    _leave_exam_centre(screen)


RUN_COURSE = "绩效沟通实务"
TASKS_PAGE = "/training/learnArrange/studyTask/list"


def _my_coins(screen, expected=None):
    """The coins the "我的" tab shows after "金币:", which it asks of the back end each time it
    appears; with `expected`, once they are that."""
    to_tab(screen, "我的")
    header = screen.wait("the profile", role="list item", contains="个人资料")

    def figure():
        labels = [node.name or "" for node in screen.all(role="label", within=header)]
        after = next((labels[i + 1] for i, text in enumerate(labels[:-1]) if text == "金币:"), "")
        shown = int(after) if after.isdigit() else None
        return shown if expected is None or shown == expected else None

    what = "the coins on the tab 我的" + ("" if expected is None else ": %d" % expected)
    return screen.wait_until(figure, what, timeout=20)


def exercise_run_to_its_end(screen):
    """The pass way of a course one run from its target: the run's questions answered one by
    one in the exercise page, with the pointer; at its end the page lets the learner go, the
    course's task is passed, and the coins its invitation says were earned are on the "我的"
    tab."""
    coins = _my_coins(screen)
    to_tab(screen, "首页")
    press_arrangement_more(screen)
    screen.wait("the learning tasks", role="list item", contains="高效沟通技巧")
    first = len(requests_to(screen, TASKS_PAGE))

    # The wheel turned over the middle of the window, which the list fills; its own middle
    # lies far below the window's edge.
    def asked():
        if len(requests_to(screen, TASKS_PAGE)) > first:
            return True
        screen.move_pointer(187, 400)
        screen.xdotool("click", "--repeat", "10", "--delay", "15", "5")
        return False

    screen.wait_until(asked, "the learning tasks' second page asked for by the wheel", timeout=30)

    def row_shown():
        row = next((node for node in on_window(screen, role="list item", contains=RUN_COURSE)), None)
        if row is None:
            screen.move_pointer(187, 400)
            screen.xdotool("click", "--repeat", "3", "--delay", "15", "5")
        return row

    row = screen.wait_until(row_shown, "the course " + RUN_COURSE, timeout=20)
    screen.press(row)
    screen.wait("the course's detail", role="label", name="任务详情")
    task = screen.wait("the pass way's practice", role="list item", contains="习题训练即可通过此任务")
    screen.press(screen.wait("its button", role="button", name="继续挑战", within=task))
    screen.wait("the practice preview", role="label", name="习题练习")
    _open_page(screen, screen.wait("the start", role="button", name="开始练习"), "the exercise page")

    progress = page.wait(screen, "the run's first question", role="heading", starts="第", timeout=30)
    check_tree(screen, "the exercise page")
    total = int(progress.name.split("共")[1].rstrip("题"))
    for _ in range(total):
        heading = page.wait(screen, "a question of the run", role="heading", starts="第")
        number = int(heading.name.split("题")[0][1:])
        group = page.question(screen, number)
        if page.find(screen, role="radio button", within=group) is not None or \
                page.find(screen, role="check box", within=group) is not None:
            page.choose(screen, group, "A", by=page.click)
        else:
            for blank in page.find_all(screen, role="text", within=group):
                page.click(screen, blank)
                screen.wait_until(lambda: focused(blank), "the blank takes the caret", timeout=5)
                screen.type("abc")
        page.click(screen, "hand in the answer", role="button", name="提交答案")
        screen.wait_until(lambda: page.find(screen, role="button", name="下一题")
                          or page.find(screen, role="heading", name="本轮练习已完成"),
                          "the back end's verdict on question %d" % number, timeout=20)
        if page.find(screen, role="heading", name="本轮练习已完成") is None:
            page.click(screen, "next", role="button", name="下一题")
            page.wait_gone(screen, "question %d gone" % number, role="heading", name=heading.name)
    page.wait(screen, "the run's end", role="heading", name="本轮练习已完成", timeout=20)
    page.wait_text(screen, "the task passed", "恭喜您！完成该任务")
    check_tree(screen, "the run's end")
    page.click(screen, "done", role="button", name="完成")
    screen.wait("the practice preview again", role="label", name="习题练习")
    screen.wait("the task passed on the preview", role="label", name="恭喜您！完成该任务", timeout=20)
    # The course passed: it asks once for an evaluation, which can wait.
    earned = screen.wait("the reward in the invitation", role="label", contains="获得")
    found = re.search(r"(\d+)\s*金币", earned.name or "")
    if found is None:
        raise StepFailed("the invitation names no coins: %r" % earned.name)
    screen.press("not now", role="button", name="下次再说")
    screen.wait_gone("the evaluation's invitation", role="button", name="下次再说")
    # Credited to the balance the tab reads.
    _my_coins(screen, coins + int(found.group(1)))


EXAM_COURSE = "演讲与表达"
COURSE_EXAM = "结业考试"
COURSE_SUBMIT = "/training/exam/paper/submit"


def course_exam_from_its_course(screen):
    """A course's exam, reached as a learner reaches it: the course among the learning tasks,
    its chapter list, the exam's row there, the exam's entry and its start. Handed in blank,
    the result marks every question with its right answer; sat again with those, it passes,
    and the result offers to evaluate the course, whose composer opens."""
    to_tab(screen, "首页")
    press_arrangement_more(screen)
    screen.wait("the learning tasks", role="list item", contains="高效沟通技巧")

    def row_shown():
        row = next(iter(on_window(screen, role="list item", contains=EXAM_COURSE)), None)
        if row is None:
            screen.move_pointer(187, 400)
            screen.xdotool("click", "--repeat", "3", "--delay", "15", "5")
        return row

    screen.press(screen.wait_until(row_shown, "the course " + EXAM_COURSE, timeout=30))
    screen.wait("the course's detail", role="label", name="任务详情")
    screen.press(screen.wait("the chapter list's row", role="list item", contains="立即学习"))
    screen.wait("the chapter list", role="label", name="章节列表")
    exam = screen.wait("the course's exam in its chapter list", role="list item", name=COURSE_EXAM, timeout=20)
    # Inside the window once the list has slid in.
    screen.wait_until(lambda: in_window(screen, exam), "the exam's row inside the window", timeout=10)
    check_tree(screen, "the chapter list with the course's exam")
    screen.press(exam)
    screen.wait("the exam's entry", role="label", name="考试中心")
    screen.wait("the exam's information", role="list item", contains="题目数量")
    check_tree(screen, "the exam's entry")

    _open_page(screen, screen.wait("the start", role="button", name="开始考试"), "the exam page")
    page.press(screen, page.wait(screen, "the instructions' start", role="button", name="开始考试", timeout=30))
    progress = page.wait(screen, "the first question", role="heading", starts="第1题/共")
    total = int(progress.name.split("共")[1].rstrip("题"))
    _hand_in_course_exam(screen)
    page.wait_text(screen, "the blank sheet failed", "未通过")
    key = screen.wait_until(lambda: (lambda found: found if len(found) >= total else None)(page.right_answers(screen)),
                            "every question of the result with its right answer")
    check_tree(screen, "the course exam's result")

    page.press(screen, "sit it again", role="button", name="再考一次")
    page.wait(screen, "the first question again", role="heading", name="第1题/共%d题" % total, timeout=20)
    for number in range(1, total + 1):
        kind, answer = key.get(number, ("", ""))
        if kind in CHOICES:
            page.choose(screen, page.question(screen, number), page.letters(answer))
        if number < total:
            page.press(screen, "next", role="button", name="下一题")
            page.wait(screen, "question %d" % (number + 1), role="heading", name="第%d题/共%d题" % (number + 1, total))
    _hand_in_course_exam(screen)
    page.wait_text(screen, "the pass the back end scored", "考试通过")

    # A course passed is worth an evaluation. The composer, left unwritten, goes back to the
    # course's detail, whose chapter list still has the exam.
    page.press(screen, "evaluate the course", role="button", name="评价课程")
    screen.wait("the evaluation composer", role="label", name="撰写评价", timeout=20)
    back(screen, "the course's detail")
    screen.wait("the course's detail", role="label", name="任务详情")
    screen.press(screen.wait("the chapter list's row", role="list item", contains="立即学习"))
    screen.wait("the chapter list", role="label", name="章节列表")
    screen.wait("the course's exam again", role="list item", name=COURSE_EXAM, timeout=20)


def _hand_in_course_exam(screen):
    """Hands the sheet in, also with questions left, and waits for the back end's score."""
    submitted = len(requests_to(screen, COURSE_SUBMIT, 200))
    page.press(screen, "hand in", role="button", name="交卷")
    anyway = page.find(screen, role="button", name="确定交卷") or \
        page.wait(screen, "the question on unanswered questions", role="button", name="确定交卷")
    page.press(screen, anyway)
    wait_request(screen, COURSE_SUBMIT, "the sheet at the back end", count=submitted + 1)
    page.wait(screen, "the result", role="heading", name="考试结果", timeout=20)
