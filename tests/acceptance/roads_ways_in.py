"""Ways in from the window to the screens that no tab holds: the two hubs "发现" and "+油", the
training classes and the viewing history from the menu "学习", and through the hubs the
lottery and the book shelf."""

import roads_screen_reader
import web_page as page
from roads_keys import FocusWatch, choose_row
from roads_menu import MENU
from roads_nav import back, home_at_top, in_window, on_window, press_arrangement_more, to_page, to_tab
from roads_pages_coins import draw_once
from steps import requests_to, wait_request
from ui import StepFailed

# The menu's items in their order; F10 opens the menu with none chosen, and each Down comes to
# the next.
ITEMS = ["考试中心", "应用", "发现", "+油", "培训班", "看课历史"]
# The sample course whose pass way is a memory curve, read through and at an open review point.
CURVE_COURSE = "质量管理体系"


def _menu_item(screen, name):
    bar = screen.wait("the window's menu bar", role="menu bar")
    screen.press(screen.wait("the menu " + MENU, role="menu item", name=MENU, within=bar))
    screen.press(screen.wait("the menu item " + name, role="menu item", name=name))
    screen.wait_gone("the menu closed", role="menu item", name=ITEMS[0])


def _pushed(screen, what, **shows):
    """The screen the menu pushed, over the home tab without its bottom bar."""
    screen.wait(what, **shows)
    screen.wait_gone("the tabs under " + what, role="page tab", name="首页")


def _home(screen):
    """Back from a screen pushed over the home tab: its bar's back button reads "返回", or
    names the page under it."""
    button = screen.wait_until(lambda: screen.first(role="button", name="返回") or screen.first(role="button", name="首页"),
                               "the back button to the home tab")
    screen.press(button)
    screen.wait("the home tab", role="page tab", name="首页")


def lottery_from_the_menu_by_keyboard(screen):
    """F10, the arrows and Return come to the discovery hub, Tab, the arrows and Return to its
    lottery row; one draw there, and back home again."""
    to_tab(screen, "首页")
    screen.wait("the window's menu bar", role="menu bar")
    watch = FocusWatch()
    try:
        screen.keys("F10")
        screen.wait("the menu item " + ITEMS[0], role="menu item", name=ITEMS[0])
        screen.keys(*["Down"] * (ITEMS.index("发现") + 1))
        screen.keys("Return")
        _pushed(screen, "the discovery hub", role="list", name="发现")
        roads_screen_reader.check_tree(screen, "the discovery hub")
        choose_row(screen, watch, "the lottery's row", name="抽奖中心")
        draw_once(screen)
        # The draw was the page's: the way back is pressed over the bus.
        back(screen, "the discovery hub")
        screen.wait("the discovery hub", role="list", name="发现")
        _home(screen)
    finally:
        watch.close()


def hubs_and_screens_from_the_menu_by_screen_reader(screen):
    """Each new item of the menu pressed over the accessibility bus: the two hubs with the book
    shelf, the 21-times rule's practice and the lottery they open, the training classes and the
    viewing history, each asking the back end for its rows."""
    to_tab(screen, "首页")

    _menu_item(screen, "发现")
    _pushed(screen, "the discovery hub", role="list", name="发现")
    screen.press("the book shelf's row", role="list item", name="好书推荐")
    screen.wait("the book shelf", role="label", name="好书推荐")
    wait_request(screen, "/book/recomd/catalog", "the recommended books")
    roads_screen_reader.check_tree(screen, "the book shelf")
    back(screen, "the discovery hub")
    screen.press("the 21-times rule's row", role="list item", name="21次法则")
    screen.wait("the 21-times rule", role="label", name="21次法则")
    # The practice is a web page: its start is tapped.
    screen.click(screen.wait("the practice's start", role="button", name="开始练习"))
    screen.wait("the practice", role="label", name="21次法则练习", timeout=20)
    back(screen, "the 21-times rule")
    back(screen, "the discovery hub")
    _home(screen)

    _menu_item(screen, "+油")
    _pushed(screen, "the +油 hub", role="label", name="+油")
    roads_screen_reader.check_tree(screen, "the +油 hub")
    # The lottery is a web page: the web engine's start holds the app past an accessible
    # press's reply, so its button is tapped.
    screen.click(screen.wait("the lottery's button", role="button", name="抽奖中心"))
    # The title reads "抽奖中心" only until the page names the lottery: its draw button is
    # what shows the lottery is there, however quickly the page came.
    page.wait(screen, "the lottery's draw button", role="button", name="抽奖", timeout=30)
    wait_request(screen, "/account/lottery/getLotteryIndex", "the lottery's prizes and draws")
    back(screen, "the +油 hub")
    screen.wait("the +油 hub", role="label", name="+油")
    _home(screen)

    _menu_item(screen, "培训班")
    _pushed(screen, "the training classes", role="label", name="培训班")
    wait_request(screen, "/training/trainingClass/list", "the user's training classes")
    roads_screen_reader.check_tree(screen, "the training classes")
    _home(screen)

    _menu_item(screen, "看课历史")
    _pushed(screen, "the viewing history", role="label", name="看课历史")
    wait_request(screen, "/training/openCourse/history/list", "the viewing history")
    roads_screen_reader.check_tree(screen, "the viewing history")
    _home(screen)


