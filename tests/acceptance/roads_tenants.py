"""Two logins: li's tenant's people are nowhere in what the second tenant's user sees."""

from roads_nav import to_tab
from roads_personal import wait_logged_out
from steps import requests_to, wait_request

# The first tenant's people whom the board and the circle would name if its rows leaked.
FIRST_TENANT_PEOPLE = ("李雷", "韩梅梅")


def _log_out(screen):
    to_tab(screen, "我的")
    screen.press("the settings button", role="button", name="设置")
    screen.wait("the settings", role="label", name="设置")
    screen.press("the logout", role="list item", name="退出登录")
    question = screen.wait("the logout's question", role="alert", name="退出登录?")
    screen.press("its confirmation", role="button", name="确定", within=question)
    wait_logged_out(screen)


def _log_in(screen, tenant, account, password):
    field = screen.wait("the login screen", role="text", name="企业ID", timeout=60)
    logins = len(requests_to(screen, "/account/certification/center/login", 200))
    screen.type_into(field, "")
    screen.keys("ctrl+a")
    screen.type(tenant)
    for name, role, text in (("帐号", "text", account), ("密码", "password text", password)):
        screen.type_into(screen.wait("the field " + name, role=role, name=name), "")
        screen.keys("ctrl+a")
        screen.type(text)
    screen.keys("Return")
    wait_request(screen, "/account/certification/center/login", "the login", count=logins + 1)
    # The start-up advertisement may come first: closed as a user does.
    screen.wait_until(lambda: screen.first(role="page tab", name="首页") or screen.first(role="button", name="关闭"),
                      "the main scene", timeout=30)
    close = screen.first(role="button", name="关闭")
    if close is not None:
        screen.press(close)
    screen.wait("the main scene", role="page tab", name="首页", timeout=30)


def second_tenant_sees_only_its_own(screen):
    _log_out(screen)
    _log_in(screen, "T02", "wang", "654321")
    to_tab(screen, "问答")
    questions = screen.wait("the question list", role="list", name="问答列表", timeout=20)
    rows = screen.wait_until(lambda: screen.all(role="list item", within=questions), "the board's rows", timeout=20)
    leaked = [row.name for row in rows if any(person in (row.name or "") for person in FIRST_TENANT_PEOPLE)]
    if leaked:
        from ui import StepFailed
        raise StepFailed("the second tenant's board shows the first tenant's people: %s" % leaked[:3])
