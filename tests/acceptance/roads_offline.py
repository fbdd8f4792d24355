"""A course downloaded from its detail and opened from the download manager while the back end
is gone: its coursewares come from the unpacked package."""

from steps import go_to_tab
from ui import StepFailed

COURSE = "数据分析思维"


def download_and_open_offline(screen):
    go_to_tab(screen, "首页")
    home = screen.wait("the home tab", role="list", name="首页")
    # The recommended electives sit at the end of the home tab.
    screen.wait_until(lambda: screen.first(role="button", name=COURSE) or screen.wheel_down(home, 10),
                      "the recommended elective " + COURSE, timeout=30)
    screen.press("the elective", role="button", name=COURSE)
    screen.wait("the course's detail", role="label", name="课程详情")
    screen.press("download", role="button", name="下载")
    go_to_tab(screen, "我的")
    screen.press("the download manager", role="list item", name="下载管理")
    screen.wait("the downloaded course", role="list item", contains=COURSE)
    # The package is on the device once the row stops showing a progress.
    screen.wait_until(lambda: not screen.all(role="progress bar"), "the download finished", timeout=30)

    screen.session.stop_server()
    try:
        screen.press(screen.wait("the downloaded course", role="list item", contains=COURSE))
        screen.wait("the offline detail", role="label", name="详情")
        screen.press(screen.wait("a video courseware", role="list item", contains="视频课件"))
        screen.wait("the player", role="slider", name="播放进度", timeout=15)
        screen.wait_until(lambda: any(n.name and "/" in n.name and not n.name.endswith("--:--")
                                      for n in screen.all(role="label") if ":" in (n.name or "")),
                          "the packaged video's duration", timeout=20)
    finally:
        screen.session.start_server(fresh=False)
    if screen.first(role="alert", contains="网络"):
        raise StepFailed("the offline course asked for the network")
