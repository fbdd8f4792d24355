"""An announcement read from the message centre: its page shows the title and the body to a
screen reader, its document attachment opens in the PDF reader, and on the way back the list
shows it read, also when the list is asked for again (the back end counted the reading)."""

import web_page as page
from accessible_tree import check_tree
from roads_nav import back, to_tab
from steps import requests_to, wait_request
from ui import StepFailed

# The newest announcement of the sample data: a body with a list and one attachment of each kind.
NOTICE = "第25号"
PARAGRAPH = "为做好本期工作，现将有关事项通知如下："
DOCUMENT = "培训讲义"
DETAIL = "/account/notice/detail"
LIST = "/account/announcement/getAnnouncements"


def _announcements(screen):
    to_tab(screen, "首页")
    screen.press("the message button", role="button", name="消息")
    screen.wait("the message centre", role="label", name="消息中心")
    screen.press("the announcements", role="list item", contains="企业公告")
    return screen.wait("the announcement list", role="list", name="企业公告")


def _row(screen, within):
    return screen.wait("the announcement " + NOTICE, role="list item", contains=NOTICE, within=within)


def _unread(row):
    return "new" in row.name.split()


def notice_read_with_its_document(screen):
    listed = len(requests_to(screen, LIST, 200))
    announcements = _announcements(screen)
    wait_request(screen, LIST, "the announcement list", count=listed + 1)
    row = _row(screen, announcements)
    if not _unread(row):
        raise StepFailed("the announcement shows read before it was opened: %r" % row.name)

    asked = len(requests_to(screen, DETAIL, 200))
    # The web engine's start of a page holds the app past an accessible press's reply: tapped.
    screen.click(row)
    screen.wait("the announcement's page", role="label", name="消息详情")
    screen.wait("the page in the web engine", role="document", timeout=30)
    wait_request(screen, DETAIL, "the announcement fetched", count=asked + 1)
    title = page.wait(screen, "the announcement's title", role="heading", contains=NOTICE, timeout=30)
    page.wait(screen, "the announcement's body", role="label", name=PARAGRAPH)
    page.wait(screen, "the attachments", role="heading", name="附件")
    check_tree(screen, "the announcement")

    # The document opens in the reader, which downloads and shows it.
    page.press(screen, "the document attachment", role="button", name=DOCUMENT + "（PDF）")
    screen.wait("the reader with its document", role="button", name="缩略图", timeout=30)
    check_tree(screen, "the announcement's document")
    screen.press("the reader's way back", role="button", name="返回")
    screen.wait_gone("the reader", role="button", name="缩略图")
    page.wait(screen, "the announcement again", role="heading", name=title.name)

    # Back in the list, read; asked for again, still read.
    back(screen, "the announcement list")
    screen.wait_until(lambda: not _unread(_row(screen, announcements)), "the announcement read in the list")
    back(screen, "the message centre")
    listed = len(requests_to(screen, LIST, 200))
    screen.press("the announcements", role="list item", contains="企业公告")
    announcements = screen.wait("the announcement list again", role="list", name="企业公告")
    wait_request(screen, LIST, "the announcement list asked again", count=listed + 1)
    screen.wait_until(lambda: not _unread(_row(screen, announcements)), "the announcement read in the list asked again")
