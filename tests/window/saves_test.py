"""The real program's preferences in a real window. What changed just before the window was minimised or lost the
focus is on disk at once, even when the program is killed then; and a save that keeps failing is said once, not in
every frame, and ends the program with a failure status. Run it under xvfb-run.

    saves_test.py TARVOK
"""
import ctypes
import json
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import playing

HEAD = (310, 560)  # The lobby's head button, which opens the settings.
MUSIC = (270, 368)  # The settings' music switch.
MUSIC_KEY = "AudioMgr_isOpenBGM"
STORED = {"True": 1, "False": 2}
UNFOCUSED_SECONDS = 10


class Display:
    """What a window manager would do, which Xvfb lacks."""

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                           ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
        self.x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("There is no display; run this under xvfb-run")

    def minimise(self, window):
        state = self.x.XInternAtom(self.display, b"_NET_WM_STATE", 0)
        hidden = ctypes.c_ulong(self.x.XInternAtom(self.display, b"_NET_WM_STATE_HIDDEN", 0))
        atom_type, replace = 4, 0
        self.x.XChangeProperty(self.display, window, state, atom_type, 32, replace, ctypes.byref(hidden), 1)
        self.x.XFlush(self.display)

    def unfocus(self, _window):
        revert_to_parent, current_time = 2, 0
        self.x.XSetInputFocus(self.display, self.x.XDefaultRootWindow(self.display), revert_to_parent, current_time)
        self.x.XFlush(self.display)


class Game(playing.Game):
    def __init__(self, program, folder):
        super().__init__(program, folder, {"SDL_AUDIODRIVER": "dummy"})

    def window(self):
        found = subprocess.run(["xdotool", "search", "--name", "^Tarvok$"], capture_output=True, text=True)
        return int(found.stdout.split()[0])

    def click(self, point):
        window = str(self.window())
        subprocess.run(["xdotool", "windowfocus", window, "mousemove", "--window", window, *map(str, point),
                        "click", "1"], check=False)

    def errors(self, start=0):
        return [line for line in self.log()[start:].splitlines() if line.startswith("error:")]


def music_writes(text):
    return re.findall(rf"\[PrefsUtil WriteBool\]Key: {MUSIC_KEY}\n(\w+)", text)


def check_leaving_saves_at_once(program, scratch, name, leave):
    folder = Path(scratch) / name
    folder.mkdir()
    with Game(program, folder) as game:
        game.wait_for("[MainScene]ShowScene")
        time.sleep(1.5)
        game.click(HEAD)
        time.sleep(2)
        mark = len(game.log())
        # Twice within a second: the second is due later than the once-a-second pace allows.
        game.click(MUSIC)
        time.sleep(0.3)
        game.click(MUSIC)
        time.sleep(0.05)
        leave(game.window())
        game.wait_for("[Application]OnApp", start=mark)
        time.sleep(2)
        game.process.send_signal(signal.SIGKILL)
        game.process.wait()
        written = music_writes(game.log()[mark:])
    if len(written) != 2:
        sys.exit(f"{name}: the music switch was not turned twice, but {len(written)} times")
    stored = json.loads((folder / "data" / "preferences.json").read_text()).get(MUSIC_KEY)
    if stored != STORED[written[-1]]:
        sys.exit(f"{name}: the music was last turned {written[-1]}, but {stored} is on disk after the kill")


def check_failing_saves(program, scratch, display):
    folder = Path(scratch) / "failing"
    # Nothing can replace the file: each save fails.
    (folder / "data" / "preferences.json.new").mkdir(parents=True)
    with Game(program, folder) as game:
        game.wait_for("[MainScene]ShowScene")
        game.click(HEAD)
        time.sleep(1)
        mark = len(game.log())
        display.unfocus(game.window())
        game.wait_for("[Application]OnAppFocus: False", start=mark)
        time.sleep(UNFOCUSED_SECONDS)
        unfocused = game.errors(mark)
        game.process.send_signal(signal.SIGTERM)
        status = game.process.wait(playing.PATIENCE_SECONDS)
        errors = game.errors()
    if unfocused:
        sys.exit(f"{len(unfocused)} errors in {UNFOCUSED_SECONDS} s without the focus, the first:\n{unfocused[0]}")
    said, lost = errors[0] if errors else "", errors[-1] if errors else ""
    if len(errors) != 2 or "preferences.json" not in said or "lost" not in lost or status != 1:
        sys.exit("A save that kept failing gave, with the exit status {0}:\n{1}".format(status, "\n".join(errors)))


def main(program):
    display = Display()
    with tempfile.TemporaryDirectory() as scratch:
        for name, leave in (("minimised", display.minimise), ("unfocused", display.unfocus)):
            check_leaving_saves_at_once(program, scratch, name, leave)
        check_failing_saves(program, scratch, display)
    print("What changed before leaving was on disk at once, and a failing save was said once")


if __name__ == "__main__":
    main(*sys.argv[1:])
