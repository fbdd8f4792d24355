"""The rewards' roads: the day's sign-in and an untaken reward on the welfare page, and an
exchange in the coin store."""

import re

from accessible_tree import check_tree
from roads_lists import page_with_wheel
from roads_nav import back, to_page, to_tab, wait_still
from roads_qa import open_own_qa_space
from steps import requests_to, wait_pictures, wait_request
from ui import StepFailed


def welfare_sign_in(screen):
    _open_welfare(screen)
    coins = _read(screen, lambda: _welfare_coins(screen), "the coins on the welfare page")
    task = screen.wait("the sign-in task", role="list item", contains="每日签到")
    check_tree(screen, "the welfare page")
    screen.press("its sign-in button", role="button", name="签到", within=task)
    wait_request(screen, "/account/account/signin", "the sign-in")
    reward = screen.wait("the sign-in's reward", role="alert", name="完成任务")
    gold = _number(r"金币\s*(\d+)", reward.description, "the sign-in's coins")
    check_tree(screen, "the sign-in's reward")
    screen.press("its confirmation", role="button", name="确定", within=reward)
    screen.wait_gone("the sign-in's reward", role="alert", name="完成任务")
    screen.wait_gone("the sign-in button, once signed in", role="button", name="签到")
    screen.wait_until(lambda: _welfare_coins(screen) == coins + gold,
                      "the coins %d + %d on the welfare page" % (coins, gold))


def welfare_take_reward(screen):
    _open_welfare(screen)
    coins = _read(screen, lambda: _welfare_coins(screen), "the coins on the welfare page")
    screen.press("the untaken rewards", role="button", name="领取奖励")
    to_page(screen, "领取奖励", "每日任务")
    rewards = screen.wait("the untaken rewards' list", role="list", name="领取奖励")
    row = screen.wait("an untaken reward", role="list item", within=rewards)
    title = screen.wait("the reward's name", role="label", within=row).name
    # Read now: once the list is made again, the row's object shows the reward that takes its place.
    taken_row = row.name
    gold = _number(r"金币\s*(\d+)", taken_row, "the reward's coins")
    check_tree(screen, "the untaken rewards")

    taken = len(requests_to(screen, "/account/wel/getSpeUntakeWel", 200))
    screen.press("the reward's take button", role="button", name="领取", within=row)
    wait_request(screen, "/account/wel/getSpeUntakeWel", "the reward taken", count=taken + 1)
    # The dialog's parts show on the window itself, not inside a dialog of their own.
    screen.wait("the reward dialog", role="label", name="领取成功")
    screen.wait("the reward's name in its dialog", role="label", name=title)
    if gold:
        screen.wait("the reward's coins in its dialog", role="label", contains="金币%d" % gold)
    check_tree(screen, "the reward dialog")
    screen.press("the dialog's confirmation", role="button", name="确定")
    screen.wait_gone("the reward dialog", role="label", name="领取成功")
    screen.wait_gone("the taken reward's row", role="list item", name=taken_row)

    back(screen, "the welfare page")
    to_page(screen, "每日任务", "领取奖励")
    screen.wait_until(lambda: _welfare_coins(screen) == coins + gold,
                      "the coins %d + %d on the welfare page" % (coins, gold))


def coin_store_exchange(screen):
    # The store opens from the coins in the user's own Q&A space.
    open_own_qa_space(screen)
    screen.press("the coins in the Q&A space", role="button", name="金币商城")
    to_page(screen, "金币商城", "个人空间")
    goods = screen.wait("the goods", role="list", name="兑换商品")
    wait_pictures(screen, "/account/mall/pictures/", "the goods' pictures", count=3)
    balance = _read(screen, lambda: _store_balance(screen, goods), "the balance in the store")
    check_tree(screen, "the coin store")

    row = screen.wait_until(lambda: _affordable(screen, goods, balance), "goods the balance %d buys" % balance)
    name = screen.wait("the goods' name", role="label", within=row).name
    price = _number(r"(\d+)金币", row.name, "the goods' price")
    screen.press(row)
    to_page(screen, "商品详情", "金币商城")
    screen.wait("the product's name", role="label", name=name)
    wait_pictures(screen, "/account/mall/pictures/", "the product's picture")
    check_tree(screen, "the product's page")

    screen.press("the exchange button", role="button", name="立即兑换")
    dialog = screen.wait("the exchange dialog", role="alert", name="兑换数量")
    # It slides up from the window's bottom: its buttons show, and are pressed, once it rests.
    wait_still(screen, dialog, "the exchange dialog")
    screen.wait("the balance in the dialog", role="label", name="我的金币:%d" % balance, within=dialog)
    check_tree(screen, "the exchange dialog")
    exchanged = len(requests_to(screen, "/account/mall/exchange?", 200))
    screen.press("the exchange's confirmation", role="button", name="确定", within=dialog)
    wait_request(screen, "/account/mall/exchange?", "the exchange", count=exchanged + 1)
    to_page(screen, "兑换成功", "商品详情")
    screen.wait("the success message", name="恭喜您，兑换成功！")
    screen.wait("the exchanged product on the success screen", role="label", name=name)
    check_tree(screen, "the exchange's success")

    # The success screen leads to the exchange history, the new exchange in it.
    screen.press("the exchange history", role="button", name="兑换记录")
    to_page(screen, "兑换记录", "兑换成功")
    screen.wait("the exchange in the history", contains=name)
    check_tree(screen, "the exchange history")
    back(screen, "the exchange's success")
    to_page(screen, "兑换成功", "兑换记录")

    back(screen, "the product's page")
    to_page(screen, "商品详情", "兑换成功")
    back(screen, "the coin store")
    to_page(screen, "金币商城", "商品详情")
    goods = screen.wait("the goods", role="list", name="兑换商品")
    screen.wait_until(lambda: _store_balance(screen, goods) == balance - price,
                      "the balance %d - %d in the store" % (balance, price))
    page_with_wheel(screen, goods, "/account/mall/listExchangeableProducts?",
                    lambda path: "last_item_id=" not in path, "the goods list")


def _open_welfare(screen):
    if screen.first(role="list", name="任务列表"):
        return
    to_tab(screen, "首页")
    screen.press("the daily tasks", role="button", name="每日任务")
    to_page(screen, "每日任务", "首页")
    screen.wait("the task list", role="list", name="任务列表")


def _welfare_coins(screen):
    """The coins in the welfare page's header ("88金币"); the task rows say "5金币" after "奖励"."""
    for label in screen.all(role="label"):
        found = re.fullmatch(r"(\d+)金币", label.name or "")
        if found:
            return int(found.group(1))
    return None


def _store_balance(screen, goods):
    """The balance over the goods: the header's figure, above the list."""
    top = goods.queryComponent().getExtents(0).y
    for label in screen.all(role="label"):
        if re.fullmatch(r"\d+", label.name or "") and label.queryComponent().getExtents(0).y < top:
            return int(label.name)
    return None


def _affordable(screen, goods, balance):
    for row in screen.all(role="list item", within=goods):
        price = re.search(r"(\d+)金币", row.name or "")
        if price and 0 < int(price.group(1)) <= balance:
            return row
    return None


def _read(screen, figure, what):
    """A figure once it shows (0 is a figure too). Read once a look: the page may lay its
    labels out anew between two reads, and the second would find none."""
    def shown():
        value = figure()
        return None if value is None else (value,)
    return screen.wait_until(shown, what)[0]


def _number(pattern, text, what):
    found = re.search(pattern, text or "")
    if not found:
        raise StepFailed("%s: no number in %r" % (what, text))
    return int(found.group(1))