def memory_curve_from_its_task_row(screen):
    """A course whose pass way is a memory curve, found among the learning tasks: its detail
    shows the curve's task row, whose enter button opens the review outline at the open review
    point, the last: read, it passes the course."""
    to_tab(screen, "首页")
    press_arrangement_more(screen)
    screen.wait("the learning tasks", role="list item", contains="高效沟通技巧")

    def row_shown():
        # The course lies on the tasks' second page: the wheel turns the list on to it.
        row = next(iter(on_window(screen, role="list item", contains=CURVE_COURSE)), None)
        if row is None:
            screen.move_pointer(187, 400)
            screen.xdotool("click", "--repeat", "3", "--delay", "15", "5")
        return row

    screen.press(screen.wait_until(row_shown, "the course " + CURVE_COURSE, timeout=40))
    screen.wait("the course's detail", role="label", name="任务详情")
    screen.wait("the memory curve's task row", role="list item", contains="记忆曲线", timeout=20)
    screen.wait("the memory curve's help", name="记忆曲线说明")

    # The view holding the curve's page: where the page itself says it lies is not to be trusted.
    curve = screen.wait("the memory curve's view", role="filler", name="记忆曲线")

    def enter_shown():
        # The row is taller than what is left of the window: the wheel, turned over the curve's
        # own page, which has nothing to scroll, turns the detail and brings the row's foot in.
        button = next(iter(on_window(screen, role="button", contains="点击开始学习")), None)
        if button is None and in_window(screen, curve):
            screen.wheel_down(curve, 3)
        return button

    enter = screen.wait_until(enter_shown, "the memory curve's enter button", timeout=20)
    screen.press(enter)
    screen.wait("the review outline", role="label", name="课程(复习)纲要")
    wait_request(screen, "/training/memory/getSchema", "the course's review outline")
    roads_screen_reader.check_tree(screen, "the review outline")
    back(screen, "the course's detail")
    screen.wait("the course's detail", role="label", name="任务详情")
    # The outline read at the last review point passes the course: the offer to evaluate it
    # comes up, and is put off.
    screen.wait("the challenge passed", role="label", contains="课程挑战通过", timeout=20)
    screen.press("put off the evaluation", role="button", name="下次再说")
    screen.wait_gone("the offer to evaluate", role="button", name="下次再说")


def personal_and_message_ways_in(screen):
    """What the personal tab and the home tab's message centre open, pressed over the
    accessibility bus: the incentive rules, the study ranking, the learning map, the level page
    from the profile, and the two Q&A message lists."""
    to_tab(screen, "我的")
    screen.press("how rewards are earned", role="button", name="如何获得奖励?")
    to_page(screen, "激励规则", "我的")
    back(screen, "the personal tab")
    # The ranking and the map are web pages: the web engine's start holds the app past an
    # accessible press's reply, so their rows are tapped.
    for row, title in (("学习排行", "学习跟踪"), ("学习地图", "学习地图")):
        screen.click(screen.wait("the row " + row, role="list item", name=row))
        screen.wait("the page " + title, role="label", name=title)
        screen.wait_gone("the personal tab under " + title, role="page tab", name="我的")
        back(screen, "the personal tab")
    screen.press("the profile", role="list item", contains="个人资料")
    to_page(screen, "详细信息", "我的")
    screen.press("the level", role="button", name="等级")
    to_page(screen, "等级明细", "详细信息")
    roads_screen_reader.check_tree(screen, "the level page")
    back(screen, "the profile")
    back(screen, "the personal tab")

    to_tab(screen, "首页")
    screen.press("the message button", role="button", name="消息")
    screen.wait("the message centre", role="label", name="消息中心")
    for kind in ("等我回答", "问答消息"):
        screen.press("the messages " + kind, role="list item", contains=kind)
        to_page(screen, kind, "消息中心")
        roads_screen_reader.check_tree(screen, "the messages " + kind)
        back(screen, "the message centre")
        screen.wait("the message centre", role="label", name="消息中心")
    back(screen, "the home tab")


