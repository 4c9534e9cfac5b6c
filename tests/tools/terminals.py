"""What the driver and the layout previewer print as they end, and the status they end with. ctest runs it once
they are built.

    terminals.py TARVOK_DRIVE TARVOK_PREVIEW
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

PATIENCE_SECONDS = 300
MONKEY_TOUCHES = 500  # Enough for the monkey to drop the connection on purpose.
# The scenes whose server refuses the login on purpose: a delayed relogin, then an update that must be made.
REFUSING_SCENES = "app-"


def run(command, **options):
    return subprocess.run(command, text=True, capture_output=True, timeout=PATIENCE_SECONDS, **options)


def expect(is_true, what, result):
    if not is_true:
        sys.exit(f"{what}; status {result.returncode}, and it printed:\n{result.stdout}\n{result.stderr}")


def check_gallery(driver, scratch):
    folder = scratch / "gallery"
    result = run([driver, "--gallery", folder, "--only", REFUSING_SCENES])
    pictures = len(list(folder.glob("*.png")))
    last = result.stdout.splitlines()[-1] if result.stdout else ""
    expect(result.returncode == 0 and result.stderr == "", "The gallery left the terminal errors", result)
    expect(re.fullmatch(rf"{pictures} pictures of \d+ scenes saved in {re.escape(str(folder))}", last) and pictures,
           "The gallery's last line does not say how many pictures it saved where", result)


def check_monkey(driver):
    result = run([driver, "--monkey", str(MONKEY_TOUCHES)])
    lines = result.stdout.splitlines()
    expect(result.returncode == 0 and result.stderr == "", "The monkey told of the trouble it makes itself", result)
    expect(lines[0].startswith("Screens, and the touches"), "The monkey has no heading", result)
    expect(lines[-1] == f"{MONKEY_TOUCHES} random touches, no fault", "The monkey's last line says no outcome", result)


def check_script(driver):
    result = run([driver, "-"], input="wait MainUI\ntap MainUI/gh_gameStart\nplay win\n")
    expect(result.returncode == 0 and result.stdout == "Level 1 won\n", "A won level is not said so", result)


def check_lost_save(driver, scratch):
    """Preferences that can't be written up to the end of the run make it a failure."""
    folder = scratch / "unwritable"
    # Nothing can replace the file: each save fails.
    (folder / "preferences.json.new").mkdir(parents=True)
    result = run([driver, "--data-dir", folder, "-"], input="wait MainUI\n")
    expect(result.returncode == 1 and "The last changes to the preferences are lost" in result.stderr,
           "A run whose last preferences were lost did not end with a failure", result)


def check_preview(preview, scratch):
    result = run([preview, "--help"])
    expect("layout's file in assets/ui" in result.stdout, "The previewer's help does not say what PACKAGE is", result)
    result = run([preview, "NoSuchPackage/com_main", scratch / "out.png"])
    expect(result.returncode == 1 and result.stdout == ""
           and result.stderr == "tarvok-preview: There is no UI package at 'UI/NoSuchPackage'\n",
           "The previewer's error is not one plain line", result)


def main(driver, preview):
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        check_gallery(driver, scratch)
        check_monkey(driver)
        check_script(driver)
        check_lost_save(driver, scratch)
        check_preview(preview, scratch)


if __name__ == "__main__":
    main(*sys.argv[1:])
