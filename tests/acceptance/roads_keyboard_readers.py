"""The photo viewer and a PDF courseware by the keyboard alone, and an evaluation written after a
click in its box. A viewer whose bars have faded leaves the photo to the keyboard and the
screen reader; the PDF reader turns its pages by the keys a desktop reader takes; a click in
a text box keeps the focus there, so that what is typed is what is sent."""

import json
import os
import re

import pyatspi

import roads_start
import web_page as page
from accessible_tree import check_tree
from roads_course import COURSE, READ_REPORT
from roads_exam import RUN_COURSE as PASSED_COURSE
from roads_keys import FocusWatch, back_by_key, choose_row, press_by_key, tab_to, _leave_player
from roads_nav import on_window, press_arrangement_more, showing, to_tab, wait_still
from steps import focused, requests_to, wait_request, wait_sent_just_now
from ui import StepFailed

PHOTO_NAME = re.compile(r"^图片 (\d+) / (\d+)$")
DOCUMENT = "文档课件 2"
EVALUATION_TEXT = "Clear and useful, written after a click 好课"


def _logged_in(screen):
    # After the logout road a user logs in again, and the start-up advertisement shows again.
    if screen.first(role="button", name="登录") is not None:
        roads_start.login_by_keyboard(screen)
        roads_start.startup_advertisement(screen)


def _bars_faded(screen, what):
    screen.wait_until(lambda: screen.first(role="button", name="返回") is None, what + ": the bars fading", timeout=20)


def _photo(screen, number, total):
    return screen.wait("photo %d of %d" % (number, total), role="button", name="图片 %d / %d" % (number, total))


def photo_viewer_by_keyboard(screen):
    """A post's pictures from the colleague timeline: opened by a press as a screen reader does,
    then walked with the keyboard alone while the bars fade and come back."""
    _logged_in(screen)
    to_tab(screen, "我的")
    screen.press("the timeline's row", role="list item", name="同事圈")
    screen.wait("the timeline", role="list", name="同事圈")
    # A post with two pictures at least, on the window.
    second = screen.wait_until(lambda: next(iter(on_window(screen, role="button", name="图片2")), None),
                               "a post with two pictures", timeout=20)
    first = next((node for node in second.parent if node is not None and node.name == "图片1"), None)
    if first is None:
        raise StepFailed("the post's first picture is not beside its second")
    screen.press(wait_still(screen, first, "the post's first picture"))
    picture = screen.wait_until(lambda: next((n for n in screen.all(role="button") if PHOTO_NAME.match(n.name or "")),
                                             None), "the photo viewer's photo", timeout=20)
    total = int(PHOTO_NAME.match(picture.name).group(2))
    if PHOTO_NAME.match(picture.name).group(1) != "1":
        raise StepFailed("the viewer opened on %r, not on the first picture" % picture.name)
    screen.wait("the viewer's back button", role="button", name="返回")
    check_tree(screen, "the photo viewer")

    # Faded, the bars leave the window to the photo: named, pressable, reached by the keyboard.
    _bars_faded(screen, "the photo viewer")
    check_tree(screen, "the photo viewer with its bars faded")
    watch = FocusWatch()
    try:
        screen.activate_window()
        # The viewer took the focus on its photo as it opened; Tab brings the bars back.
        photo = _photo(screen, 1, total)
        screen.wait_until(lambda: focused(photo), "the photo focused as the viewer opened")
        screen.keys("Tab")
        screen.wait("the bars brought back by Tab", role="button", name="返回")
        tab_to(screen, watch, "the photo", _photo(screen, 1, total))

        # The arrows turn the photos, the focus going along.
        screen.keys("Right")
        turned = _photo(screen, 2, total)
        screen.wait_until(lambda: focused(turned), "the second photo focused")
        screen.wait_gone("the first photo gone from the window", role="button", name="图片 1 / %d" % total)
        screen.keys("Left")
        back_home = _photo(screen, 1, total)
        screen.wait_until(lambda: focused(back_home), "the first photo focused again")

        # Any key brings faded bars back: Space, which on the photo also presses it, too.
        _bars_faded(screen, "the photo viewer again")
        screen.keys("space")
        screen.wait("the bars brought back by Space", role="button", name="返回")
        if not showing(back_home) or not focused(back_home):
            raise StepFailed("Space on the photo took the focus from it")

        # Escape leaves as the back button does, from faded bars too.
        _bars_faded(screen, "the photo viewer once more")
        screen.keys("Escape")
        screen.wait_gone("the photo viewer leaving", role="button", name="图片 1 / %d" % total)
        screen.wait("the timeline again", role="list", name="同事圈")
    finally:
        watch.close()


