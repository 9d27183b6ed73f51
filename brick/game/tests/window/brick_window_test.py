#!/usr/bin/env python3
"""The brick game played in a real window under a virtual X server (started here), from the hub:
the title's start button, stage 1 cleared by aiming with mouse drags and releasing, the result's
home button into the lobby, the day's reward claimed and its pop-up closed, then the back key's question and home to
the hub. The board's and the result's screenshots must not be blank, and the stored profile read
back by brick_profile must hold the clear, its stars and the claimed coins."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "app", "tests"))
from window import VirtualDisplay, check, check_clicked, check_pictures, main, run_hub, scenes  # noqa: E402

SEED = "1"
# The hub takes taps after the splash and the loading screen; the title's start leads a new
# player into stage 1, whose caption has gone by PLAY_AT.
HUB_BUTTON_AT = 12
START_AT = 14
PLAY_AT = 17
# Each turn's drag starts on the board above the ball (PRESS) and ends on its target, in window
# pixels (540 x 960, y down): the launcher aims from the ball at the bottom through the pointer.
# Stage 1's volleys draw nothing random and the frames are fixed, so these five turns clear it on
# every run (the last aims at the one brick left on the left).
PRESS = (270, 620)
AIMS = [(256, 405), (95, 460), (477, 489), (243, 406), (75, 495)]
# A volley with its row shift settles within this many game seconds.
TURN_SECONDS = 5.5
# The clear's result screen takes buttons once its stars have been revealed.
RESULT_SECONDS = 5.5
# A new player, a new day: the lobby offers the daily reward first; day one gives 100 coins.
START_COINS = 500
DAILY_COINS = 100
SHOTS = ["brick_board.png", "brick_volley.png", "brick_result.png", "brick_lobby.png", "brick_hub.png"]


def write_script(path):
    lines = [f"{HUB_BUTTON_AT} click Game14", f"{START_AT} click Start"]
    t = PLAY_AT
    for turn, (x, y) in enumerate(AIMS):
        # Press on the board, drag the aim across the target and release to fire.
        if turn == 0:
            lines.append(f"{t - 0.5:.2f} screenshot brick_board.png")
        px, py = PRESS
        lines += [f"{t:.2f} down {px} {py}", f"{t + 0.1:.2f} move {(px + x) // 2} {(py + y) // 2}",
                  f"{t + 0.2:.2f} move {x} {y}", f"{t + 0.3:.2f} up {x} {y}"]
        if turn == 0:
            lines.append(f"{t + 1.5:.2f} screenshot brick_volley.png")
        t += TURN_SECONDS
    t += RESULT_SECONDS
    lines += [f"{t - 0.5:.2f} screenshot brick_result.png", f"{t:.2f} click HomeButton",
              f"{t + 2.0:.2f} click Claim", f"{t + 4.0:.2f} click Confirm", f"{t + 5.0:.2f} click Close",
              f"{t + 6.5:.2f} screenshot brick_lobby.png", f"{t + 7.0:.2f} key escape",
              f"{t + 8.0:.2f} click Right", f"{t + 14.0:.2f} click TapArea",
              f"{t + 15.5:.2f} screenshot brick_hub.png"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return t + 16.0


def stored_profile(probe, prefs):
    read = subprocess.run([probe, "--prefs", prefs], capture_output=True, text=True, timeout=60)
    check(read.returncode == 0, f"brick_profile could not read the profile ({read.returncode}): {read.stderr}")
    print(read.stdout)
    profile = {}
    for line in read.stdout.splitlines():
        key, _, value = line.partition(":")
        profile[key.strip()] = value.strip()
    return profile


def test():
    hub, probe = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="hub-brick-") as work, VirtualDisplay() as display:
        script = os.path.join(work, "script.txt")
        seconds = write_script(script)
        run = run_hub(hub, ["--seed", SEED, "--seconds", f"{seconds:.1f}", "--script", script], display, work)
        entered = scenes(run)
        print("scenes:", entered)
        check(entered[:5] == ["Splash", "Loading", "MainMenu", "introScene", "MainScene"],
              f"the hub's button did not open the brick game: {entered}")
        after = entered[entered.index("MainScene") + 1:]
        check("LoadingBackMM" in after and after[-1] == "MainMenu", f"the way home did not reach the hub: {after}")
        check_clicked(run, ["Game14", "Start", "HomeButton", "Claim", "Confirm", "Close", "Right", "TapArea"])
        check_pictures(work, SHOTS)

        profile = stored_profile(probe, os.path.join(work, "prefs.db"))
        check(profile.get("stage 1") is not None, f"stage 1 has no record: {profile}")
        stars = int(profile["stage 1"].split()[0])
        check(1 <= stars <= 3, f"stage 1 was stored with {stars} stars")
        check(profile.get("stages") == "1", f"only stage 1 was played: {profile}")
        check(profile.get("stars") == str(stars), f"the star total is not stage 1's stars: {profile}")
        coins = int(profile.get("coins", "-1"))
        check(coins == START_COINS + DAILY_COINS, f"not the {START_COINS} coins and the day's {DAILY_COINS}: {coins}")


if __name__ == "__main__":
    sys.exit(main(test))
