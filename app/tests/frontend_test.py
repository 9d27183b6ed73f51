#!/usr/bin/env python3
"""Runs the application in a real window under a virtual X server (started here), lets it run into
the hub, taps a hub button through the window and checks the screenshot and the scenes it entered."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib


def free_display():
    for number in range(90, 160):
        if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            return number
    raise RuntimeError("no free X display number")


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file"
    pos, idat, width, height, colour_type = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            assert depth == 8, "only 8-bit pictures are read"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = {2: 3, 6: 4}[colour_type]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        filt, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if filt == 1:
                line[x] = (line[x] + a) & 255
            elif filt == 2:
                line[x] = (line[x] + b) & 255
            elif filt == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def main():
    hub = sys.argv[1]
    button = sys.argv[2] if len(sys.argv) > 2 else "PlayBallMaze"
    expected_scene = sys.argv[3] if len(sys.argv) > 3 else "BallMaze"
    if shutil.which("Xvfb") is None:
        print("Xvfb is not installed", file=sys.stderr)
        return 1
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    work = tempfile.mkdtemp(prefix="hub-frontend-")
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        script = os.path.join(work, "script.txt")
        with open(script, "w") as f:
            f.write("# into the hub (splash 4 s, loading 5 s), look, then tap a game's button\n")
            f.write("11.5 screenshot hub.png\n")
            f.write(f"12 click {button}\n")
        env = dict(os.environ, DISPLAY=f":{display}", SDL_AUDIODRIVER="dummy", HUB_USER_DATA=work,
                   SDL_RENDER_DRIVER="software")
        run = subprocess.run([hub, "--seconds", "15", "--script", script], env=env, capture_output=True,
                             text=True, timeout=120)
        print(run.stdout)
        if run.returncode != 0:
            print(run.stderr, file=sys.stderr)
            print(f"the application exited with {run.returncode}", file=sys.stderr)
            return 1
        scenes = [line[len("scene: "):] for line in run.stdout.splitlines() if line.startswith("scene: ")]
        if "MainMenu" not in scenes:
            print(f"the hub was never entered: {scenes}", file=sys.stderr)
            return 1
        shot = os.path.join(work, "hub.png")
        width, height, channels, rows = read_png(shot)
        colours = set()
        for row in rows[::4]:
            for x in range(0, len(row), channels * 4):
                colours.add(row[x:x + 3])
        print(f"screenshot {width}x{height}, {len(colours)} distinct colours")
        if len(colours) < 8:
            print("the hub screenshot is (nearly) blank", file=sys.stderr)
            return 1
        if f"click: {button}" not in run.stdout:
            print(f"no hub button named {button} was found to tap", file=sys.stderr)
            return 1
        after = scenes[scenes.index("MainMenu") + 1:] if "MainMenu" in scenes else []
        if expected_scene not in after:
            print(f"the tap on {button} did not reach it: scenes after the hub {after}", file=sys.stderr)
            return 1
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
