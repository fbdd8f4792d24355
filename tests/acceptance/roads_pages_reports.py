"""The manager's reports from the training hub: the report menu, and the score ranking whose chart
a screen reader meets as its table (the picture is kept from the reader, the table read whole,
its columns and each row named). And the credit record, whose total is the one "我的学分"
writes."""

import re
import pyatspi

import roads_menu
import roads_start
import web_page as page
from accessible_tree import check_tree
from roads_nav import back, to_page, to_tab
from steps import requests_to, wait_request
from ui import StepFailed

REPORTS = "学习报表"
HOME = "报表查询"
SCORE = "综合得分排名"


# The bus has two roles for each kind of header; the web engine may use either.
COLUMN_HEADERS = (pyatspi.ROLE_TABLE_COLUMN_HEADER, pyatspi.ROLE_COLUMN_HEADER)
ROW_HEADERS = (pyatspi.ROLE_TABLE_ROW_HEADER, pyatspi.ROLE_ROW_HEADER)


def _headers(screen, table, roles):
    return [node for role in roles for node in page.find_all(screen, role=role, within=table)]


def _first_row(table):
    """What the table's first rows hold, role and name, to say what a reader met instead."""
    found = []

    def visit(node, depth):
        if depth > 3 or len(found) > 12:
            return
        found.append("%s %r" % (node.getRoleName(), node.name))
        for index in range(node.childCount):
            visit(node.getChildAtIndex(index), depth + 1)

    visit(table, 0)
    return found


def _hub(screen):
    to_tab(screen, "首页")
    bar = roads_menu._menu_bar(screen)
    screen.press(screen.wait("the menu " + roads_menu.MENU, role="menu item", name=roads_menu.MENU, within=bar))
    screen.press(roads_menu._item(screen, roads_menu.HUB))
    roads_menu._menu_closed(screen)
    roads_menu._hub(screen)


def report_chart_read_as_its_table(screen):
    _hub(screen)
    # The report menu is a web page: the web engine's start holds the app past an accessible
    # press's reply, so the tile is tapped.
    screen.click(screen.wait("the reports' tile", role="list item", name=REPORTS))
    to_page(screen, HOME, roads_menu.HUB)
    items = ("综合得分排名", "查看学习情况详情", "学员学习情况", "学员登录情况", "在线时长查看", "最近登录时间查询", "课程完成情况")
    page.wait(screen, "the report menu", role="button", name=items[0], timeout=30)
    # The engine may hand the tree over again as the page settles: the menu is read until it
    # holds still in a reading, for a few seconds at most.
    shown = []

    def menu_read():
        shown[:] = [node.name for node in page.find_all(screen, role="button")]
        return shown == list(items)

    try:
        screen.wait_until(menu_read, "the report menu's items", timeout=5)
    except StepFailed:
        raise StepFailed("the report menu reads %s" % shown)
    check_tree(screen, "the report menu")

    page.press(screen, "the score ranking", role="button", name=SCORE)
    to_page(screen, SCORE, HOME)
    wait_request(screen, "/training/report/get/staffStudyStatics", "the study statistics")
    table = page.wait(screen, "the ranking as a table", role=pyatspi.ROLE_TABLE, name="按学分排名", timeout=30)
    page.wait(screen, "the chart's heading", role="heading", starts="按学分排名前")
    # The chart is a picture of the table: a reader meets the table only.
    if page.find_all(screen, role=pyatspi.ROLE_CANVAS) or page.find_all(screen, role=pyatspi.ROLE_IMAGE):
        raise StepFailed("the chart is read besides its table")
    heads = [node.name for node in _headers(screen, table, COLUMN_HEADERS)]
    if heads != ["名次", "姓名", "单位", "岗位", "学分"]:
        raise StepFailed("the ranking's columns read %s; its first row: %s" % (heads, _first_row(table)))
    rows = _headers(screen, table, ROW_HEADERS)
    if len(rows) < 10:
        raise StepFailed("the ranking names %d rows" % len(rows))
    li = next((node for node in rows if node.name == "李雷"), None)
    if li is None:
        raise StepFailed("the learner is not in the ranking")
    row = li.parent
    cells = [row.getChildAtIndex(i).name for i in range(row.childCount)]
    # li's credit total is 53.5 as the world starts; the suite's exam roads may have passed
    # more of his courses by now, never fewer.
    if not re.fullmatch(r"\d+(\.5)?", cells[-1] or "") or float(cells[-1]) < 53.5 or cells[2] != "研发中心":
        raise StepFailed("the learner's row reads %s" % cells)
    check_tree(screen, "the score ranking")
    back(screen, "the report menu")
    to_page(screen, HOME, SCORE)
    back(screen, "the hub")
    roads_menu._leave_hub(screen)