def pdf_courseware_by_keyboard(screen):
    """The course's document courseware, read to its last page with the keys alone: its read
    report reaches the back end as one paged by a finger does."""
    _logged_in(screen)
    to_tab(screen, "首页")
    watch = FocusWatch()
    try:
        screen.activate_window()
        choose_row(screen, watch, "the course's row", contains=COURSE)
        screen.wait("the course's detail", role="label", name="任务详情")
        reports = len(requests_to(screen, READ_REPORT, 200))
        # The course goes on with its document once its video is done.
        press_by_key(screen, watch, "play", role="button", name="立即学习")
        page = screen.wait("the document's page", role="button", name=DOCUMENT, timeout=30)
        screen.wait_until(lambda: page.description, "the document's page number", timeout=30)
        first_shown = page.description
        check_tree(screen, "the document reader")
        tab_to(screen, watch, "the document's page", page)

        pages = first_shown.split(" / ")[1]
        for key, shown in (("Home", "1"), ("Right", "2"), ("Next", "3"), ("space", "4"), ("Left", "3"), ("Prior", "2")):
            screen.keys(key)
            screen.wait_until(lambda: page.description == "%s / %s" % (shown, pages),
                              "page %s after %s (the page shows %r)" % (shown, key, page.description), timeout=10)
        screen.keys("End")
        screen.wait_until(lambda: page.description == "%s / %s" % (pages, pages), "the last page after End")
        wait_request(screen, READ_REPORT, "the document's read report", count=reports + 1, timeout=20)
        screen.wait("the completion hint", role="label", contains="恭喜完成", timeout=20)
        _leave_player(screen, watch)
        back_by_key(screen, watch, "the home tab")
    finally:
        watch.close()


def open_evaluation_composer(screen):
    """The composer of an evaluation of the course the exercise road passed, from the learning
    tasks; returns its text box."""
    _logged_in(screen)
    to_tab(screen, "首页")
    # The course the exercise road passed, among the learning tasks, on their second page.
    press_arrangement_more(screen)
    screen.wait("the learning tasks", role="list item", contains=COURSE)

    def row_shown():
        row = next(iter(on_window(screen, role="list item", contains=PASSED_COURSE)), None)
        if row is None:
            screen.move_pointer(187, 400)
            screen.xdotool("click", "--repeat", "5", "--delay", "15", "5")
        return row

    screen.press(screen.wait_until(row_shown, "the passed course " + PASSED_COURSE, timeout=30))
    screen.wait("the course's detail", role="label", name="任务详情")
    screen.press(screen.wait("the invitation to evaluate", role="label", name="课程已通过，快去评价吧", timeout=20))
    screen.press(screen.wait("the row to write one", role="list item", contains="撰写评价", timeout=20))
    box = screen.wait("the evaluation box", role="text", name="输入评价内容")
    screen.wait("the evaluation's items", role="list item", timeout=20)
    check_tree(screen, "the evaluation composer")
    return box


