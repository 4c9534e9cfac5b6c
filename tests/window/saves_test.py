"""The real program's saves in a real window. What changed just before the window was minimised or lost the focus is
on disk at once, even when the program is killed then; a save that keeps failing is said once, not in every frame,
and ends the program with a failure status; and when the disk fills during a level, the win and then the claim that
could not be saved are each said on screen. Run it under xvfb-run, as root for the full disk.

    saves_test.py TARVOK
"""
import ctypes
import errno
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
# Starts a level in the lobby, and throws in a level: at the pace of the looks at the log, steady throws at the first
# level's steady board never meet a knife.
MIDDLE = (180, 400)
NO_THANKS = (180, 496)  # The win screen's way on without a video, which takes the level's diamonds.
NO_THANKS_SECONDS = 5  # From the win until that button has come.
TIP_SECONDS = 4  # Within which a refusal's tip is looked for.
SMALL_DISK = "size=3m"
# The outline of the tip's card (#1b1040) and its text, as the screen holds them: four bytes a pixel, blue first.
INK, WHITE = bytes((0x40, 0x10, 0x1B)), bytes((0xFF, 0xFF, 0xFF))


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Display:
    """What a window manager would do, which Xvfb lacks, and a look at what is on the screen."""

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
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("There is no display; run this under xvfb-run")

    def minimise(self, window):
        state = self.x.XInternAtom(self.display, b"_NET_WM_STATE", 0)
        hidden = ctypes.c_ulong(self.x.XInternAtom(self.display, b"_NET_WM_STATE_HIDDEN", 0))
        atom_type, replace = 4, 0
        self.x.XChangeProperty(self.display, window, state, atom_type, 32, replace, ctypes.byref(hidden), 1)
        self.x.XFlush(self.display)

    def picture(self, window):
        """The window's pixels, a row of bytes each."""
        found = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)], capture_output=True, text=True)
        place = dict(line.split("=") for line in found.stdout.split())
        width, height = int(place["WIDTH"]), int(place["HEIGHT"])
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self.x.XGetImage(self.display, self.x.XDefaultRootWindow(self.display), int(place["X"]),
                                 int(place["Y"]), width, height, all_planes, z_pixmap)
        try:
            stride = image.contents.bytes_per_line
            raw = ctypes.string_at(image.contents.data, stride * height)
        finally:
            self.x.XDestroyImage(image)
        return [raw[y * stride:y * stride + 4 * width] for y in range(height)]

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


def shows_a_tip(rows):
    """Whether the tip's card is on the picture: two rows of its outline across the middle of the window, a card's
    height apart, with white text between them."""
    width, height = len(rows[0]) // 4, len(rows)
    margin, card = width // 12, round(height * 116 / 1280)

    def share(row, colour):
        pixels = [row[4 * x:4 * x + 3] for x in range(margin, width - margin)]
        return pixels.count(colour) / len(pixels)

    outline = {y for y in range(height // 4, 3 * height // 4 + card) if share(rows[y], INK) >= 0.8}
    for top in outline:
        bottoms = outline.intersection(range(top + card - 6, top + card + 2))
        lines = range(top + card // 4, top + 3 * card // 4)
        if bottoms and any(share(rows[y], WHITE) >= 0.03 for y in lines):
            return True
    return False


def wait_for_tip(game, display, what):
    deadline = time.monotonic() + TIP_SECONDS
    while not shows_a_tip(display.picture(game.window())):
        if time.monotonic() > deadline:
            sys.exit(f"{what} was refused for a full disk, but no tip said so on screen:\n{game.log()[-3000:]}")


def fill(folder):
    with (folder / "filler").open("wb", buffering=0) as filler:
        try:
            while True:
                filler.write(bytes(1 << 16))
        except OSError as error:
            if error.errno != errno.ENOSPC:
                raise


def play_on_a_filling_disk(program, folder):
    """In a mount namespace of its own, with a small disk mounted on the data folder."""
    display = Display()
    with Game(program, folder) as game:
        game.wait_for("[MainScene]ShowScene")
        time.sleep(1.5)
        mark = len(game.log())
        game.click(MIDDLE)
        game.wait_for("StageStart()", start=mark)
        fill(folder / "data")
        game.wait_for("LevelWin()", lambda: game.click(MIDDLE), start=mark)
        won_at = time.monotonic()
        wait_for_tip(game, display, "The level's result")
        time.sleep(max(0.0, won_at + NO_THANKS_SECONDS - time.monotonic()))
        mark = len(game.log())
        game.click(NO_THANKS)
        game.wait_for("S2C_update_credit Error: DISK FULL", start=mark)
        wait_for_tip(game, display, "The claim")


def check_full_disk(program, scratch):
    """Gives whether it could be checked: mounting a small disk takes root."""
    folder = Path(scratch) / "full"
    (folder / "data").mkdir(parents=True)
    mount = f'mount -t tmpfs -o {SMALL_DISK} tmpfs "$0" && exec "$@"'
    probe = subprocess.run(["unshare", "-m", "sh", "-c", mount, folder / "data", "true"], capture_output=True,
                           text=True)
    if probe.returncode != 0:
        print(f"Skipped the full disk: a small disk cannot be mounted here ({probe.stderr.strip()})")
        return False
    played = subprocess.run(["unshare", "-m", "sh", "-c", mount, folder / "data", sys.executable, "-B", __file__,
                             "--full-disk", program, folder])
    if played.returncode != 0:
        sys.exit(played.returncode)
    return True


def main(program):
    display = Display()
    with tempfile.TemporaryDirectory() as scratch:
        for name, leave in (("minimised", display.minimise), ("unfocused", display.unfocus)):
            check_leaving_saves_at_once(program, scratch, name, leave)
        check_failing_saves(program, scratch, display)
        full = check_full_disk(program, scratch)
    print("What changed before leaving was on disk at once, and a failing save was said once" +
          (", as were a win and a claim on a full disk" if full else ""))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--full-disk"]:
        play_on_a_filling_disk(sys.argv[2], Path(sys.argv[3]))
    else:
        main(*sys.argv[1:])
