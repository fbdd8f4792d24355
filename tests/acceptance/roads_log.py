"""What the app wrote to its log over the whole session."""

from ui import StepFailed

# Qt's words for a network reply failed a second time: someone aborted a reply that had
# already failed, which shows nowhere on the window.
REPLY_FAILED_TWICE = "this method must only be called once"


def no_reply_failed_twice(screen):
    with open(screen.session.app_log, encoding="utf-8", errors="replace") as log:
        lines = [line.strip() for line in log if REPLY_FAILED_TWICE in line]
    if lines:
        raise StepFailed("%d network replies were failed twice, e.g. %s" % (len(lines), lines[0]))