LOGINS = "学员登录情况"


DEPARTMENTS = "/training/departmentTree/getDepartmentTreeVo"


def _logins_page(screen, answered_before):
    """The learner login report from the report menu: ten requests at once, every one answered."""
    _hub(screen)
    screen.click(screen.wait("the reports' tile", role="list item", name=REPORTS))
    to_page(screen, HOME, roads_menu.HUB)
    page.press(screen, page.wait(screen, "the learner logins' item", role="button", name=LOGINS, timeout=30))
    to_page(screen, LOGINS, HOME)
    wait_request(screen, DEPARTMENTS, "the departments", count=answered_before + 1, timeout=40)

    def answered():
        texts = page.labels(screen)
        if any("网络不可用" in text for text in texts):
            raise StepFailed("the learner logins said the network is unavailable: %s" % texts[:12])
        return any("共" in text and "人" in text for text in texts)

    screen.wait_until(answered, "the learner logins' figures", timeout=30)
    back(screen, "the report menu")
    to_page(screen, HOME, LOGINS)
    back(screen, "the hub")
    roads_menu._leave_hub(screen)


def report_page_on_a_server_dropping_kept_connections(screen):
    """A back end whose idle time-out (a second here) strikes as the app sends again on a
    connection it kept: a page of many requests still shows every answer, the second time too,
    when its requests go out on the connections the first time left open."""
    screen.session.stop_server()
    screen.session.start_server(fresh=False, extra_env={"LUMORA_DEV_DROP_IDLE_CONNECTIONS": "1000"})
    try:
        roads_start.relaunch(screen)
        _logins_page(screen, len(requests_to(screen, DEPARTMENTS)))
        _logins_page(screen, len(requests_to(screen, DEPARTMENTS)))
    finally:
        screen.session.stop_server()
        screen.session.start_server(fresh=False)
        roads_start.relaunch(screen)


def credit_total_is_my_credits(screen):
    _hub(screen)
    screen.click(screen.wait("the credits", name="我的学分"))
    to_page(screen, "学分记录", roads_menu.HUB)
    page.wait(screen, "the credit total's heading", role="heading", name="总学分", timeout=30)
    # The record's total is 53.5 as the world starts (this year's courses and the earlier
    # years' ones), more once the suite's exam roads pass others: written whole, as the native
    # credit screen writes it.
    screen.wait_until(lambda: any(re.fullmatch(r"\d+", text) and 53 <= int(text) < 100 for text in page.labels(screen)),
                      "the credit total", 15)
    page.wait_text(screen, "a passed course's credits", "+3")
    page.wait_text(screen, "a course not passed", "未通过")
    check_tree(screen, "the credit record")
    back(screen, "the hub")
    roads_menu._leave_hub(screen)


LATEST_LOGINS = "最近登录时间查询"


def latest_logins_tree_opens_departments(screen):
    """The latest-login tree from the report menu: the company's row opens its departments, a
    department's opens its staff, each row read by its name and opened by its press."""
    _hub(screen)
    screen.click(screen.wait("the reports' tile", role="list item", name=REPORTS))
    to_page(screen, HOME, roads_menu.HUB)
    page.press(screen, page.wait(screen, "the latest logins' item", role="button", name=LATEST_LOGINS, timeout=30))
    company = screen.wait("the company's row", role="list item", contains="华信集团", timeout=30)
    screen.press(company)
    department = screen.wait("the department's row", role="list item", contains="研发中心", timeout=20)
    screen.press(department)
    screen.wait("the department's staff", role="list item", contains="李雷", timeout=30)
    check_tree(screen, "the latest-login tree")
    back(screen, "the report menu")
    to_page(screen, HOME, LATEST_LOGINS)
    back(screen, "the hub")
    roads_menu._leave_hub(screen)
