"""A course's exam, opened from the development list's scene of the course's exam entry: an
answer survives the app killed a second after it (SIGKILL, no chance to write anything
more), the exam coming back on the same question with the answer; and a screen reader hears
the time running out, the 5- and 1-minute notices and the automatic hand-in as alerts on the
accessibility bus, the timer being named in minutes and not read every second. The page's
clock is moved on through the web engine's debugging port, as an hour cannot be waited for."""

import re
import time

import pyatspi

import roads_start
import web_page as page
from accessible_tree import check_tree
from devtools import evaluate
from ui import StepFailed

SCENE = "课程考试（演讲与表达）"
DEBUGGING_PORT = 18093


def _open_exam(screen):
    """From the scene's exam entry into the exam page: its instructions, or the attempt that
    runs."""
    start = screen.wait("the exam entry's start", role="button", name="开始考试", timeout=30)
    screen.click(start)
    screen.wait("the exam page", role="document", timeout=30)
    return screen.wait_until(lambda: page.find(screen, role="button", name="开始考试")
                             or page.find(screen, role="heading", starts="第"), "the exam page's content", timeout=30)


def _begin(screen):
    first = _open_exam(screen)
    if first.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        page.press(screen, first)
    heading = page.wait(screen, "the attempt's first question", role="heading", starts="第1题/共", timeout=30)
    return int(heading.name.split("共")[1].rstrip("题"))


def _checked(screen, group):
    return [node.name for node in page.find_all(screen, role="radio button", within=group)
            if node.getState().contains(pyatspi.STATE_CHECKED)]


def _hand_in(screen):
    page.press(screen, "hand in", role="button", name="交卷")
    page.wait(screen, "the question before handing in", role="button", name="确定交卷")
    page.press(screen, "hand in anyway", role="button", name="确定交卷")
    page.wait(screen, "the result", role="heading", name="考试结果", timeout=20)


def exam_answer_survives_a_kill(screen):
    roads_start.relaunch(screen, scene=SCENE)
    total = _begin(screen)
    if total < 2:
        raise StepFailed("the course's exam has %d question(s)" % total)
    page.press(screen, "next", role="button", name="下一题")
    page.wait(screen, "the second question", role="heading", name="第2题/共%d题" % total)
    group = page.question(screen, 2)
    page.choose(screen, group, "B")
    chosen = _checked(screen, group)

    # A second after the answer the app is killed, as a crash or a flat battery ends it.
    time.sleep(1)
    screen.session.kill_app()
    roads_start.relaunch(screen, scene=SCENE)
    _open_exam(screen)
    page.wait(screen, "the same question again", role="heading", name="第2题/共%d题" % total, timeout=30)
    group = page.question(screen, 2)
    again = screen.wait_until(lambda: _checked(screen, group), "the answer given before the kill", timeout=10)
    if again != chosen:
        raise StepFailed("the answer came back as %s, not %s" % (again, chosen))

    _hand_in(screen)
    page.press(screen, "done", role="button", name="完成")
    screen.wait("the exam entry again", role="button", name="开始考试", timeout=20)
    roads_start.relaunch(screen)


class _Heard:
    """The accessibility events the app sends while a road waits, each with what its source
    (and, for a child added, the child) was as it was told: role, name and text."""

    KINDS = ("object:property-change:accessible-name", "object:children-changed", "object:text-changed",
             "object:state-changed:showing", "object:announcement", "window:create")

    def __init__(self):
        self.events = []
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self._seen, kind)

    def close(self):
        for kind in self.KINDS:
            pyatspi.Registry.deregisterEventListener(self._seen, kind)

    @staticmethod
    def _describe(node):
        if node is None:
            return ("", "", "")
        try:
            role = node.getRoleName()
            name = node.name or ""
            try:
                text = node.queryText()
                content = text.getText(0, text.characterCount)
            except Exception:
                content = ""
            if not content:
                content = " ".join((child.name or "") for child in node if child is not None)
            return (role, name, content)
        except Exception:
            return ("(gone)", "", "")

    def _seen(self, event):
        child = event.any_data if event.type.startswith("object:children-changed") else None
        self.events.append({
            "type": event.type,
            "source": self._describe(event.source),
            "child": self._describe(child) if hasattr(child, "getRoleName") else None,
            "data": event.any_data if isinstance(event.any_data, str) else "",
        })

    def pump(self, seconds):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.05)

    def alerts(self, text):
        """The events that told an alert holding `text`: an alert object shown, or added."""
        found = []
        for event in self.events:
            for role, name, content in (event["source"], event["child"] or ("", "", "")):
                if role == "alert" and (text in name or text in content):
                    found.append(event)
        return found

    def wait_alert(self, screen, text, timeout=10):
        deadline = time.monotonic() + timeout * screen.scale
        while time.monotonic() < deadline:
            if self.alerts(text):
                return self.alerts(text)
            self.pump(0.2)
        raise StepFailed("no alert %r reached the accessibility bus; heard: %s"
                         % (text, self.summary()))

    def names(self, starts):
        return [event["source"][1] for event in self.events
                if event["type"].startswith("object:property-change:accessible-name")
                and event["source"][1].startswith(starts)]

    def summary(self):
        return ["%s %s %s" % (event["type"], event["source"], event["child"] or "") for event in self.events[-25:]]


def _move_clock_to(left):
    """Moves the page's clock on until `left` seconds of the attempt are left."""
    return evaluate(DEBUGGING_PORT, """(() => {
      const shown = document.querySelector('.exam-clock').textContent.split(':').map(Number);
      const now = shown.reduce((total, part) => total * 60 + part, 0);
      LumoraKit.clock.advance((now - %d) * 1000);
      return now;
    })()""" % left, url_part="train/exam")


def exam_time_notices_reach_a_screen_reader(screen):
    roads_start.relaunch(screen, scene=SCENE, debugging_port=DEBUGGING_PORT)
    _begin(screen)
    check_tree(screen, "the attempt with its timer")
    timer = page.wait(screen, "the timer, named after the time left", starts="剩余时间 ")
    if not re.fullmatch(r"剩余时间 (\d+小时)?(\d+分)?", timer.name):
        raise StepFailed("the timer is named %r, not in hours and minutes" % timer.name)
    heard = _Heard()
    try:
        # Seconds pass: the shown clock ticks, nothing of it is told.
        heard.pump(3)
        ticking = [event for event in heard.events
                   if re.search(r"\d\d:\d\d", event["data"] + event["source"][1] + event["source"][2])]
        if ticking:
            raise StepFailed("the ticking clock reached the bus: %s" % ticking[:3])
        if heard.names("剩余时间"):
            raise StepFailed("the timer's name changed within seconds: %s" % heard.names("剩余时间"))

        # Five minutes left: an alert, and the timer's name in minutes.
        _move_clock_to(300)
        heard.wait_alert(screen, "考试剩余时间5分钟")
        # In whole minutes left: "5分" for the one second at five minutes, "4分" after, which a
        # loaded machine may be first to show.
        screen.wait_until(lambda: any(name in heard.names("剩余时间") or page.find(screen, name=name)
                                      for name in ("剩余时间 5分", "剩余时间 4分")),
                          "the timer named 剩余时间 5分 or 4分", timeout=10)
        _move_clock_to(60)
        heard.wait_alert(screen, "考试剩余时间1分钟")
        # The time is up: the page hands in by itself, and says so first.
        _move_clock_to(0)
        heard.wait_alert(screen, "考试时间到，正在自动交卷")
        page.wait(screen, "the result of the attempt handed in", role="heading", name="考试结果", timeout=20)
    finally:
        heard.close()
    roads_start.relaunch(screen)
