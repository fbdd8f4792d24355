"""A user who hears the app through a screen reader: logging in, a course played from the home
tab, the personal tab's settings and the logout, each step found on the accessibility bus by
role and name and done by its actions alone (press, focus, text insertion), never the pointer
or the keyboard of the X server. On the way each screen's tree is walked for what such a user
could not use: a pressable thing without a name or without its press, a field told twice."""

import pyatspi

import roads_personal
import roads_start
from accessible_tree import check_tree
from roads_course import COURSE, answer_practice
from steps import requests_to, wait_request

def fill(screen, name, text, role="text"):
    """Focuses the field and replaces its text through its editable text."""
    field = screen.wait("the field " + name, role=role, name=name)
    screen.press(field)
    editable = field.queryEditableText()
    editable.deleteText(0, 1000)
    editable.insertText(0, text, len(text))
    return field


def screen_reader_only(screen):
    # After the logout road, on the login screen.
    screen.wait("the login screen", role="text", name="企业ID", timeout=20)
    check_tree(screen, "the login screen")
    logins = len(requests_to(screen, "/account/certification/center/login", 200))
    fill(screen, "企业ID", "T01")
    fill(screen, "帐号", "li")
    fill(screen, "密码", "123456", role="password text")
    screen.press("the login button", role="button", name="登录")
    wait_request(screen, "/account/certification/center/login", "the login", count=logins + 1)
    roads_start.startup_advertisement(screen)

    # Every tab, each walked once.
    tabs = [node.name for node in screen.all(role="page tab")]
    for name in tabs:
        tab = screen.wait("the tab " + name, role="page tab", name=name)
        screen.press(tab)
        screen.wait_until(lambda: tab.getState().contains(pyatspi.STATE_SELECTED), "the tab %s selected" % name)
        check_tree(screen, "the tab " + name)

    # A course from the home tab, played and left.
    home = screen.wait("the home tab", role="page tab", name="首页")
    screen.press(home)
    screen.press(screen.wait("the course's row", role="list item", contains=COURSE))
    screen.wait("the course's detail", role="label", name="任务详情")
    check_tree(screen, "the course's detail")
    # Its video, from the chapter list: the course's next courseware may be another kind.
    screen.press(screen.wait("the chapter list's row", role="list item", contains="立即学习"))
    screen.wait("the chapter list", role="label", name="章节列表")
    check_tree(screen, "the chapter list")
    screen.press(screen.wait("the video courseware", role="list item", contains="视频课件"))

    def player_shown():
        # A video played before may open at its in-video practice: answered first.
        if screen.first(role="label", name="练习") is not None and screen.first(role="document") is not None:
            answer_practice(screen)
        return screen.first(role="slider", name="播放进度")

    screen.wait_until(player_shown, "the player", timeout=30)
    # The player's bars fade out after a while, and what they hold stops showing with them;
    # the picture, named after the courseware, is then what is left to press, and its press
    # brings them back as a tap does. It is pressed away and back here.
    picture = screen.wait("the video's picture", role="button", contains="视频课件")
    if screen.first(role="button", name="返回") is not None:
        screen.press(picture)
        screen.wait_gone("the bars faded by a press on the picture", role="button", name="返回")
    screen.press(picture)
    leave = screen.wait("the player's back button", role="button", name="返回")
    screen.press(leave)

    def left_player():
        # On a slow machine the video can reach its in-video practice before the press: the
        # practice opens over the player. It is answered as a learner would, and the player
        # left again.
        if screen.first(role="label", name="练习") is not None:
            answer_practice(screen)
            if screen.first(role="button", name="返回") is None:
                screen.press(screen.wait("the video's picture", role="button", contains="视频课件"))
            screen.press(screen.wait("the player's back button", role="button", name="返回"))
        return screen.first(role="button", name="放弃") or screen.first(role="label", name="章节列表")

    give_up = screen.wait_until(left_player, "leaving the player")
    if give_up.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        screen.press(give_up)
    for page in ("章节列表", "任务详情"):
        screen.wait("the page " + page, role="label", name=page)
        back = screen.wait("the back button of " + page, role="button", name="返回")
        screen.press(back)
        screen.wait_gone("the page %s left" % page, role="label", name=page)

    # The personal tab, its settings, the logout.
    mine = screen.wait("the tab 我的", role="page tab", name="我的")
    screen.press(mine)
    screen.press("the settings button", role="button", name="设置")
    screen.wait("the settings", role="label", name="设置")
    check_tree(screen, "the settings")
    screen.press("the logout", role="list item", name="退出登录")
    question = screen.wait("the logout's question", role="alert", name="退出登录?")
    screen.press("its confirmation", role="button", name="确定", within=question)
    roads_personal.wait_logged_out(screen)
