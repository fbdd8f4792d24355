"""Which road walks the way in to each screen of the development list. The README's table
"Ways in" says how a user reaches each row's screen, or that the row is list-only and why;
`check` holds the table against the list the app builds and against the roads."""

import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LIST_SOURCES = ("src/app/PlaceholderScreens.cpp", "src/app/DevScenes.cpp")

# Row title -> the road that reaches its screen from the window.
WALKED = {
    "考试中心": "menu_by_keyboard",
    "报表查询": "report_chart_read_as_its_table",
    "学分记录": "menu_by_keyboard",
    "金币明细": "coin_ledger_paged_by_wheel",
    "抽奖中心": "lottery_from_the_menu_by_keyboard",
    "广告链接": "advertisement_page_stays_remote",
    "应用": "menu_by_keyboard",
    "培训班（含报名提示）": "hubs_and_screens_from_the_menu_by_screen_reader",
    "看课历史": "hubs_and_screens_from_the_menu_by_screen_reader",
    "金币商城": "coin_store_exchange",
    "课程考试（演讲与表达）": "course_exam_from_its_course",
    "公告": "notice_read_with_its_document",
    "好书推荐": "hubs_and_screens_from_the_menu_by_screen_reader",
    "发现": "lottery_from_the_menu_by_keyboard",
    "+油": "hubs_and_screens_from_the_menu_by_screen_reader",
    "21次法则练习": "hubs_and_screens_from_the_menu_by_screen_reader",
    "激励规则": "personal_and_message_ways_in",
    "学习跟踪": "personal_and_message_ways_in",
    "学习地图": "personal_and_message_ways_in",
    "等级明细": "personal_and_message_ways_in",
    "等我回答": "personal_and_message_ways_in",
    "问答消息": "personal_and_message_ways_in",
    "培训班": "home_more_pages_by_screen_reader",
    "选修课": "home_more_pages_by_screen_reader",
    "待学课程": "courses_to_learn_from_a_system_message",
    "兑换记录": "coin_store_exchange",
    "我的关注": "follows_from_an_askers_home_page",
}

# Rows whose way in the README gives but no road walks yet: said at each run until one does.
NOT_WALKED_YET = set()

LIST_ONLY = "list-only:"


def list_rows():
    """The titles of the development list's rows, as the app's sources add them."""
    rows = []
    for name in LIST_SOURCES:
        with open(os.path.join(ROOT, name), encoding="utf-8") as source:
            text = source.read()
        if name.endswith("PlaceholderScreens.cpp"):
            text = text[text.index("// ROWS BEGIN"):text.index("// ROWS END")]
            rows += re.findall(r'PlaceholderRows::add\(PlaceholderRows::Tab::\w+, QStringLiteral\("([^"]+)"\)', text)
        else:
            constants = dict(re.findall(r'const QString (\w+) = QStringLiteral\("([^"]+)"\)', text))
            rows += [constants[name] for name in
                     re.findall(r'PlaceholderRows::add\(PlaceholderRows::Tab::\w+, (\w+),', text)]
    return rows


def readme_ways():
    """Row title -> the README's way in, from its table "Ways in"."""
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as readme:
        text = readme.read()
    table = text[text.index("### Ways in"):]
    ways = {}
    for line in table.splitlines()[1:]:
        if line.startswith("#"):
            break
        match = re.match(r'\| "(.+?)" \| (.+) \|$', line)
        if match:
            ways[match.group(1)] = match.group(2)
    return ways


def check(road_names):
    """The faults of the table against the list and the roads `road_names`, and the rows no
    road walks yet."""
    faults = []
    rows = list_rows()
    ways = readme_ways()
    for title in rows:
        way = ways.get(title)
        if way is None:
            faults.append("the row %r has no way in in the README's table" % title)
        elif way.startswith(LIST_ONLY):
            if not way[len(LIST_ONLY):].strip():
                faults.append("the list-only row %r gives no reason" % title)
            if title in WALKED:
                faults.append("the row %r is list-only in the README, yet a road walks it" % title)
        elif title in WALKED:
            if WALKED[title] not in road_names:
                faults.append("the road %r for the row %r is not among the suite's roads" % (WALKED[title], title))
        elif title not in NOT_WALKED_YET:
            faults.append("no road walks the way in to the row %r (%s)" % (title, way))
    for title in ways:
        if title not in rows:
            faults.append("the README's table names %r, which is no row of the list" % title)
    for title in set(WALKED) | NOT_WALKED_YET:
        if title not in rows:
            faults.append("the road table names %r, which is no row of the list" % title)
    unwalked = sorted(title for title in NOT_WALKED_YET
                      if title in ways and not ways[title].startswith(LIST_ONLY))
    return faults, unwalked
