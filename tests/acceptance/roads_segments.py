"""Segmented switchers heard as a screen reader hears them, and the window's menu standing still
under a question: the exam centre's segments switched by Left and Right with each switch told,
and the menu "学习" disabled while the logout question is up, working again once it goes."""

import pyatspi

import roads_screen_reader
from roads_keys import FocusWatch, tab_to
from roads_nav import back, to_page, to_tab
from steps import Heard, focused
from ui import StepFailed

MENU = "学习"
EXAMS = "考试中心"


def _selected(node):
    try:
        return node.getState().contains(pyatspi.STATE_SELECTED)
    except Exception:
        return False


def exam_centre_segments_by_keyboard(screen):
    """The exam centre, opened from the menu by F10, shows one tab list named "考试中心"; Tab
    reaches it, Right selects "已截止" and Left "未截止" again, each switch heard over the bus."""
    to_tab(screen, "首页")
    screen.activate_window()
    screen.keys("F10")
    screen.wait("the menu item " + EXAMS, role="menu item", name=EXAMS)
    screen.keys("Down", "Return")
    screen.wait("the open exams", role="list", name="未截止")

    tabs = screen.wait("the exam centre's segments", role="page tab list", name=EXAMS)
    names = [node.name for node in tabs if node is not None and node.getRole() == pyatspi.ROLE_PAGE_TAB]
    if names != ["未截止", "已截止"]:
        raise StepFailed("the exam centre's tab list holds %s" % names)
    open_tab = screen.wait("the open exams' tab", role="page tab", name="未截止", within=tabs)
    closed_tab = screen.wait("the closed exams' tab", role="page tab", name="已截止", within=tabs)
    screen.wait_until(lambda: _selected(open_tab) and not _selected(closed_tab), "未截止 selected at first")

    watch = FocusWatch()
    selections = Heard("selected")
    try:
        tab_to(screen, watch, "the exam centre's segments", tabs)
        screen.keys("Right")
        screen.wait_until(lambda: _selected(closed_tab) and not _selected(open_tab), "已截止 selected by Right")
        screen.wait_until(lambda: "已截止" in selections.names(), "the switch to 已截止 told")
        screen.keys("Left")
        screen.wait_until(lambda: _selected(open_tab) and not _selected(closed_tab), "未截止 selected by Left")
        screen.wait_until(lambda: "未截止" in selections.names(), "the switch back to 未截止 told")
        if not focused(tabs):
            raise StepFailed("the arrows took the focus off the exam centre's segments")
    finally:
        selections.close()
        watch.close()
    roads_screen_reader.check_tree(screen, "the exam centre's segments")
    back(screen, "the home tab")


def _learning_menu(screen):
    bar = screen.wait("the window's menu bar", role="menu bar")
    return screen.wait("the menu " + MENU, role="menu item", name=MENU, within=bar)


def _usable(node):
    try:
        states = node.getState()
        return states.contains(pyatspi.STATE_ENABLED) and states.contains(pyatspi.STATE_SENSITIVE)
    except Exception:
        return False


def menu_stands_still_under_a_question(screen):
    """With the logout question up the menu "学习" reads as disabled and F10 opens nothing; the
    question cancelled, the menu is enabled again and the settings page is still on top."""
    to_tab(screen, "我的")
    screen.press("the settings button", role="button", name="设置")
    to_page(screen, "设置", "我的")
    menu = _learning_menu(screen)
    screen.wait_until(lambda: _usable(menu), "the menu enabled before the question")

    screen.press("the logout", role="list item", name="退出登录")
    question = screen.wait("the logout's question", role="alert", name="退出登录?")
    screen.wait_until(lambda: not _usable(menu), "the menu disabled under the question")
    # Pressed as a screen reader would (where a disabled item still offers it), and by F10: no
    # menu opens over the question.
    try:
        screen.press(menu)
    except StepFailed:
        pass
    screen.activate_window()
    screen.keys("F10")
    screen.press("the question's cancel button", role="button", name="取消", within=question)
    screen.wait_gone("the question gone", role="alert", name="退出登录?")
    screen.wait_until(lambda: _usable(menu), "the menu enabled once the question went")
    if screen.first(role="menu item", name=EXAMS) or screen.first(role="list", name="已截止"):
        raise StepFailed("the menu opened or acted under the question")
    screen.wait("the settings page still on top", role="label", name="设置")
    back(screen, "我的")
