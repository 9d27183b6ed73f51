#!/usr/bin/env python3
"""The application's command line, run as a developer would: cli_test.py CASE HUB [DEAL_PROBE]."""

import os
import signal
import subprocess
import sys
import tempfile

from png import distinct_colours, read_png
from window import Failure, check

# Every option and environment variable the help text must explain.
OPTIONS = ["--headless", "--scene", "--seconds", "--fixed-delta", "--screenshot", "--script", "--size", "--seed", "--log",
           "--tour", "--help", "HUB_USER_DATA", "HUB_LOG"]
# A line the runtime logs after the ads start-up has switched the log off.
LATE_LOG_LINE = "Ad network initialised"


def run(args, work, cwd=None, extra_env=None, timeout=240):
    env = dict(os.environ, HUB_USER_DATA=os.path.join(work, "data"), SDL_AUDIODRIVER="dummy")
    env.pop("HUB_LOG", None)
    env.update(extra_env or {})
    return subprocess.run(args, env=env, cwd=cwd or work, capture_output=True, text=True, timeout=timeout)


def seed_of(output):
    lines = [line for line in output.splitlines() if line.startswith("seed: ")]
    check(len(lines) == 1, f"no single seed line in {output!r}")
    return int(lines[0][len("seed: "):])


def case_help(hub, _probe, work):
    result = run([hub, "--help"], work)
    check(result.returncode == 0, f"--help exited with {result.returncode}")
    for option in OPTIONS:
        check(option in result.stdout, f"--help does not name {option}")
    text = " ".join(result.stdout.split())
    check("simulated" in text and "wall-clock" in text, "--help does not say what --seconds counts in each mode")
    check("-h" in result.stdout.split(), "--help does not name -h")
    short = run([hub, "-h"], work)
    check(short.returncode == 0 and short.stdout == result.stdout, "-h differs from --help")
    for bad in (["--bogus"], ["--seconds"], ["--seconds", "-1"], ["--seed", "-1"], ["--seed", "4294967296"],
                ["--seed", "12x"], ["--size", "80x100"], ["--size", "540x960x"]):
        result = run([hub, "--headless", "--seconds", "0"] + bad, work)
        check(result.returncode != 0, f"{bad} was accepted")
        check("usage: hub" in result.stderr, f"{bad} printed no usage")


def case_headless_screenshot(hub, _probe, work):
    elsewhere = os.path.join(work, "pictures")
    os.makedirs(elsewhere)
    shot = os.path.join(elsewhere, "hub.png")
    result = run([hub, "--headless", "--seconds", "12", "--seed", "1", "--screenshot", shot], work)
    check(result.returncode == 0, f"the run exited with {result.returncode}: {result.stderr}")
    check("scene: MainMenu" in result.stdout, "the hub was never entered")
    width, height, _, _ = read_png(shot)
    check((width, height) == (1080, 1920), f"the picture is {width}x{height}")
    colours = distinct_colours(shot)
    print(f"headless hub picture: {colours} distinct colours")
    check(colours >= 200, f"the headless picture has only {colours} colours: the scene was not drawn")
    check(not os.path.exists(os.path.join(work, "data", "hub.png")), "the picture went to the data folder")

    # A relative path is taken from the working folder; --size sets the headless screen.
    result = run([hub, "--headless", "--seconds", "1", "--seed", "1", "--size", "360x640", "--screenshot",
                  "small.png"], work, cwd=elsewhere)
    check(result.returncode == 0, f"the run exited with {result.returncode}: {result.stderr}")
    width, height, _, _ = read_png(os.path.join(elsewhere, "small.png"))
    check((width, height) == (360, 640), f"the picture for --size 360x640 is {width}x{height}")

    # A script's picture is a path too.
    script = os.path.join(work, "script.txt")
    scripted = os.path.join(elsewhere, "scripted.png")
    with open(script, "w") as f:
        f.write(f"11 screenshot {scripted}\n11.5 quit\n")
    result = run([hub, "--headless", "--seconds", "30", "--seed", "1", "--script", script], work)
    check(result.returncode == 0, f"the scripted run exited with {result.returncode}: {result.stderr}")
    check(distinct_colours(scripted, 4) >= 8, "the scripted picture is blank")


