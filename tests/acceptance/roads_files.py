"""What the app left in its documents folder over the whole session, and how it runs on a
documents folder it cannot write."""

import os
import stat
import subprocess

import roads_start
from roads_course import COURSE, leave_player
from roads_nav import to_tab
from ui import StepFailed

# The photo library the suite fills with sample photos: the user's own place, not the app's.
PHOTO_LIBRARY = "Pictures"


def documents_owner_only(screen):
    """Every file the app wrote under its documents folder is readable by the owner only
    (0600 or stricter) and every folder is 0700, whoever wrote it: our own writers, the caches
    Qt keeps for us and the web engine's profile."""
    home = screen.session.home
    wrong = []
    seen = 0
    for folder, folders, files in os.walk(home):
        if folder == home and PHOTO_LIBRARY in folders:
            folders.remove(PHOTO_LIBRARY)
        for name in folders + files:
            path = os.path.join(folder, name)
            try:
                mode = os.lstat(path).st_mode
            except FileNotFoundError:
                continue  # a file the app let go of while the walk went on
            if stat.S_ISLNK(mode):
                continue  # a link's own mode means nothing; where it leads is walked or is not ours
            seen += 1
            bits = stat.S_IMODE(mode)
            if stat.S_ISDIR(mode) and bits != 0o700 or not stat.S_ISDIR(mode) and bits & 0o177:
                wrong.append("%s %04o" % (os.path.relpath(path, home), bits))
    if seen == 0:
        raise StepFailed("the documents folder %s holds nothing" % home)
    if wrong:
        raise StepFailed("%d of %d entries of the documents folder are not the owner's alone: %s"
                         % (len(wrong), seen, ", ".join(sorted(wrong)[:12])))


# What the app says once at start when its documents folder cannot be written.
CANNOT_WRITE = "存储空间无法写入"
# The disk cache's complaint for each answer it could not keep.
DISK_CACHE_FAILURE = "unable to open temporary file"


# Mounts the documents folder ($0) read-only in a mount namespace of the app's own, then runs
# the app: the owner's rights alone do not stop root, as whom CI may run.
READ_ONLY_MOUNT = 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"'


def _writable(home, writable):
    """Takes the owner's write right off every folder and file of the documents folder but the
    photo library, or gives it back (folders 0700, files 0600, as the app makes them)."""
    for folder, folders, files in os.walk(home, topdown=False):
        if os.path.relpath(folder, home).split(os.sep)[0] == PHOTO_LIBRARY:
            continue
        for name in files:
            path = os.path.join(folder, name)
            if not os.path.islink(path):
                os.chmod(path, 0o600 if writable else 0o400)
        os.chmod(folder, 0o700 if writable else 0o500)


def _read_only_launcher(home):
    """How to start the app on its documents folder read-only: as root, a read-only mount of
    its own (None when the machine allows none); otherwise the write rights are taken off."""
    if os.geteuid() != 0:
        _writable(home, False)
        return ()
    launcher = ("unshare", "-m", "sh", "-c", READ_ONLY_MOUNT, home)
    try:
        probe = subprocess.run([*launcher, "sh", "-c", "! touch \"$0/.probe\" 2>/dev/null", home],
                               capture_output=True, timeout=20)
    except (OSError, subprocess.TimeoutExpired):
        return None
    return launcher if probe.returncode == 0 else None


