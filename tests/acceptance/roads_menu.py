"""The window's menu bar "学习": the exam centre and the training hub, which no screen of the app
opens, reached from the window by keyboard and by screen reader, and from the hub what only
it opens."""

import pyatspi

import roads_screen_reader
from accessible_tree import focused_showing
from roads_nav import back, to_page, to_tab
from steps import wait_request

MENU = "学习"
EXAMS = "考试中心"
HUB = "应用"


def _menu_bar(screen):
    bar = screen.wait("the window's menu bar", role="menu bar")
    screen.wait("the menu " + MENU, role="menu item", name=MENU, within=bar)
    return bar


def _item(screen, name):
    """The item of the open menu, waited for: the items show only while the menu is open."""
    return screen.wait("the menu item " + name, role="menu item", name=name)


def _menu_closed(screen):
    screen.wait_gone("the menu closed", role="menu item", name=EXAMS)


def _exam_centre(screen):
    screen.wait("the open exams", role="list", name="未截止")
    # The closed exams lie beside the open ones, out of sight: a reader does not read them.
    screen.wait_gone("the closed exams beside the open ones", role="list", name="已截止")
    wait_request(screen, "/training/examtask/list/unfinish", "the exam centre's open exams")
    # The bottom bar stays away while the pushed screen shows.
    screen.wait_gone("the tabs under the exam centre", role="page tab", name="首页")
    screen.wait("the closed exams' segment", role="page tab", name="已截止")
    roads_screen_reader.check_tree(screen, "the exam centre")


def _hub(screen):
    screen.wait("the training hub", role="label", name=HUB)
    screen.wait_gone("the tabs under the hub", role="page tab", name="首页")


def _leave_hub(screen):
    """The hub's bar names the page under it on its back button."""
    screen.press("back to the home tab", role="button", name="首页")
    screen.wait("the home tab", role="page tab", name="首页")
    screen.wait_gone("the hub's pages", role="page tab", name="课程相关")


def menu_by_keyboard(screen):
    """F10 and Alt open the menu, the arrows move, Return chooses; from the hub's functions the
    learning reminders and the credits."""
    to_tab(screen, "首页")
    _menu_bar(screen)

    screen.keys("F10")
    _item(screen, EXAMS)
    screen.keys("Down", "Return")
    _menu_closed(screen)
    _exam_centre(screen)
    # The keyboard went along to the exam centre: its segments or its first row have the focus,
    # nothing of the home tab under it.
    within = {"考试中心", "未截止"}
    screen.wait_until(lambda: any(node.name in within or (node.parent is not None and node.parent.name in within)
                                  for node in focused_showing(screen)),
                      "the focus on the exam centre")

    # The same item again while its screen is on top brings no second one.
    screen.keys("F10")
    _item(screen, EXAMS)
    screen.keys("Down", "Return")
    _menu_closed(screen)
    back(screen, "the home tab")
    screen.wait("the home tab", role="page tab", name="首页")
    if screen.first(role="button", name="返回"):
        raise AssertionError("the exam centre was pushed twice")
    screen.wait_until(lambda: focused_showing(screen), "the focus back on the home tab")

    # Alt goes into the bar; Down comes to the menu's first item, opening it.
    screen.keys("alt")
    screen.keys("Down")
    _item(screen, HUB)
    screen.keys("Down", "Return")
    _menu_closed(screen)
    _hub(screen)
    roads_screen_reader.check_tree(screen, "the training hub")

    screen.press("the learning reminders", name="学习提醒")
    to_page(screen, "学习提醒", HUB)
    roads_screen_reader.check_tree(screen, "the learning reminders")
    back(screen, "the hub")

    # The credits are a web page: the web engine's start holds the app past an accessible
    # press's reply, so the tile is tapped.
    screen.click(screen.wait("the credits", name="我的学分"))
    to_page(screen, "学分记录", HUB)
    back(screen, "the hub")
    _leave_hub(screen)


def menu_by_screen_reader(screen):
    """The menu's items pressed over the accessibility bus; from the hub's course page the course
    search and the two download pages."""
    to_tab(screen, "首页")
    bar = _menu_bar(screen)

    screen.press(screen.wait("the menu " + MENU, role="menu item", name=MENU, within=bar))
    screen.press(_item(screen, EXAMS))
    _menu_closed(screen)
    _exam_centre(screen)
    back(screen, "the home tab")

    screen.press(screen.wait("the menu " + MENU, role="menu item", name=MENU, within=bar))
    screen.press(_item(screen, HUB))
    _menu_closed(screen)
    _hub(screen)

    hub_tabs = screen.wait("the hub's tabs", role="page tab list", name=HUB)
    course_tab = screen.press("the hub's course page", role="page tab", name="课程", within=hub_tabs)
    screen.wait_until(lambda: course_tab.getState().contains(pyatspi.STATE_SELECTED), "the tab 课程 selected")
    pages = (("课程搜索", dict(role="label", name="课程搜索")),
             ("下载管理（分页）", dict(role="list", name="已下载")),
             ("下载列表（三栏）", dict(role="list", name="课程下载")))
    for button, shows in pages:
        screen.press("the button " + button, role="button", name=button)
        screen.wait("the page " + button, **shows)
        screen.wait_gone("the hub under " + button, role="page tab", name="课程相关")
        roads_screen_reader.check_tree(screen, "the page " + button)
        back(screen, "the hub")
    _leave_hub(screen)
