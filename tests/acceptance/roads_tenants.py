"""Two logins: li's tenant's people are nowhere in what the second tenant's user sees."""

from roads_nav import to_tab
from roads_personal import logout
from roads_start import login_by_keyboard
from ui import StepFailed

# The first tenant's people whom the board would name if its rows leaked.
FIRST_TENANT_PEOPLE = ("李雷", "韩梅梅")


def _log_in(screen, credentials):
    login_by_keyboard(screen, credentials)
    # The start-up advertisement may come first: closed as a user does.
    screen.wait_until(lambda: screen.first(role="page tab", name="首页") or screen.first(role="button", name="关闭"),
                      "the main scene", timeout=30)
    close = screen.first(role="button", name="关闭")
    if close is not None:
        screen.press(close)
    screen.wait("the main scene", role="page tab", name="首页", timeout=30)


def second_tenant_sees_only_its_own(screen):
    logout(screen)
    _log_in(screen, ("T02", "wang", "654321"))
    to_tab(screen, "问答")
    questions = screen.wait("the question list", role="list", name="问答列表", timeout=20)
    rows = screen.wait_until(lambda: screen.all(role="list item", within=questions), "the board's rows", timeout=20)
    leaked = [row.name for row in rows if any(person in (row.name or "") for person in FIRST_TENANT_PEOPLE)]
    if leaked:
        raise StepFailed("the second tenant's board shows the first tenant's people: %s" % leaked[:3])