def evaluation_after_a_click(screen):
    """The evaluation of the course the exercise road passed: a click in the box "输入评价内容",
    text typed, and the evaluation in the course's list with that text, as the back end keeps
    it."""
    box = open_evaluation_composer(screen)
    screen.click(wait_still(screen, box, "the evaluation box"))
    screen.wait_until(lambda: focused(box), "the box focused by the click")
    screen.type(EVALUATION_TEXT)

    def typed():
        try:
            text = box.queryText()
            return text.getText(0, text.characterCount) == EVALUATION_TEXT
        except Exception:
            return False

    screen.wait_until(typed, "the typed text in the box")
    sent = len(requests_to(screen, "/training/evaluation/content/addOrUpdate", 200))
    screen.press("submit", role="button", name="提交")
    wait_request(screen, "/training/evaluation/content/addOrUpdate", "the evaluation sent", count=sent + 1)
    thanks = screen.wait("the thanks for the evaluation", role="alert", timeout=20)
    screen.press(screen.wait("the thanks' button", role="button", name="确定", within=thanks))
    screen.wait_gone("the thanks closing", role="alert")
    # Back in the list, asked again, the evaluation shows as the back end keeps it.
    evaluation = screen.wait("the evaluation with its text in the list", role="list item", contains=EVALUATION_TEXT,
                             timeout=20)
    wait_sent_just_now(screen, evaluation, "the evaluation")


BROWSER_PAGE = "http://127.0.0.1:18082/training/pages/welcome.html"
DEBUGGING_PORT = 18091


def _shown_under_its_address(screen, what):
    """The browser's page is the remote page, under its own address: never a local file, which
    could read the app's other files."""
    def shown():
        found = page.addresses(DEBUGGING_PORT)
        return found if BROWSER_PAGE in found else None
    found = screen.wait_until(shown, what + " under its remote address", timeout=10)
    local = [address for address in found if address.startswith("file:")]
    if local:
        raise StepFailed("%s shows a local file: %s" % (what, local))
    # The page's own script cannot read the user's files (the ticket among them), nor reach the app.
    ticket = os.path.join(screen.session.home, "T01_li", "userInfo.plist")
    read = page.evaluate(DEBUGGING_PORT, BROWSER_PAGE,
                         "fetch(%s).then(function (r) { return r.text(); })"
                         ".then(function () { return 'read'; }, function () { return 'refused'; })"
                         % json.dumps("file://" + ticket))
    reach = page.evaluate(DEBUGGING_PORT, BROWSER_PAGE, "typeof qt + ' ' + typeof lumoraBridge")
    if read != "refused" or reach != "undefined undefined":
        raise StepFailed("%s reads the user's file (%r) or reaches the app (%r)" % (what, read, reach))


def browser_page_where_it_shows(screen):
    """The in-app browser, slid in from the development list: its page reads where it shows,
    inside the window, so that a reader's pointer and a click on what it reads land on it; the
    second time it comes from the browser's cache, and is still the remote page."""
    roads_start.relaunch(screen, scene="list", debugging_port=DEBUGGING_PORT)
    row = screen.press("the browser's row of the development list", role="list item", name="网页浏览")
    heading = page.wait(screen, "the browser's page", role="heading", name="开发服务网页", timeout=30)
    _shown_under_its_address(screen, "the browser's page")
    # Opened again, the page comes from the browser's cache at once, while the screen slides.
    screen.press(_bar_back_button(screen))
    page.wait_gone(screen, "back to the development list", role="heading", name="开发服务网页")
    screen.press(row)
    heading = page.wait(screen, "the browser's page again", role="heading", name="开发服务网页", timeout=30)
    _shown_under_its_address(screen, "the browser's page from its cache")
    frame = screen.wait("the window", role="frame")
    wait_still(screen, heading, "the page")

    def inside():
        box = heading.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        outer = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (outer.x <= box.x and box.x + box.width <= outer.x + outer.width
                and outer.y <= box.y and box.y + box.height <= outer.y + outer.height)

    screen.wait_until(inside, "the page's heading read inside the window", timeout=5)
    check_tree(screen, "the in-app browser")
    roads_start.relaunch(screen)


def _bar_back_button(screen):
    """The bar's way back, named after the page under it."""
    def found():
        for button in screen.all(role="button"):
            box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.x < 100 and 40 <= box.y < 87:
                return button
        return None
    return screen.wait_until(found, "the bar's back button")
