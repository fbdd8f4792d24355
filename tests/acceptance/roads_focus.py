"""Where the focus goes as screens come and go: a composer taken by the keyboard at once and left
by Escape only after asking, the focus back on the control that opened a screen, a document
laid over its notice that leaves nothing of the notice to a reader, and stars a screen reader
rates with."""

import pyatspi

import roads_exam
import roads_pages_notice
import roads_rewards
import web_page as page
from accessible_tree import alert_with_buttons, check_tree, focused_showing, window_name
from roads_keyboard_readers import open_evaluation_composer
from roads_keys import FocusWatch, _key, choose_row, press_by_key, tab_to
from roads_nav import back, press_arrangement_more, showing, to_tab
from steps import focused
from ui import StepFailed

DRAFT = "A draft left by Escape"


def _text_of(field):
    try:
        text = field.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return None


def _question(screen, what):
    """The question that shows, with its button that throws the text away."""
    alert = screen.wait_until(lambda: alert_with_buttons(screen), what, timeout=10)
    screen.wait(what + ": its 放弃", role="button", name="放弃", within=alert)
    return alert


def composer_by_keyboard(screen):
    """同事圈 → Tab to 发微博 → Return: the composer has the keyboard at once. Escape with text
    typed asks first and its own Escape keeps the text; the album opened by Return closes on
    Escape, and on its 取消, with the focus back on 相册; Escape and 放弃 close the composer with the focus back
    on 发微博, and nothing is posted."""
    to_tab(screen, "我的")
    screen.press("the timeline's row", role="list item", name="同事圈")
    screen.wait("the timeline", role="list", name="同事圈")
    watch = FocusWatch()
    try:
        opener = press_by_key(screen, watch, "the composer's button", role="button", name="发微博")
        screen.wait("the composer's cancel", role="button", name="取消")
        field = screen.wait("the post's text", role="text", name="微博内容")
        screen.wait_until(lambda: focused_showing(screen) and not focused(opener),
                          "the composer taking the focus from the covered 发微博", timeout=5)
        check_tree(screen, "the composer opened by the keyboard")
        tab_to(screen, watch, "the post's text", field)
        screen.type(DRAFT)
        screen.wait_until(lambda: _text_of(field) == DRAFT, "the draft typed")

        # Escape by accident: asked first, and the question's own Escape keeps the draft.
        screen.keys("Escape")
        _question(screen, "the question before the draft is thrown away")
        check_tree(screen, "the question over the composer")
        screen.keys("Escape")
        screen.wait_until(lambda: alert_with_buttons(screen) is None, "the question gone by Escape", timeout=5)
        if _text_of(field) != DRAFT or not showing(field):
            raise StepFailed("Escape on the question did not keep the draft: %r" % _text_of(field))

        album = press_by_key(screen, watch, "the album button", role="button", name="相册")
        screen.wait("the albums", role="label", name="照片")
        check_tree(screen, "the albums opened by the keyboard")
        screen.keys("Escape")
        screen.wait_gone("the albums closed by Escape", role="label", name="照片")
        screen.wait_until(lambda: focused(album), "the focus back on 相册 after the albums", timeout=5)
        # Its 取消 by the keyboard does the same.
        screen.keys("Return")
        screen.wait("the albums again", role="label", name="照片")
        # The composer's own 取消 shows until the albums cover it, and the albums' bar may make
        # its button anew as it lays out: Tab goes on until a 取消 that shows has the focus.
        screen.wait_until(lambda: not showing(field), "the composer covered by the albums")
        for _ in range(20):
            if any(focused(node) for node in screen.all(role="button", name="取消")):
                break
            _key(screen, watch, "Tab")
        else:
            raise StepFailed("Tab never reached the albums' 取消")
        screen.keys("Return")
        screen.wait_gone("the albums closed by 取消", role="label", name="照片")
        screen.wait_until(lambda: focused(album), "the focus back on 相册 after 取消", timeout=5)
        if _text_of(field) != DRAFT:
            raise StepFailed("the draft changed under the albums: %r" % _text_of(field))

        screen.keys("Escape")
        question = _question(screen, "the question on leaving the draft")
        screen.press(screen.wait("the question's 放弃", role="button", name="放弃", within=question))
        screen.wait_gone("the composer closed", role="button", name="取消")
        screen.wait_until(lambda: focused(opener), "the focus back on 发微博 after the composer", timeout=5)
        if screen.first(role="list item", contains=DRAFT) is not None:
            raise StepFailed("the draft thrown away was posted")
        check_tree(screen, "the timeline after the composer")
    finally:
        watch.close()