def home_more_pages_by_screen_reader(screen):
    """The home tab's "查看更多" of the learning arrangement leads to the user's training
    classes on its third page; that of the recommended electives to the electives centre."""
    to_tab(screen, "首页")
    listed = len(requests_to(screen, "/training/trainingClass/list", 200))
    press_arrangement_more(screen)
    classes = screen.wait("the training classes' page", role="page tab", name="培训班")
    screen.press(classes)
    wait_request(screen, "/training/trainingClass/list", "the user's training classes", count=listed + 1)
    roads_screen_reader.check_tree(screen, "the training classes")
    _home(screen)

    def electives_more():
        # The second section lies below the arrangement: the wheel brings it in.
        header = next(iter(on_window(screen, role="list item", contains="选修推荐")), None)
        shown = screen.all(role="button", name="查看更多", within=header) if header is not None else []
        if not shown:
            screen.wheel_down(screen.wait("the home list", role="list", name="首页"), 5)
        return shown[0] if shown else None

    screen.press(screen.wait_until(electives_more, "the recommended electives' more", timeout=20))
    screen.wait("the electives centre", role="page tab", name="选修课")
    roads_screen_reader.check_tree(screen, "the electives centre")
    _home(screen)
    # The home tab keeps where it was turned to: back at its top for the roads after.
    screen.wheel_up(home_at_top(screen), 10)


def courses_to_learn_from_a_system_message(screen):
    """The system message about new learning tasks opens the courses in progress: the list a
    push opens as "待学课程", under the list's own title "进行中"."""
    to_tab(screen, "首页")
    screen.press("the message button", role="button", name="消息")
    screen.wait("the message centre", role="label", name="消息中心")
    screen.press("the system messages", role="list item", name="系统消息")
    messages = screen.wait("the system messages' list", role="list", name="系统消息")
    listed = len(requests_to(screen, "/training/", 200))
    screen.press("the message about learning tasks", role="list item", contains="新的学习任务", within=messages)
    screen.wait("the courses in progress", role="list", name="进行中")
    screen.wait_gone("the messages under the courses", role="list", name="系统消息")
    screen.wait_until(lambda: len(requests_to(screen, "/training/", 200)) > listed, "the courses asked for")
    roads_screen_reader.check_tree(screen, "the courses to learn")
    back(screen, "the system messages")
    screen.wait("the system messages' list", role="list", name="系统消息")
    to_tab(screen, "首页")


def follows_from_an_askers_home_page(screen):
    """An asker's avatar on the Q&A board opens the asker's "问答主页"; its follows open the
    questions that user follows."""
    to_tab(screen, "问答")
    questions = screen.wait("the question list", role="list", name="问答列表")

    def askers_avatar():
        # A row's first avatar is its asker's; a best answer's author comes after. One whose
        # name no other avatar on the board has: the way back is to that very picture.
        shown = [node.name for node in on_window(screen, role="button", contains="的头像", within=questions)]
        for row in on_window(screen, role="list item", within=questions):
            avatars = screen.all(role="button", contains="的头像", within=row)
            if avatars and shown.count(avatars[0].name) == 1:
                return avatars[0]
        return None

    avatar = screen.wait_until(askers_avatar, "an asker's avatar on the board")
    screen.press(avatar)
    to_page(screen, "问答主页", "问答")
    roads_screen_reader.check_tree(screen, "the asker's home page")
    entry = screen.wait_until(lambda: screen.first(role="list item", name="TA的关注")
                              or screen.first(role="list item", name="我的关注"), "the asker's follows")
    title = entry.name
    asked = len(requests_to(screen, "/training/", 200))
    screen.press(entry)
    screen.wait("the questions the asker follows", role="list", name=title)
    screen.wait_gone("the home page under the follows", role="label", name="问答主页")
    screen.wait_until(lambda: len(requests_to(screen, "/training/", 200)) > asked, "the follows asked for")
    roads_screen_reader.check_tree(screen, "the questions the asker follows")
    back(screen, "the asker's home page")
    # The home page names its follows row as the list was titled.
    screen.wait("the asker's home page", role="label", name="问答主页")
    screen.wait_gone("the follows under the home page", role="list", name=title)
    back(screen, "the Q&A board")
    screen.wait("the question list", role="list", name="问答列表")


def every_list_row_has_a_way_in(screen):
    """Every row of the development list has its way in in the README's table, and a road walks
    it, or the table says it is list-only and why."""
    import roads
    import ways_in
    faults, unwalked = ways_in.check({road.__name__ for road in roads.ROADS})
    if unwalked:
        print("    ways in no road walks yet: " + ", ".join(unwalked))
    if faults:
        raise StepFailed("; ".join(faults))
