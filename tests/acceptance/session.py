"""The world a user launches: a virtual display, a private session bus with the accessibility
bus, the development back end and the app, started as scripts/run starts them and stopped
together."""

import os
import shutil
import signal
import subprocess
import tempfile
import time
import threading
import urllib.request


class Session:
    def __init__(self, bin_dir, work_dir):
        self.bin_dir = bin_dir
        self.work_dir = work_dir
        self.home = os.path.join(work_dir, "home")
        self.request_log = os.path.join(work_dir, "requests.log")
        self.app_log = os.path.join(work_dir, "app.log")
        self.server_log = os.path.join(work_dir, "devserver.log")
        self.env = dict(os.environ)
        self._processes = []
        self.app = None
        self.server = None
        self.runtime_dir = None

    # -- start -----------------------------------------------------------------------------

    def start_desktop(self):
        """Xvfb on a free display, then a private session bus and the accessibility bus."""
        read_end, write_end = os.pipe()
        xvfb = self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x900x24",
                            "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        display = self._read_line(read_end, "Xvfb", xvfb)
        self.env["DISPLAY"] = ":" + display
        self.env.pop("WAYLAND_DISPLAY", None)
        # The accessibility bus puts its socket in the runtime folder, or under the home folder
        # when there is none: two suites on one machine would share one bus and each see the
        # other's app. A folder of this session's own (short: a socket's path has a limit).
        self.runtime_dir = tempfile.mkdtemp(prefix="lumora-run-")
        self.env["XDG_RUNTIME_DIR"] = self.runtime_dir

        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                     "--print-address=%d" % write_end], pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(read_end, "dbus-daemon", None)
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        launcher = "/usr/libexec/at-spi-bus-launcher"
        self._spawn([launcher, "--launch-immediately"])
        # Everything that reads these (libatspi, Qt) reads them from the environment.
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        self._wait_for_accessibility_registry()
        self._switch_screen_reader_on()

    def _switch_screen_reader_on(self):
        """A screen reader says it runs as a real one does: by the switch on the session bus,
        which applications watch, not by an override of the app's own."""
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                        "string:ScreenReaderEnabled", "variant:boolean:true"],
                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)

    def _wait_for_accessibility_registry(self):
        """The app asks the session bus for the accessibility bus once, as it starts, and
        registers with the registry there: started before either answers, it never shows."""
        def ask(*argv):
            return subprocess.run(["dbus-send", "--print-reply"] + list(argv), env=self.env,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            answer = ask("--session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
            address = answer.stdout.split('"')[1] if answer.returncode == 0 and '"' in answer.stdout else ""
            if address and ask("--bus=" + address, "--dest=org.a11y.atspi.Registry",
                               "/org/a11y/atspi/accessible/root",
                               "org.freedesktop.DBus.Peer.Ping").returncode == 0:
                return
            time.sleep(0.1)
        # Not an end: the app may still find them, and the first step says so if not.
        print("note: the accessibility registry did not answer in 30 s", flush=True)

    def start_server(self, fresh=True, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        env["LUMORA_DEV_REQUEST_LOG"] = self.request_log
        if fresh:
            open(self.request_log, "w").close()
        self.server = self._spawn([os.path.join(self.bin_dir, "devserver")], env=env,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        # The program prints its services once they listen; its output is kept in the log.
        listening = threading.Event()

        def copy():
            # Appended when started again, so that nothing it wrote before goes unread.
            with open(self.server_log, "wb" if fresh else "ab") as log:
                for line in self.server.stdout:
                    log.write(line)
                    log.flush()
                    if b"sample users" in line:
                        listening.set()
            listening.set()

        threading.Thread(target=copy, daemon=True).start()
        if not listening.wait(60) or self.server.poll() is not None:
            raise RuntimeError("the development back end did not start: " + _tail(self.server_log))

    def start_app(self, fresh=True, scene=None, launcher=(), debugging_port=None):
        """Launches the app; `scene` names a screen of the development list to open over the
        home tab at start (LUMORA_SCENE), for what no tab or menu of the main scene leads to;
        `launcher` is a command that runs the app's command line given after it; with
        `debugging_port`, the web engine lists its pages there, as an attacker's tool would
        see them."""
        if fresh and os.path.isdir(self.home):
            shutil.rmtree(self.home)
        os.makedirs(self.home, exist_ok=True)
        if fresh:
            self._sample_photos()
        env = dict(self.env)
        env.update({
            "LUMORA_HOME": self.home,
            "LUMORA_BUNDLE": os.path.join(self.bin_dir, "bundle"),
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
        })
        # The app lives where the sample tenant does, whose times the back end writes (UTC+8).
        # Spelt as a POSIX rule, which needs no zone database on the machine.
        env.setdefault("TZ", "CST-8")
        env.pop("LUMORA_SCENE", None)
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        env.pop("QTWEBENGINE_REMOTE_DEBUGGING", None)
        if debugging_port:
            env["QTWEBENGINE_REMOTE_DEBUGGING"] = "127.0.0.1:%d" % debugging_port
        if scene:
            env["LUMORA_SCENE"] = scene
        self.app = self._spawn([*launcher, os.path.join(self.bin_dir, "lumora")], env=env,
                               stdout=open(self.app_log, "a"), stderr=subprocess.STDOUT)
        return self.app

    def stop_server(self):
        """The network goes away for the app: its back end stops answering."""
        if self.server and self.server.poll() is None:
            self.server.terminate()
            self.server.wait(20)
        self.server = None

    def stop_app(self):
        if self.app and self.app.poll() is None:
            self.app.send_signal(signal.SIGTERM)
            try:
                self.app.wait(20)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()
        self.app = None

    def kill_app(self):
        """The app ends as a crash or a power cut ends it: SIGKILL, with no chance to write
        anything more; what it started that is left (the web engine's helpers, in its own
        process group) goes the same way."""
        if self.app is None:
            return
        pid = self.app.pid
        if self.app.poll() is None:
            self.app.send_signal(signal.SIGKILL)
        self.app.wait(20)
        try:
            os.killpg(pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
        self.app = None

    def stop(self):
        self.stop_app()
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self._processes):
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
            self.runtime_dir = None

    def _sample_photos(self):
        """A first run gets the sample photos scripts/run puts in the photo library."""
        pictures = os.path.join(self.home, "Pictures")
        os.makedirs(pictures, exist_ok=True)
        for name in ("large.jpg", "small.png", "tall.png", "slow.jpg"):
            url = "http://127.0.0.1:18082/training/pictures/" + name
            with urllib.request.urlopen(url, timeout=30) as answer:
                with open(os.path.join(pictures, "sample-" + name), "wb") as f:
                    f.write(answer.read())

    # -- the back end's request log ------------------------------------------------------------

    def requests(self):
        """Each answered request as (status, method, path-with-query), oldest first."""
        rows = []
        with open(self.request_log, encoding="utf-8", errors="replace") as f:
            for line in f:
                parts = line.rstrip("\n").split(" ", 2)
                if len(parts) == 3 and parts[0].isdigit():
                    rows.append((int(parts[0]), parts[1], parts[2]))
        return rows

    # -- helpers -------------------------------------------------------------------------------

    def _spawn(self, argv, **kwargs):
        kwargs.setdefault("env", self.env)
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(argv, start_new_session=True, **kwargs)
        self._processes.append(process)
        return process

    @staticmethod
    def _read_line(fd, what, process):
        data = b""
        with os.fdopen(fd, "rb") as f:
            while not data.endswith(b"\n"):
                chunk = f.read(1)
                if not chunk:
                    break
                data += chunk
        if not data.strip():
            raise RuntimeError(what + " did not start")
        return data.decode().strip()


def _tail(path, lines=20):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return "".join(f.readlines()[-lines:])
    except OSError:
        return ""
