"""The real program in a real window, worked by real mouse clicks. Run it under xvfb-run.

    window_test.py TARVOK [KILLS]
"""
import json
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

import playing

THROWS = "paypalActivity_ThrowKnifeTimes"
BATCH_SECONDS = 5  # How often the game sends the preferences that changed.
DELIVERY_SECONDS = 2  # Time enough for a request on loopback to be stored, even in a sanitizer build.


class Game(playing.Game):
    def __init__(self, program, folder):
        self.sound_path = folder / "sound.raw"
        super().__init__(program, folder, {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(self.sound_path)})

    def click(self):
        """In the middle, which starts a level in the lobby and throws a knife in a level."""
        subprocess.run(["xdotool", "search", "--name", "^Tarvok$", "windowfocus", "%1",
                        "mousemove", "--window", "%1", "180", "400", "click", "1"], check=False)

    def stick_a_knife(self):
        self.wait_for("RandomCreateKey()", self.click)

    def quit(self):
        self.process.send_signal(signal.SIGTERM)
        status = self.process.wait(playing.PATIENCE_SECONDS)
        failures = [line for line in self.log().splitlines() if line.startswith("error:")]
        if status != 0 or failures:
            sys.exit("\n".join(failures) or f"{self.log()[-4000:]}\nExit status {status}")


def query(folder, sql):
    with closing(sqlite3.connect(next(folder.rglob("server.db")))) as store, store:
        return store.execute(sql).fetchall()


class Timeline:
    """The log's lines, each with the moment this script first saw it. A line is seen at most a poll late, which only
    ever makes the checks below more lenient."""

    def __init__(self, game):
        self.game = game
        self.lines = []

    def poll(self):
        seen = time.monotonic()
        lines = self.game.log().splitlines()
        # The last line may still be half written.
        complete = lines[:-1] if lines and not self.game.log().endswith("\n") else lines
        self.lines += [(seen, line) for line in complete[len(self.lines):]]

    def batches(self):
        """The preference batches sent, as (moment, fields), in the order sent."""
        found = []
        for (seen, line), (_, following) in zip(self.lines, self.lines[1:]):
            if line.endswith("SendRequest: C2S_preferences") and following.startswith("{"):
                found.append((seen, json.loads(following)["data"]))
        return found

    def moments(self, text):
        return [seen for seen, line in self.lines if text in line]


def same(sent, stored):
    if isinstance(sent, (int, float)) and isinstance(stored, (int, float)):
        return abs(sent - stored) < 1e-6
    return sent == stored


def check_preferences(folder, timeline, killed_at, throws_before):
    """A batch seen well before the kill has reached the store, and nothing older than one batch interval was held
    back."""
    [(stored,)] = query(folder, "SELECT preferences FROM accounts")
    stored = json.loads(stored)
    batches = timeline.batches()
    for index, (seen, fields) in enumerate(batches):
        if seen > killed_at - DELIVERY_SECONDS:
            continue
        for name in fields:
            later = [later_fields[name] for _, later_fields in batches[index:] if name in later_fields]
            assert any(same(value, stored.get(name)) for value in later), \
                f"'{name}' was sent as {later[0]} before the kill, but {stored.get(name)} is stored"
    # Each knife that sticks in the board counts a throw towards the activity.
    cutoff = killed_at - BATCH_SECONDS - DELIVERY_SECONDS
    stuck = sum(seen < cutoff for seen in timeline.moments("HandleTriggerEnter() tag:SpinBoard"))
    assert stored.get(THROWS, 0) >= throws_before + stuck, \
        f"{stuck} knives stuck over one batch interval before the kill, but the stored count rose by " \
        f"{stored.get(THROWS, 0) - throws_before}"


def kill_at_a_random_moment(program, folder):
    """Kills the program while it starts, or while it plays a diamond level. Whatever the server had answered by then
    must be in its store. Gives whether it was still starting, and the diamonds confirmed."""
    query(folder, """UPDATE accounts SET preferences = json_set(preferences, '$.level', 3, '$.lastLevelType', 1,
                     '$.dailyGetDiamond', 0, '$.loginGameTodayTimes', 5)""")
    [(throws_before,)] = query(folder, f"SELECT coalesce(json_extract(preferences, '$.{THROWS}'), 0) FROM accounts")
    with Game(program, folder) as game:
        timeline = Timeline(game)
        starting = random.random() < 0.25
        if starting:
            deadline = time.monotonic() + random.uniform(0, 3)
        else:
            game.wait_for("[MainScene]ShowScene")
            deadline = time.monotonic() + random.uniform(0, 15)
        while time.monotonic() < deadline:
            game.click()
            timeline.poll()
            time.sleep(0.3)
        assert game.process.poll() is None, game.log()[-4000:]
        timeline.poll()
        killed_at = time.monotonic()

    assert query(folder, "PRAGMA integrity_check") == [("ok",)]
    confirmed = max(map(int, re.findall(r'"S2C_update_credit".*?"credit":(\d+)', game.log())), default=0)
    [(diamonds,)] = query(folder, "SELECT total(amount) FROM balances WHERE currency = 'credit'")
    assert diamonds >= confirmed, f"{confirmed} diamonds were confirmed, but {diamonds} are stored"
    check_preferences(folder, timeline, killed_at, throws_before)
    return starting, confirmed


def main(program, kills="2"):
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        with Game(program, folder) as game:
            game.stick_a_knife()
            time.sleep(0.5)
            game.quit()
            assert any(game.sound_path.read_bytes()), "The game made no sound"
        accounts = query(folder, "SELECT uid FROM accounts")

        kills = [kill_at_a_random_moment(program, folder) for _ in range(int(kills))]
        print(f"{len(kills)} kills: {sum(starting for starting, _ in kills)} while starting, "
              f"{sum(bool(confirmed) for _, confirmed in kills)} after diamonds had been confirmed")

        with Game(program, folder) as game:
            game.wait_for("[MainScene]ShowScene")
            game.quit()
        assert len(accounts) == 1 and query(folder, "SELECT uid FROM accounts") == accounts, "The account was not kept"


if __name__ == "__main__":
    main(*sys.argv[1:])
