"""The personal roads: a learning reminder set, the signature changed, a journal read and the
logout."""

import pyatspi

from accessible_tree import check_tree
from roads_nav import back, on_window, to_page, to_tab, wait_still
from steps import focused, requests_to, wait_request

SIGNATURE = "One new page every day"
# The development back end's pinned magazine and its newest volume, of six pages.
JOURNAL_VOLUME = "学习月刊 第25期"
JOURNAL_PAGES = 6
JOURNAL_PAGE = "图片 %%d / %d" % JOURNAL_PAGES


def learning_reminder(screen):
    # The system message about reminders leads a learner to them.
    to_tab(screen, "首页")
    screen.press("the message button", role="button", name="消息")
    screen.wait("the message centre", role="label", name="消息中心")
    check_tree(screen, "the message centre")
    screen.press("the system messages", role="list item", name="系统消息")
    messages = screen.wait("the system messages' list", role="list", name="系统消息")
    screen.wait_gone("the message centre under the messages", role="label", name="消息中心")
    check_tree(screen, "the system messages")
    screen.press("the message about reminders", role="list item", contains="学习提醒", within=messages)
    screen.wait("the learning reminders", role="label", name="学习提醒")
    screen.wait_gone("the messages under the reminders", role="list", name="系统消息")
    wait_request(screen, "/training/learningReminder/list", "the reminders")
    # Each row reads "course date time".
    reminded = {row.name.rsplit(" ", 2)[0]
                for row in screen.wait_until(lambda: _rows(screen), "the reminders' rows")}
    check_tree(screen, "the learning reminders")

    screen.press("the add button", role="button", name="添加")
    to_page(screen, "添加学习提醒", "学习提醒")
    check_tree(screen, "the new reminder")
    screen.press("the course choice", role="list item", contains="学习任务")
    to_page(screen, "选择学习任务", "添加学习提醒")
    courses = screen.wait_until(lambda: _rows(screen), "the courses to choose from")
    check_tree(screen, "the courses to choose from")
    course = next((row for row in courses if row.name not in reminded), courses[-1])
    name = course.name
    screen.press(course)
    back(screen, "the new reminder")
    to_page(screen, "添加学习提醒", "选择学习任务")
    screen.wait("the chosen course", role="list item", name="学习任务 " + name)

    # The time starts at now: a year on, picked with the keyboard, is in the future.
    when = screen.wait("the reminder's time", role=pyatspi.ROLE_SPIN_BUTTON, name="提醒时间")
    now = _text(when)
    action = when.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("SetFocus"))
    screen.wait_until(lambda: focused(when), "the reminder's time takes the focus")
    screen.keys("Up")
    later = screen.wait_until(lambda: _text(when) != now and _text(when), "the reminder's time a year on")

    sent = len(requests_to(screen, "/training/learningReminder/post", 200))
    screen.press("the save button", role="button", name="保存")
    wait_request(screen, "/training/learningReminder/post", "the reminder sent", count=sent + 1)
    to_page(screen, "学习提醒", "添加学习提醒")
    screen.wait_until(lambda: [row for row in _rows(screen) if row.name == "%s %s" % (name, later)],
                      "the new reminder in the list: %s %s" % (name, later))


def signature_changed(screen):
    to_tab(screen, "我的")
    _open_profile(screen)
    screen.press("the signature", role="button", name="签名")
    to_page(screen, "签名内容", "详细信息")
    field = screen.wait("the signature's text", role="text", name="签名内容")
    check_tree(screen, "the signature page")
    screen.click(wait_still(screen, field, "the signature's text"))
    screen.keys("ctrl+a", "BackSpace")
    screen.type(SIGNATURE)
    saved = len(requests_to(screen, "/account/account/addSignature", 200))
    screen.press("the save button", role="button", name="保存")
    wait_request(screen, "/account/account/addSignature", "the signature saved", count=saved + 1)
    to_page(screen, "详细信息", "签名内容")
    screen.wait("the new signature in the profile", role="list item", name="签名 " + SIGNATURE)

    # Opened again, the profile reads the signature back from the account service.
    back(screen, "the personal tab")
    to_page(screen, "我的", "详细信息")
    asked = len(requests_to(screen, "/account/account/getHomePageDetailInfo", 200))
    _open_profile(screen)
    wait_request(screen, "/account/account/getHomePageDetailInfo", "the profile read again", count=asked + 1)
    screen.wait("the new signature in the profile read again", role="list item", name="签名 " + SIGNATURE)
    check_tree(screen, "the profile")


def journal_opens_where_it_was_left(screen):
    """The pinned magazine's newest volume, read from the personal tab: its pages turn, and
    opened again it shows at once at the page left, while the volume is still asked of the back
    end anew."""
    to_tab(screen, "我的")
    screen.press("the journals' row", role="list item", name="企业期刊")
    to_page(screen, "企业期刊", "我的")
    wait_request(screen, "magazine/list", "the magazines")
    # The shelf turns to the pinned magazine by itself.
    screen.wait("the pinned magazine's newest volume", role="label", name="更新至" + JOURNAL_VOLUME, timeout=20)
    check_tree(screen, "the journals")
    asked = len(requests_to(screen, "magazine/vol/detail", 200))

    _open_volume(screen)
    wait_request(screen, "magazine/vol/detail", "the volume's pages", count=asked + 1)
    photo = _journal_page(screen, 1)
    screen.activate_window()
    screen.wait_until(lambda: focused(photo), "the first page focused as the reader opened")
    for number in (2, 3):
        screen.keys("Right")
        turned = _journal_page(screen, number)
        screen.wait_until(lambda: focused(turned), "page %d focused" % number)
    screen.keys("Escape")
    screen.wait_gone("the reader leaving", role="button", name=JOURNAL_PAGE % 3)
    to_page(screen, "企业期刊", JOURNAL_VOLUME)

    # Again: the kept volume opens at the page left, and its refresh still reaches the back end.
    _open_volume(screen)
    _journal_page(screen, 3)
    wait_request(screen, "magazine/vol/detail", "the kept volume's refresh", count=asked + 2)
    screen.wait("the reading bar's page", role="label", name="3/%d" % JOURNAL_PAGES)
    check_tree(screen, "the journal's reader")
    screen.keys("Escape")
    to_page(screen, "企业期刊", JOURNAL_VOLUME)


def _open_volume(screen):
    screen.press("the shelf's cover in front", role="button", name="期刊封面")


def _journal_page(screen, number):
    return screen.wait("page %d of the volume" % number, role="button", name=JOURNAL_PAGE % number, timeout=20)


def logout(screen):
    to_tab(screen, "我的")
    screen.press("the settings button", role="button", name="设置")
    to_page(screen, "设置", "我的")
    screen.press("the logout", role="list item", name="退出登录")
    question = screen.wait("the logout's question", role="alert", name="退出登录?")
    screen.press("its confirmation", role="button", name="确定", within=question)
    wait_logged_out(screen)


def wait_logged_out(screen):
    """The logout reached the back end and the login screen took the main scene's place."""
    wait_request(screen, "/account/certification/center/logout", "the logout")
    screen.wait("the login screen", role="text", name="企业ID", timeout=20)
    screen.wait_gone("the main scene's tabs", role="page tab", name="我的")


def _open_profile(screen):
    screen.press("the profile", role="list item", contains="个人资料")
    to_page(screen, "详细信息", "我的")
    screen.wait("the signature's row", role="list item", contains="签名")


def _rows(screen):
    return [row for row in on_window(screen, role="list item") if row.name]


def _text(node):
    try:
        return node.queryText().getText(0, -1)
    except Exception:
        return ""
