"""The real program started in a window of its own, with its output gathered in a file of the scratch folder."""
import os
import subprocess
import sys
import time

PATIENCE_SECONDS = 120
WINDOW_SIZE = "360x640"  # Half the design size, so a point of the design is at half its coordinates.


class Game:
    def __init__(self, program, folder, environment):
        self.folder = folder
        self.log_path = folder / "output.txt"
        with self.log_path.open("w") as log:
            self.process = subprocess.Popen(
                [program, "--data-dir", folder / "data", "--size", WINDOW_SIZE, "--debug"],
                stdout=log, stderr=log, env={**os.environ, **environment})

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def log(self):
        return self.log_path.read_text(errors="replace")

    def wait_for(self, text, meanwhile=lambda: None, start=0):
        """Until the output from `start` on holds `text`, doing `meanwhile` between looks."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while text not in self.log()[start:]:
            if self.process.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"{self.log()[-4000:]}\nThe log never said: {text}")
            meanwhile()
            time.sleep(0.4)