def back_to_the_opener(screen):
    """A closed exam chosen by the keyboard and left by Escape: the focus is back on its row, in
    the exam centre. An exam's ranking left by 返回: the focus is back on 排行榜. (The walk's
    check after every 返回 and Escape finds the same; here it is asked for by name.)"""
    roads_exam._exam_centre_by_reader(screen)
    screen.press("the closed exams' tab", role="page tab", name="已截止")
    closed = screen.wait("the closed exams", role="list", name="已截止")
    row = screen.wait("a closed exam", role="list item", within=closed)
    watch = FocusWatch()
    try:
        choose_row(screen, watch, "the closed exam", name=row.name)
        screen.wait("the exam's detail", role="label", name="考试详情")
        screen.keys("Escape")
        screen.wait_gone("the detail left by Escape", role="label", name="考试详情")
        screen.wait("still the closed exams", role="list", name="已截止")
        screen.wait_until(lambda: focused(row), "the focus back on the closed exam's row", timeout=5)
    finally:
        watch.close()

    screen.press(row)
    screen.wait("the exam's detail", role="label", name="考试详情")
    screen.press("the exam's ranking button", role="button", name="排行榜")
    screen.wait("the ranking", role="list", name="排行榜", timeout=20)
    back(screen, "the exam's detail")
    # The bar makes its buttons anew as its screen shows again: the one showing is asked.
    screen.wait_until(lambda: focused(screen.first(role="button", name="排行榜")), "the focus back on 排行榜", timeout=5)
    back(screen, "the exam centre")
    screen.wait_until(lambda: focused(row), "the focus back on the closed exam's row", timeout=5)
    back(screen, "the home tab")


def _notice_buttons_showing(screen):
    """The controls of the web pages that show: none while a document lies over its notice."""
    return [button.name for document in screen.all(role="document")
            for button in screen.all(role="button", within=document)]


def pdf_over_its_notice(screen):
    """An announcement's document open in the PDF reader: the announcement's attachment buttons
    are no longer read as showing, the window is named after the document, and back on the
    announcement the focus is on the attachment that opened it."""
    announcements = roads_pages_notice._announcements(screen)
    row = roads_pages_notice._row(screen, announcements)
    screen.click(row)
    screen.wait("the announcement's page", role="label", name="消息详情")
    screen.wait("the page in the web engine", role="document", timeout=30)
    attachment = page.wait(screen, "the document attachment", role="button",
                           name=roads_pages_notice.DOCUMENT + "（PDF）", timeout=30)
    page.press(screen, attachment)
    screen.wait("the reader with its document", role="button", name="缩略图", timeout=30)
    screen.wait_until(lambda: roads_pages_notice.DOCUMENT in (window_name(screen) or ""),
                      "the window named after the document (it is %r)" % window_name(screen), timeout=10)
    screen.wait_until(lambda: not _notice_buttons_showing(screen),
                      "the announcement's controls hidden under the reader (%s)" % _notice_buttons_showing(screen),
                      timeout=5)
    check_tree(screen, "the document over its announcement")
    back(screen, "the announcement")
    screen.wait_until(lambda: focused(attachment), "the focus back on the attachment", timeout=5)
    back(screen, "the announcement list")
    back(screen, "the message centre")
    back(screen, "the home tab")


def _value(slider):
    try:
        return slider.queryValue().currentValue
    except Exception:
        return None


