"""The coins' page roads: the coin ledger, opened from the coins in the profile, paged by the
wheel; a lottery draw whose coins leave the store's balance."""

import re

import roads_start
import web_page as page
from accessible_tree import check_tree
from roads_lists import page_with_wheel
from roads_nav import back, to_page, to_tab
from steps import requests_to, wait_request
from ui import StepFailed

LEDGER = "/account/wel/getGoldList"


def coin_ledger_paged_by_wheel(screen):
    to_tab(screen, "我的")
    screen.press("the profile", role="list item", contains="个人资料")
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

    # The ledger runs on over more than two pages: the wheel turns on until its end.
    def at_end():
        if "没有更多了" in page.labels(screen):
            return True
        screen.wheel_down(document, 3)
        return False

    screen.wait_until(at_end, "the ledger's end", 30)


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


def lottery_draw_leaves_the_store(screen):
    """A draw in the lottery, reached from the welfare tiles: the back end decides it, and the
    coins it takes are gone from the store's balance. No tab or menu of the main scene leads to
    the welfare tiles, so the app is launched again on them as the development list opens them;
    it is launched on the main scene again afterwards."""
    roads_start.relaunch(screen, scene="福利相关")
    screen.wait("the welfare tiles", role="label", name="福利", timeout=30)
    before = _store_balance_from_tiles(screen)

    # The web engine's start of a page holds the app past an accessible press's reply: tapped.
    screen.click(screen.wait("the lottery's tile", name="抽奖中心"))
    cost = draw_once(screen)

    back(screen, "the welfare tiles")
    screen.wait("the welfare tiles", role="label", name="福利")
    after = _store_balance_from_tiles(screen)
    if after != before - cost:
        raise StepFailed("the store shows %d coins after a draw of %d from %d" % (after, cost, before))
    roads_start.relaunch(screen, scene=None)


def draw_once(screen):
    """One draw on the lottery page that shows: the back end decides it, its outcome is closed
    and the draws left fall by one. Answers the coins a draw costs."""
    draw = page.wait(screen, "the draw button", role="button", name="抽奖", timeout=30)
    wait_request(screen, "/account/lottery/getLotteryIndex", "the lottery's prizes and draws")
    cost = _figure_after(screen, "每次消耗金币")
    left = _figure_after(screen, "剩余抽奖次数")
    check_tree(screen, "the lottery")
    drawn = len(requests_to(screen, "/account/lottery/draw", 200))
    page.press(screen, draw)
    wait_request(screen, "/account/lottery/draw", "the draw decided by the back end", count=drawn + 1)
    dialog = screen.wait_until(lambda: page.find(screen, role="dialog", name="恭喜中奖")
                               or page.find(screen, role="dialog", name="未中奖"), "the draw's outcome")
    page.press(screen, "the outcome's close button", role="button", name="确定", within=dialog)
    screen.wait_until(lambda: _shown_figure_after(screen, "剩余抽奖次数") == (left - 1,), "one draw fewer left")
    return cost


def _store_balance_from_tiles(screen):
    screen.press("the store's tile", name="Tavenor商城")
    to_page(screen, "金币商城", "福利")
    goods = screen.wait("the goods", role="list", name="兑换商品")
    balance = screen.wait_until(lambda: _balance_over(screen, goods), "the balance in the store")[0]
    back(screen, "the welfare tiles")
    return balance


def _balance_over(screen, goods):
    """The store's balance, the figure above its goods."""
    top = goods.queryComponent().getExtents(0).y
    for label in screen.all(role="label"):
        if re.fullmatch(r"\d+", label.name or "") and label.queryComponent().getExtents(0).y < top:
            return (int(label.name),)
    return None


def _figure_after(screen, term):
    """The figure the lottery page gives after one of its terms ("每次消耗金币" 10), once the page
    shows it: the page writes its figures when the back end's answer comes, after its button."""
    shown = screen.wait_until(lambda: _shown_figure_after(screen, term),
                              "the lottery page's figure after %r" % term)
    return shown[0]


def _shown_figure_after(screen, term):
    """The figure after `term` as a one-item tuple (a figure of 0 is still found), or None."""
    texts = page.labels(screen)
    for index, text in enumerate(texts[:-1]):
        if text == term and re.fullmatch(r"\d+", texts[index + 1]):
            return (int(texts[index + 1]),)
    return None
