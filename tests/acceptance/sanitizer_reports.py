"""The reports AddressSanitizer and UndefinedBehaviorSanitizer write into the launched programs'
logs (under scripts/test --sanitize). A report is a fault even when the program runs on, so
the suite fails the road during which it was written."""

import os
import re

_REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)"
                     r"|^\S+:\d+:\d+: runtime error: "
                     r"|SUMMARY: UndefinedBehaviorSanitizer")


class ReportWatch:
    """Reads what the logs gained since it last looked."""

    def __init__(self, *logs):
        self._logs = list(logs)
        self._read = {log: 0 for log in self._logs}

    def new_reports(self):
        reports = []
        for log in self._logs:
            if not os.path.exists(log):
                continue
            size = os.path.getsize(log)
            # A log written anew (the back end started again) is read from its start.
            start = self._read[log] if size >= self._read[log] else 0
            with open(log, "rb") as f:
                f.seek(start)
                text = f.read().decode("utf-8", errors="replace")
                self._read[log] = f.tell()
            reports += ["%s: %s" % (os.path.basename(log), line.strip())
                        for line in text.splitlines() if _REPORT.search(line)]
        return reports
