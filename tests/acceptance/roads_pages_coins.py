"""The coins' page roads: the coin ledger, opened from the coins in the profile, paged by the
wheel."""

import re

import web_page as page
from accessible_tree import check_tree
from roads_lists import page_with_wheel
from roads_nav import to_page, to_tab
from steps import wait_request

LEDGER = "/account/wel/getGoldList"


def coin_ledger_paged_by_wheel(screen):
    to_tab(screen, "我的")
    screen.press("the profile", role="list item", name="个人资料")
    to_page(screen, "详细信息", "我的")
    row = screen.wait("the coins in the profile", role="list item", name="金币")
    coins = screen.wait_until(lambda: _figure(screen, row), "the coins in the profile")
    # The web engine's start of a page holds the app past an accessible press's reply: tapped.
    screen.click(row)
    to_page(screen, "金币明细", "详细信息")
    wait_request(screen, "/account/wel/getGoldGainCost", "the coin balance")
    page.wait_text(screen, "the balance the profile shows, on the ledger", str(coins), timeout=30)
    ledger = page.wait(screen, "the coin movements", role="list", name="金币明细", timeout=30)
    screen.wait_until(lambda: len(_rows(screen, ledger)) == 20, "a first page of 20 coin movements")
    check_tree(screen, "the coin ledger")
    # The wheel turns over the page: the list runs on below the window's edge.
    document = screen.wait_until(lambda: _document(screen, "金币明细"), "the ledger's page")
    page_with_wheel(screen, document, LEDGER, lambda path: "last_item_id=" not in path, "the coin ledger")
    screen.wait_until(lambda: len(_rows(screen, ledger)) > 20, "the next coin movements below the first 20")
    page.wait_text(screen, "the ledger's end", "没有更多了")


def _document(screen, title):
    for document in page.documents(screen):
        if document.name == title:
            return document
    return None


def _rows(screen, ledger):
    return page.find_all(screen, role="list item", within=ledger)


def _figure(screen, row):
    for label in screen.all(role="label", within=row):
        if re.fullmatch(r"\d+", label.name or ""):
            return int(label.name)
    return None
