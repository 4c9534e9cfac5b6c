"""The real program in a real window, worked by real mouse clicks. Run it under xvfb-run.

    window_test.py TARVOK [KILLS]
"""
import os
import random
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from contextlib import closing
from pathlib import Path

PATIENCE_SECONDS = 120
WINDOW_SIZE = "360x640"  # Small, since the picture is drawn without a graphics card.


class Game:
    def __init__(self, program, folder):
        self.log_path = folder / "output.txt"
        self.sound_path = folder / "sound.raw"
        environment = {**os.environ, "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(self.sound_path)}
        with self.log_path.open("w") as log:
            self.process = subprocess.Popen(
                [program, "--data-dir", folder / "data", "--size", WINDOW_SIZE, "--debug"],
                stdout=log, stderr=log, env=environment)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def log(self):
        return self.log_path.read_text(errors="replace")

    def wait_for(self, text, meanwhile=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while text not in self.log():
            if self.process.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"{self.log()[-4000:]}\nThe log never said: {text}")
            meanwhile()
            time.sleep(0.4)

    def click(self):
        """In the middle, which starts a level in the lobby and throws a knife in a level."""
        subprocess.run(["xdotool", "search", "--name", "^Tarvok$", "windowfocus", "%1",
                        "mousemove", "--window", "%1", "180", "400", "click", "1"], check=False)

    def stick_a_knife(self):
        self.wait_for("RandomCreateKey()", self.click)

    def quit(self):
        self.process.send_signal(signal.SIGTERM)
        status = self.process.wait(PATIENCE_SECONDS)
        failures = [line for line in self.log().splitlines() if line.startswith("error:")]
        if status != 0 or failures:
            sys.exit("\n".join(failures) or f"{self.log()[-4000:]}\nExit status {status}")


def query(folder, sql):
    with closing(sqlite3.connect(next(folder.rglob("server.db")))) as store, store:
        return store.execute(sql).fetchall()


def kill_in_a_diamond_level(program, folder):
    """What the server had answered by the time of the kill must be in its store. Gives the diamonds confirmed."""
    query(folder, """UPDATE accounts SET preferences = json_set(preferences, '$.level', 3, '$.lastLevelType', 1,
                     '$.dailyGetDiamond', 0, '$.loginGameTodayTimes', 5)""")
    with Game(program, folder) as game:
        deadline = time.monotonic() + random.uniform(0, 8)
        while time.monotonic() < deadline:
            game.click()
            time.sleep(0.3)
        assert game.process.poll() is None, game.log()[-4000:]

    log = game.log()
    assert query(folder, "PRAGMA integrity_check") == [("ok",)]
    confirmed = max(map(int, re.findall(r'"S2C_update_credit".*?"credit":(\d+)', log)), default=0)
    [(diamonds,)] = query(folder, "SELECT total(amount) FROM balances WHERE currency = 'credit'")
    assert diamonds >= confirmed, f"{confirmed} diamonds were confirmed, but {diamonds} are stored"
    # A batch has no answer of its own, but the server takes requests in order.
    saved = re.search(r'"C2S_preferences"[^\n]*"gameStartCount":(\d+).*"C2S_update_credit".*"S2C_update_credit"',
                      log, re.DOTALL)
    [(starts,)] = query(folder, "SELECT json_extract(preferences, '$.gameStartCount') FROM accounts")
    assert not saved or starts == int(saved[1]), "A batch of preferences had arrived, but is not stored"
    return confirmed


def main(program, kills="2"):
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        with Game(program, folder) as game:
            game.stick_a_knife()
            time.sleep(0.5)
            game.quit()
            assert any(game.sound_path.read_bytes()), "The game made no sound"
        accounts = query(folder, "SELECT uid FROM accounts")

        confirmed = [kill_in_a_diamond_level(program, folder) for _ in range(int(kills))]
        print(f"{kills} kills, {sum(map(bool, confirmed))} of them after diamonds had been confirmed")

        with Game(program, folder) as game:
            game.wait_for("[MainScene]ShowScene")
            game.quit()
        assert len(accounts) == 1 and query(folder, "SELECT uid FROM accounts") == accounts, "The account was not kept"


if __name__ == "__main__":
    main(*sys.argv[1:])
