"""What every test of the real window shares: a virtual X server of its own, the application run in
it with a script, and clear failures. See README.md beside this file."""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import threading
import time

from png import distinct_colours, read_png

# Seconds the X server may take to accept connections, and the run of the application. The CTest
# timeout of a window test is longer still, so that a slow run fails here, with its output.
SERVER_START_SECONDS = 60
RUN_SECONDS = 600
# Window size and the virtual screen it sits on.
WIDTH, HEIGHT = 540, 960
SCREEN = "720x1280x24"
# Lines of the application's standard error shown with a failure.
STDERR_TAIL = 150


class Failure(Exception):
    """A check of a window test failed; the message says what was expected and what came."""


def check(condition, message):
    if not condition:
        raise Failure(message)


class VirtualDisplay:
    """An Xvfb server on a display number it picks itself (-displayfd): tests running side by side
    never share or fight over a number. Usable as a context manager; `env` is what a client needs."""

    def __init__(self):
        if shutil.which("Xvfb") is None:
            raise Failure("Xvfb is not installed (scripts/setup.sh installs it)")
        self._log = tempfile.TemporaryFile()
        read_end, write_end = os.pipe()
        try:
            self._process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self._log)
        finally:
            os.close(write_end)
        try:
            self.number = self._await_number(read_end)
        except Failure:
            self.close()
            raise
        finally:
            os.close(read_end)
        self.name = f":{self.number}"

    def _await_number(self, read_end):
        # The server writes its number once it accepts connections; end of file means it died.
        deadline = time.monotonic() + SERVER_START_SECONDS
        text = b""
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"Xvfb was not ready within {SERVER_START_SECONDS} s{self._server_log()}")
            ready, _, _ = select.select([read_end], [], [], left)
            if not ready:
                continue
            chunk = os.read(read_end, 64)
            if not chunk:
                raise Failure(f"Xvfb exited with {self._process.wait()} before it was ready{self._server_log()}")
            text += chunk
        return int(text.strip())

    def _server_log(self):
        self._log.seek(0)
        text = self._log.read().decode(errors="replace").strip()
        return f"; its output:\n{text}" if text else ""

    def env(self, own_renderer=False, **extra):
        """The environment of a client of this display: no sound device, the software renderer,
        and the window's pixels put straight on the display (by default they would go through a
        software OpenGL with a thread per core, twice as slow and crowding tests run beside it).
        With `own_renderer`, no renderer is asked for: the application picks its own."""
        env = {k: v for k, v in os.environ.items() if not k.startswith("SDL_")}
        env.update(DISPLAY=self.name, SDL_AUDIODRIVER="dummy")
        if not own_renderer:
            env.update(SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
        env.update(extra)
        return env

    def close(self):
        if self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        self._log.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def tail(text, lines=STDERR_TAIL):
    kept = text.splitlines()[-lines:]
    return "\n".join(kept)


def run_hub(hub, args, display, work, data=None, timeout=RUN_SECONDS, while_running=None, own_renderer=False):
    """Runs the application in `display` with `work` as its working folder and `data` (default:
    `work`) as its user data folder. `while_running(process)`, when given, runs on a thread beside
    it; `own_renderer` lets the application pick its renderer (see VirtualDisplay.env). A run that
    fails or outlasts `timeout` raises Failure with its output; the output is printed anyway, so a
    passing test's log shows what it did."""
    started = time.monotonic()
    env = display.env(own_renderer, HUB_USER_DATA=data or work)
    process = subprocess.Popen([hub] + list(args), env=env, cwd=work,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    helper = None
    if while_running is not None:
        helper = threading.Thread(target=while_running, args=(process,), daemon=True)
        helper.start()
    try:
        out, err = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        out, err = process.communicate()
        raise Failure(f"the application ran longer than {timeout} s and was stopped; its output:\n{out}\n"
                      f"standard error (end):\n{tail(err)}") from None
    finally:
        if helper is not None:
            helper.join()
    print(f"the application ran {time.monotonic() - started:.1f} s: {' '.join(args)}")
    print(out)
    if process.returncode != 0:
        raise Failure(f"the application exited with {process.returncode}; standard error (end):\n{tail(err)}")
    return subprocess.CompletedProcess(process.args, process.returncode, out, err)


# A stalled run stops for STALL_SECONDS after each STALL_EVERY seconds of running.
STALL_EVERY = 1.0
STALL_SECONDS = 0.5


def stall(process):
    """Stops and resumes `process` until it ends, as a machine that is busy elsewhere would: for a
    `while_running` of run_hub. Frames of the wall clock would take half-second steps."""
    while True:
        time.sleep(STALL_EVERY)
        try:
            process.send_signal(signal.SIGSTOP)
        except ProcessLookupError:
            return
        time.sleep(STALL_SECONDS)
        try:
            process.send_signal(signal.SIGCONT)
        except ProcessLookupError:
            return
        if process.poll() is not None:
            return


def same_picture(first, second):
    """True when two PNG files show the same pixels."""
    return read_png(first) == read_png(second)


def scenes(run):
    """The scenes the run entered, in order."""
    return [line[len("scene: "):] for line in run.stdout.splitlines() if line.startswith("scene: ")]


def check_clicked(run, names):
    """Every `click NAME` of the script found its object."""
    for name in names:
        check(f"click: {name}" in run.stdout, f"the script found no UI object named {name} to click")


def check_pictures(folder, names, min_colours=8, step=4):
    """Each picture was written and shows something (at least `min_colours` colours)."""
    for name in names:
        path = os.path.join(folder, name)
        check(os.path.exists(path), f"{name} was not written")
        colours = distinct_colours(path, step)
        print(f"{name}: {colours} distinct colours")
        check(colours >= min_colours, f"{name} is (nearly) blank: {colours} colours")


def main(test):
    """Runs `test()` and turns a Failure into a message and exit status 1."""
    try:
        test()
    except Failure as failure:
        print(f"FAILED: {failure}", flush=True)
        return 1
    return 0
