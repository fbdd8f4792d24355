"""The first roads of every launch: the login by keyboard, the start-up advertisement with its
pictures and the home tab's learning arrangement with its covers."""

from steps import ENGINES, focused, mapped_engines, requests_to, wait_pictures, wait_request


def first_login_by_keyboard(screen):
    screen.wait("the login screen", role="text", name="企业ID", timeout=60)
    # A launch's login screen shows no page, video or PDF: it loads none of their engines.
    assert not mapped_engines(screen), "the login screen mapped %s" % mapped_engines(screen)
    login_by_keyboard(screen)


def login_by_keyboard(screen):
    tenant = screen.wait("the login screen", role="text", name="企业ID", timeout=60)
    logins = len(requests_to(screen, "/account/certification/center/login", 200))
    screen.activate_window()
    screen.press(tenant)
    screen.wait_until(lambda: focused(tenant), "the tenant field takes the focus")
    type_credentials(screen)
    wait_request(screen, "/account/certification/center/login", "the login", count=logins + 1)


def type_credentials(screen):
    """From the focused tenant field: the sample user's tenant, account and password, each
    field's text replaced (the screen keeps the last tenant and account), then Return."""
    screen.keys("ctrl+a")
    screen.type("T01")
    screen.keys("Tab", "ctrl+a")
    screen.type("li")
    screen.keys("Tab", "ctrl+a")
    screen.type("123456")
    screen.keys("Return")


def startup_advertisement(screen):
    close = screen.wait("the start-up advertisement's close button", role="button", name="关闭", timeout=20)
    wait_pictures(screen, "/advertisement/pictures/", "the start-up advertisement")
    screen.press(close)
    screen.wait("the home tab", role="page tab", name="首页", timeout=20)


def home_arrangement(screen):
    screen.wait("the learning arrangement", name="我的学习安排", timeout=20)
    wait_pictures(screen, "/training/files/cover", "the learning arrangement's covers", count=3)
    # Behind the home tab the engines load, so that the first page, video or PDF finds them.
    screen.wait_until(lambda: len(mapped_engines(screen)) == len(ENGINES),
                      "the engines loaded in the background", timeout=30)
