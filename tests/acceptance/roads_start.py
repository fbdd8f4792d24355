"""The first roads of every launch: the login by keyboard, the start-up advertisement with its
pictures and the home tab's learning arrangement with its covers."""

import web_page
from steps import ENGINES, Heard, focused, mapped_engines, requests_to, wait_pictures, wait_request
from ui import StepFailed


def first_login_by_keyboard(screen):
    screen.wait("the login screen", role="text", name="企业ID", timeout=60)
    # A launch's login screen shows no page, video or PDF: it loads none of their engines.
    assert not mapped_engines(screen), "the login screen mapped %s" % mapped_engines(screen)
    login_by_keyboard(screen)


def login_by_keyboard(screen, credentials=("T01", "li", "123456")):
    tenant = screen.wait("the login screen", role="text", name="企业ID", timeout=60)
    logins = len(requests_to(screen, "/account/certification/center/login", 200))
    # Listened for from here: the app learns of a new listener a moment after it registers.
    heard = Heard("focused")
    try:
        screen.activate_window()
        screen.press(tenant)
        screen.wait_until(lambda: focused(tenant), "the tenant field takes the focus")
        type_credentials(screen, heard, credentials)
        wait_request(screen, "/account/certification/center/login", "the login", count=logins + 1)
        # A reader announces each field Tab reaches once, by its name.
        fields = [told for told in heard.told if told.startswith(("text:", "password text:"))]
        if fields[-2:] != ["text: 帐号", "password text: 密码"] or len(set(fields)) != len(fields):
            raise StepFailed("the fields' focus was told as %s" % fields)
    finally:
        heard.close()


def type_credentials(screen, heard=None, credentials=("T01", "li", "123456")):
    """From the focused tenant field: a sample user's tenant, account and password, each
    field's text replaced (the screen keeps the last tenant and account), then Return. What
    `heard` hears is read as each field takes the focus, while the field is there to ask."""
    tenant, account, password = credentials
    for field, role, text in ((None, None, tenant), ("帐号", "text", account), ("密码", "password text", password)):
        if field:
            node = screen.wait("the field " + field, role=role, name=field)
            screen.keys("Tab")
            screen.wait_until(lambda: focused(node), "Tab to the field " + field)
            if heard:
                heard.pump()
        screen.keys("ctrl+a")
        screen.type(text)
    screen.keys("Return")


def startup_advertisement(screen):
    close = screen.wait("the start-up advertisement's close button", role="button", name="关闭", timeout=20)
    wait_pictures(screen, "/advertisement/pictures/", "the start-up advertisement")
    screen.press(close)
    screen.wait("the home tab", role="page tab", name="首页", timeout=20)


AD_PAGE = "http://127.0.0.1:18082/training/pages/ad.html"
AD_DEBUGGING_PORT = 18092


def advertisement_page_stays_remote(screen):
    """The start-up advertisement's link opens its remote page in a view of remote pages: the
    page reads to a screen reader, and the engine lists it under its remote address, never as a
    page of the app's own."""
    screen.session.stop_app()
    screen.session.start_app(fresh=False, debugging_port=AD_DEBUGGING_PORT)
    screen.forget()
    screen.wait("the start-up advertisement's close button", role="button", name="关闭", timeout=30)
    screen.activate_window()
    screen.press("the first advertisement", role="button", name="广告1")
    web_page.wait(screen, "the advertisement's page", role="heading", name="活动详情", timeout=30)

    def listed():
        found = web_page.addresses(AD_DEBUGGING_PORT)
        return found if AD_PAGE in found else None
    found = screen.wait_until(listed, "the advertisement's page under its remote address", timeout=10)
    local = [address for address in found if address.startswith("file:")]
    if local:
        raise StepFailed("a page of the app's own shows beside the advertisement's: %s" % local)
    # What the page's own script finds: no channel to the app, no bridge.
    reach = web_page.evaluate(AD_DEBUGGING_PORT, AD_PAGE, "typeof qt + ' ' + typeof lumoraBridge")
    if reach != "undefined undefined":
        raise StepFailed("the advertisement's page reaches the app: %r" % reach)
    relaunch(screen)


def home_arrangement(screen):
    screen.wait("the learning arrangement", name="我的学习安排", timeout=20)
    wait_pictures(screen, "/training/files/cover", "the learning arrangement's covers", count=3)
    # Behind the home tab the engines load, so that the first page, video or PDF finds them.
    screen.wait_until(lambda: len(mapped_engines(screen)) == len(ENGINES),
                      "the engines loaded in the background", timeout=30)


def relaunch(screen, scene=None, debugging_port=None):
    """The app started again on the same documents, logged in when it asks, and brought to the
    home tab (or to the development list's `scene` over it); with `debugging_port`, its web
    engine answers what its pages are on that port."""
    screen.session.stop_app()
    screen.session.start_app(fresh=False, scene=scene, debugging_port=debugging_port)
    screen.forget()
    start = screen.wait_until(lambda: screen.first(role="button", name="关闭")
                              or screen.first(role="button", name="登录"), "the app started again", timeout=30)
    screen.activate_window()
    if start.name == "登录":
        login_by_keyboard(screen)
    if scene is None:
        startup_advertisement(screen)
        return
    # The scene opens under the start-up advertisement, without the tabs.
    screen.press("the start-up advertisement's close button", role="button", name="关闭")
    screen.wait_gone("the start-up advertisement", role="button", name="关闭")