def case_write_failure(hub, _probe, work):
    missing = os.path.join(work, "no-such-folder", "shot.png")
    result = run([hub, "--headless", "--seconds", "1", "--seed", "1", "--screenshot", missing], work)
    check(result.returncode != 0, "a picture that could not be written still exited 0")
    check(missing in result.stderr, f"no error line names the path: {result.stderr!r}")
    check(not os.path.exists(missing + ".part"), "a partial file was left")
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write(f"0.5 screenshot {missing}\n")
    result = run([hub, "--headless", "--seconds", "1", "--seed", "1", "--script", script], work)
    check(result.returncode != 0, "a script picture that could not be written still exited 0")
    check(missing in result.stderr, f"no error line names the path: {result.stderr!r}")


def case_seed(hub, probe, work):
    def deal(args):
        result = run([probe] + args, work)
        check(result.returncode == 0, f"the deal probe exited with {result.returncode}")
        deals = [line for line in result.stdout.splitlines() if line.startswith("deal:")]
        check(len(deals) == 1, f"no deal printed: {result.stdout!r}")
        return deals[0]

    first, second = deal([]), deal([])
    check(first != second, "two launches without a seed dealt the same game")
    check(deal(["--seed", "42"]) == deal(["--seed", "42"]), "two launches with one seed dealt different games")
    check(deal(["--seed", "42"]) != deal(["--seed", "43"]), "two seeds dealt the same game")

    # The application itself seeds at start: drawn without --seed, the given one with it.
    seeds = [seed_of(run([hub, "--headless", "--seconds", "0"], work).stdout) for _ in range(2)]
    check(seeds[0] != seeds[1], f"two launches of the application drew the same seed {seeds[0]}")
    check(seed_of(run([hub, "--headless", "--seconds", "0", "--seed", "4294967295"], work).stdout) == 4294967295,
          "the application did not take the seed given")


def case_log(hub, _probe, work):
    quiet = run([hub, "--headless", "--seconds", "1", "--seed", "1"], work)
    check(LATE_LOG_LINE not in quiet.stderr, "the log was on after the ads start-up without --log")
    loud = run([hub, "--headless", "--seconds", "1", "--seed", "1", "--log"], work)
    check(LATE_LOG_LINE in loud.stderr, f"--log did not keep the log on: {loud.stderr!r}")
    by_variable = run([hub, "--headless", "--seconds", "1", "--seed", "1"], work, extra_env={"HUB_LOG": "1"})
    check(LATE_LOG_LINE in by_variable.stderr, "HUB_LOG=1 did not keep the log on")
    off = run([hub, "--headless", "--seconds", "1", "--seed", "1"], work, extra_env={"HUB_LOG": "0"})
    check(LATE_LOG_LINE not in off.stderr, "HUB_LOG=0 kept the log on")


def case_signals(hub, _probe, work):
    """SIGTERM and SIGINT end a run that would last for days as its time running out would."""
    env = dict(os.environ, HUB_USER_DATA=os.path.join(work, "data"), SDL_AUDIODRIVER="dummy")
    for number in (signal.SIGTERM, signal.SIGINT):
        shot = os.path.join(work, f"stopped-{int(number)}.png")
        process = subprocess.Popen([hub, "--headless", "--seconds", "1000000", "--seed", "1", "--screenshot", shot],
                                   env=env, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            for line in process.stdout:
                if line.strip() == "scene: MainMenu":
                    break
            process.send_signal(number)
            _, err = process.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
            raise Failure(f"signal {int(number)} did not end the run")
        check(process.returncode == 0, f"signal {int(number)}: exit status {process.returncode}: {err!r}")
        check("received; quitting" in err, f"signal {int(number)}: no line says why the run ended")
        check(os.path.exists(shot), f"signal {int(number)}: the run did not end through its own ending")


CASES = {
    "help": case_help,
    "headless_screenshot": case_headless_screenshot,
    "write_failure": case_write_failure,
    "seed": case_seed,
    "log": case_log,
    "signals": case_signals,
}


def main():
    case, hub = sys.argv[1], os.path.abspath(sys.argv[2])
    probe = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
    with tempfile.TemporaryDirectory(prefix="hub-cli-") as work:
        try:
            CASES[case](hub, probe, work)
        except Failure as failure:
            print(f"{case}: {failure}", file=sys.stderr)
            return 1
    print(f"{case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