def rating_by_screen_reader(screen):
    """The stars of "撰写评价" are sliders: named, with a range, set by a screen reader through
    their value and moved a star at a time by the arrows."""
    open_evaluation_composer(screen)
    sliders = screen.wait_until(lambda: screen.all(role="slider"), "the rating stars read as sliders", timeout=10)
    for slider in sliders:
        value = slider.queryValue()
        if not (slider.name or "").strip() or value.maximumValue <= value.minimumValue:
            raise StepFailed("a rating reads %r from %s to %s" % (slider.name, value.minimumValue, value.maximumValue))
        value.currentValue = 4.0
        screen.wait_until(lambda: _value(slider) == 4.0, "%r set to 4 stars by a reader (%s)" % (slider.name, _value(slider)),
                          timeout=5)
    first = sliders[0]
    watch = FocusWatch()
    try:
        tab_to(screen, watch, "the first rating", first)
    finally:
        watch.close()
    screen.keys("Left")
    screen.wait_until(lambda: _value(first) == 3.0, "one star less by Left (%s)" % _value(first), timeout=5)
    screen.keys("End")
    screen.wait_until(lambda: _value(first) == first.queryValue().maximumValue, "all stars by End", timeout=5)
    check_tree(screen, "the rated evaluation")
    back(screen, "the course's evaluations")


def _selected(node):
    try:
        return node.getState().contains(pyatspi.STATE_SELECTED)
    except Exception:
        return False


def message_tabs_by_keyboard(screen):
    """消息中心 → 系统消息: its tab list opens with the focus on the chosen tab 系统消息, and Left
    and Right move between 企业公告 and 系统消息 as on the exam centre."""
    to_tab(screen, "首页")
    screen.press("the message button", role="button", name="消息")
    screen.wait("the message centre", role="label", name="消息中心")
    screen.press("the system messages", role="list item", contains="系统消息")
    todo = screen.wait("the system messages' tab", role="page tab", name="系统消息")
    notices = screen.wait("the announcements' tab", role="page tab", name="企业公告")
    screen.wait_until(lambda: _selected(todo) and not _selected(notices), "系统消息 chosen")
    screen.wait_until(lambda: focused(todo), "the focus on the chosen tab 系统消息 (it is on %s)"
                      % [n.name for n in focused_showing(screen)], timeout=5)
    screen.keys("Left")
    screen.wait_until(lambda: _selected(notices) and focused(notices), "企业公告 chosen and focused by Left", timeout=5)
    screen.keys("Right")
    screen.wait_until(lambda: _selected(todo) and focused(todo), "系统消息 chosen and focused by Right", timeout=5)
    check_tree(screen, "the message tabs")
    back(screen, "the message centre")
    back(screen, "the home tab")


def rows_and_screens_say_their_state(screen):
    """What a sighted person reads at a glance is read out too: the learning tasks name the
    window, the personal card's row says the name and coins on the card, and a daily task row
    that is still to do says "去完成", whose button Tab reaches."""
    to_tab(screen, "首页")
    press_arrangement_more(screen)
    screen.wait_until(lambda: (window_name(screen) or "").startswith("学习任务"),
                      "the window named 学习任务 (it is %r)" % window_name(screen), timeout=10)
    back(screen, "the home tab")

    to_tab(screen, "我的")
    card = screen.wait("the personal card's row", role="list item", contains="个人资料")
    screen.wait_until(lambda: "金币:" in (card.name or "") and len((card.name or "").split()) >= 3,
                      "the card's row with its name, level and coins (it reads %r)" % card.name, timeout=10)

    roads_rewards._open_welfare(screen)
    row = screen.wait("a daily task still to do", role="list item", contains="去完成", timeout=10)
    watch = FocusWatch()
    try:
        tab_to(screen, watch, "its 去完成 button",
               screen.wait("its 去完成 button", role="button", name="去完成", within=row))
    finally:
        watch.close()
    check_tree(screen, "the daily tasks")
    back(screen, "the home tab")
