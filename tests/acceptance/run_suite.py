#!/usr/bin/env python3
"""The acceptance suite: starts the built development back end and the built app as
scripts/run does (a fresh documents folder, the built bundle) on a virtual display with the
accessibility bus, and walks the product's main roads as a user does. A failing step prints
what was showing, the ends of both programs' logs and saves a screenshot.

    run_suite.py --bin BUILD/bin --out BUILD/acceptance [--only ROAD ...]
"""

import argparse
import os
import shutil
import subprocess
import sys
import time
import traceback

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)

from sanitizer_reports import ReportWatch  # noqa: E402
from session import Session, _tail  # noqa: E402


def private_network():
    """Runs the suite in a network namespace of its own, so that its back end on the fixed
    development ports never meets a developer's running one; loopback is brought up there."""
    if os.environ.get("LUMORA_ACCEPTANCE_PRIVATE_NET") == "1":
        _loopback_up()
        return
    if shutil.which("unshare") is None:
        return
    os.environ["LUMORA_ACCEPTANCE_PRIVATE_NET"] = "1"
    flags = "-n" if os.geteuid() == 0 else "-rn"
    probe = subprocess.run(["unshare", flags, "true"], capture_output=True)
    if probe.returncode != 0:
        os.environ.pop("LUMORA_ACCEPTANCE_PRIVATE_NET")
        return
    os.execvp("unshare", ["unshare", flags, sys.executable, os.path.abspath(__file__)] + sys.argv[1:])


def _loopback_up():
    import fcntl
    import socket
    import struct
    siocgifflags, siocsifflags, iff_up = 0x8913, 0x8914, 0x1
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        request = struct.pack("16sH", b"lo", 0)
        flags = struct.unpack("16sH", fcntl.ioctl(s, siocgifflags, request + b"\0" * 14)[:18])[1]
        fcntl.ioctl(s, siocsifflags, struct.pack("16sH", b"lo", flags | iff_up) + b"\0" * 14)


def main():
    private_network()
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--only", nargs="*", default=None)
    parser.add_argument("--timeout-scale", type=float,
                        default=float(os.environ.get("LUMORA_ACCEPTANCE_TIMEOUT_SCALE", "1")))
    args = parser.parse_args()

    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    session = Session(os.path.abspath(args.bin), os.path.abspath(args.out))
    passed = failed = 0
    failures = []
    reports = ReportWatch(session.app_log, session.server_log)
    try:
        session.start_desktop()
        session.start_server()
        session.start_app()
        # Imported once the buses run: the accessibility client finds its bus at import.
        import roads
        from ui import Screen, StepFailed
        screen = Screen(session, args.timeout_scale)
        for road in roads.ROADS:
            if args.only and road.__name__ not in args.only:
                continue
            started = time.monotonic()
            print("road %s ..." % road.__name__, flush=True)
            try:
                road(screen)
                _no_sanitizer_reports(reports)
            except Exception as error:  # every failure is reported the same way
                failed += 1
                shot = screen.screenshot(os.path.join(args.out, road.__name__ + ".png"))
                print("FAILED %s: %s" % (road.__name__, error), flush=True)
                if not isinstance(error, StepFailed):
                    traceback.print_exc()
                print("  showing:\n    " + "\n    ".join(_safe(screen.texts)), flush=True)
                print("  screenshot: " + shot)
                print("  app log:\n" + _tail(session.app_log, 30))
                print("  back end log:\n" + _tail(session.request_log, 15))
                failures.append(road.__name__)
                # The next road starts from the home tab of an app started again, as the road
                # that failed would have left it; a road that needs more of the one before it
                # fails with a message of its own.
                if not _recover(session, screen):
                    break
            else:
                passed += 1
                print("ok   %s (%.1f s)" % (road.__name__, time.monotonic() - started), flush=True)
    finally:
        session.stop()
    # What the programs wrote as they ended (a fault in a destructor) fails the run as well.
    at_exit = reports.new_reports()
    if at_exit:
        failed += 1
        failures.append("(the programs' ends)")
        print("FAILED the programs' ends: sanitizer reports\n    " + "\n    ".join(at_exit), flush=True)
    for name in failures:
        print("FAILED %s" % name)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed or passed == 0 else 0


def _no_sanitizer_reports(reports):
    from ui import StepFailed
    found = reports.new_reports()
    if found:
        raise StepFailed("sanitizer reports in the logs during this road:\n    " + "\n    ".join(found))


def _recover(session, screen):
    import roads_start
    try:
        if session.server is None or session.server.poll() is not None:
            session.start_server(fresh=False)
        roads_start.relaunch(screen)
        return True
    except Exception as error:  # the app cannot be brought back: the rest would fail alike
        print("  the app could not be started again for the next road: %s" % error, flush=True)
        return False


def _safe(texts):
    try:
        return texts()
    except Exception as error:
        return ["(the tree could not be read: %s)" % error]


if __name__ == "__main__":
    sys.exit(main())