def read_only_documents_said_once(screen):
    """The app started on a documents folder it cannot write: it says so once in an alert, runs
    on (the tabs answer), and its log does not fill with the disk cache's failures."""
    session = screen.session
    session.stop_app()
    log_from = os.path.getsize(session.app_log)
    launcher = _read_only_launcher(session.home)
    if launcher is None:
        print("  skipped: this machine lets root mount nothing read-only", flush=True)
        roads_start.relaunch(screen)
        return
    try:
        session.start_app(fresh=False, launcher=launcher)
        screen.forget()
        screen.wait("the alert that the documents cannot be written", role="alert", timeout=30)
        screen.wait("its message", role="label", contains=CANNOT_WRITE)
        screen.activate_window()
        screen.press("the alert's confirm button", role="button", name="确定")
        screen.wait_gone("the alert closing", role="label", contains=CANNOT_WRITE)
        # A login meanwhile is kept for the run.
        if screen.first(role="button", name="登录") is not None:
            roads_start.login_by_keyboard(screen)
        if screen.first(role="button", name="关闭") is not None:
            roads_start.startup_advertisement(screen)
        # Screens that fetch and keep answers and pictures.
        to_tab(screen, "我的")
        to_tab(screen, "首页")
        screen.wait("the home tab", role="list", name="首页")
        if screen.first(role="label", contains=CANNOT_WRITE) is not None:
            raise StepFailed("the alert showed a second time")
        with open(session.app_log, encoding="utf-8", errors="replace") as log:
            log.seek(log_from)
            failures = [line.strip() for line in log if DISK_CACHE_FAILURE in line]
        if failures:
            raise StepFailed("%d disk cache failures in the log, e.g. %s" % (len(failures), failures[0]))
    finally:
        session.stop_app()
        if os.geteuid() != 0:
            _writable(session.home, True)
    roads_start.relaunch(screen)
    if screen.first(role="label", contains=CANNOT_WRITE) is not None:
        raise StepFailed("the writable documents folder was said not to be")


# What the app says when the disk fills up under a download, and that it goes on by itself.
OUT_OF_SPACE = "存储空间不足，清理空间后将自动继续下载"
# The course's document courseware, fetched into the app's folder of fetched files.
DOCUMENT = "文档课件 2"
FETCHED_FILES = "DowloadRes"
# Mounts a one-page file system over the folder of fetched files ($0) in a mount namespace of
# the app's own, then runs the app: a full disk for the document, and only for it.
SMALL_DISK_MOUNT = 'mount -t tmpfs -o size=4k,mode=0700 tmpfs "$0" && exec "$@"'


def document_on_a_full_disk_goes_on(screen):
    """The course's document fetched onto a disk that fills up: the courseware's page says the
    disk is full (not that the network failed); once there is room the document opens by
    itself, its download going on from what was kept."""
    session = screen.session
    if os.geteuid() != 0:
        print("  skipped: only root can give the app a small disk of its own", flush=True)
        return
    session.stop_app()
    fetched = os.path.join(session.home, FETCHED_FILES)
    os.makedirs(fetched, mode=0o700, exist_ok=True)
    launcher = ("unshare", "-m", "sh", "-c", SMALL_DISK_MOUNT, fetched)
    try:
        session.start_app(fresh=False, launcher=launcher)
        screen.forget()
        start = screen.wait_until(lambda: screen.first(role="button", name="关闭")
                                  or screen.first(role="button", name="登录"), "the app started", timeout=30)
        screen.activate_window()
        if start.name == "登录":
            roads_start.login_by_keyboard(screen)
        roads_start.startup_advertisement(screen)
        to_tab(screen, "首页")
        screen.press(screen.wait("the course's row", role="list item", contains=COURSE))
        screen.wait("the course's detail", role="label", name="任务详情")
        # The course goes on with its document once its video is done.
        screen.press("play", role="button", name="立即学习")
        screen.wait("the full disk said", role="label", name=OUT_OF_SPACE, timeout=30)
        if screen.first(role="button", name="设置") is not None:
            raise StepFailed("the full disk's page offers the network's settings")
        # Room comes: the small disk grows, as when the user frees space.
        grown = subprocess.run(["nsenter", "-t", str(session.app.pid), "-m", "mount", "-o", "remount,size=64m",
                                fetched], capture_output=True, text=True, timeout=20)
        if grown.returncode != 0:
            raise StepFailed("the small disk did not grow: %s" % grown.stderr.strip())
        screen.wait("the document open by itself", role="button", name=DOCUMENT, timeout=30)
        screen.wait_gone("the full disk's page gone", role="label", name=OUT_OF_SPACE)
        leave_player(screen)
    finally:
        session.stop_app()
    roads_start.relaunch(screen)
