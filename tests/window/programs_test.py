"""What the programs say on the terminal: a quiet start, a refused certificate, a server that can't be reached, a data
folder that can't be used and a second server on a folder in use.
Run it under xvfb-run.

    programs_test.py TARVOK TARVOK_SERVER TARVOK_DRIVE
"""
import fcntl
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE_SECONDS = 120
SETTLE_SECONDS = 3  # For the lobby to open after the login.
WINDOW_SIZE = "360x640"
# A sound device that no machine has, so that the sound library complains as it would on a machine without one.
NO_SOUND = {"SDL_AUDIODRIVER": "alsa", "AUDIODEV": "hw:99"}
SILENT_LINE = "tarvok: no sound device was found, so the game plays without sound"
BAD_DATA_DIR_STATUS = 2


def fail(message):
    sys.exit(message)


def has_logged_in(folder):
    """The game keeps the account's id once the server has answered its login."""
    preferences = folder / "preferences.json"
    return preferences.exists() and "LoginCtrl_localUid" in preferences.read_text()


def check_quiet_start(tarvok, scratch):
    """A normal start without a sound device leaves one line on the terminal; the warnings are in the log file."""
    data = scratch / "quiet"
    environment = {**os.environ, **NO_SOUND}
    with (scratch / "quiet.txt").open("w") as terminal:
        game = subprocess.Popen([tarvok, "--data-dir", data, "--size", WINDOW_SIZE],
                                stdout=terminal, stderr=terminal, env=environment)
    try:
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not has_logged_in(data):
            if game.poll() is not None or time.monotonic() > deadline:
                fail(f"The game never logged in:\n{(scratch / 'quiet.txt').read_text()}")
            time.sleep(0.3)
        time.sleep(SETTLE_SECONDS)
        game.terminate()
        status = game.wait(PATIENCE_SECONDS)
    finally:
        game.kill()
    said = (scratch / "quiet.txt").read_text(errors="replace").splitlines()
    if said != [SILENT_LINE] or status != 0:
        fail("A normal start printed:\n" + "\n".join(said) + f"\nand ended with status {status}")
    log = (data / "tarvok.log").read_text()
    if "warning: No sound device, so the game runs silent" not in log or " error: " in log:
        fail(f"The log file holds:\n{log}")


def make_certificate(folder):
    """The README's command."""
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "365", "-subj", "/CN=localhost",
                    "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", "key.pem", "-out", "cert.pem"],
                   check=True, capture_output=True, cwd=folder)
    return folder / "cert.pem", folder / "key.pem"


def drive(program, url, data, script, environment):
    return subprocess.run([program, "--server", url, "--data-dir", data, "-"], input=script, text=True,
                          capture_output=True, env=environment, timeout=PATIENCE_SECONDS)


def check_secure_login(server, driver, scratch):
    """A login over wss works with the server's certificate trusted through SSL_CERT_FILE, and is refused without,
    with the server and the cause once on the terminal and in the log file, and the client in the server's log."""
    certificate, key = make_certificate(scratch)
    host = subprocess.Popen([server, "--listen", "127.0.0.1:0", "--data-dir", scratch / "server",
                             "--cert", certificate, "--key", key], stdout=subprocess.PIPE, text=True)
    try:
        listening = host.stdout.readline()
        match = re.search(r"wss://\S+", listening)
        if not match:
            fail(f"The server said: {listening}")
        url = match[0]
        environment = {key: value for key, value in os.environ.items() if key != "SSL_CERT_FILE"}

        trusted = drive(driver, url, scratch / "trusted", "wait MainUI\n",
                        {**environment, "SSL_CERT_FILE": str(certificate)})
        if trusted.returncode != 0 or trusted.stderr:
            fail(f"The login over wss failed:\n{trusted.stdout}{trusted.stderr}")

        refused = drive(driver, url, scratch / "refused", "wait ReconnectUI\n", environment)
        log = (scratch / "refused" / "tarvok.log").read_text()
        cause = f"Cannot connect to {url}: certificate not trusted (self-signed certificate)"
        if refused.returncode != 0 or refused.stderr != f"tarvok-drive: {cause}\n" or cause not in log:
            fail(f"An untrusted certificate was not refused with its cause:\n{refused.stderr}{log}")
    finally:
        host.terminate()
        host.wait(PATIENCE_SECONDS)
    if host.stdout.read() or host.returncode != 0:
        fail(f"The server ended with status {host.returncode}")
    server_log = (scratch / "server" / "tarvok-server.log").read_text()
    if not re.search(r"warning: \[Server\]The TLS handshake with 127\.0\.0\.1:\d+ failed: the client does not trust",
                     server_log):
        fail(f"The server's log does not name the refused handshake:\n{server_log}")


def check_unreachable_server(driver, scratch):
    """A server that can't be reached is named once on the terminal, with its cause, however often the game retries."""
    url = "ws://127.0.0.1:1/"
    ended = drive(driver, url, scratch / "unreachable", "run 5\n", os.environ)
    if ended.returncode != 0 or ended.stderr != f"tarvok-drive: Cannot connect to {url}: refused\n":
        fail(f"An unreachable server was said as:\n{ended.stderr}")


def check_refusal(name, command, expected, environment=None):
    ended = subprocess.run(command, capture_output=True, text=True, input="", env=environment,
                           timeout=PATIENCE_SECONDS)
    if ended.returncode != BAD_DATA_DIR_STATUS or ended.stderr != expected or ended.stdout:
        fail(f"{' '.join(map(str, command))} ended with status {ended.returncode}, saying:\n"
             f"{ended.stdout}{ended.stderr}")


def check_unusable_data_folders(tarvok, server, driver, scratch):
    """Each program names the folder and why, in one line, and stops with status 2 before it starts: the folder given,
    or the game's own in the XDG data folder."""
    a_file = scratch / "a-file"
    a_file.write_text("")
    locked = scratch / "locked"
    locked.mkdir()
    locked.chmod(0o500)
    is_root = os.geteuid() == 0
    cases = [(a_file, "not a folder"), (a_file / "below", f"{a_file}: not a folder"),
             (Path("/proc/nowhere"), "cannot create it: no such file or directory" if is_root else
              "/proc: permission denied")]
    if not is_root:  # The owner of every file can write anywhere.
        cases.append((locked, "permission denied"))
    programs = {"tarvok": [tarvok], "tarvok-server": [server, "--listen", "127.0.0.1:0"], "tarvok-drive": [driver, "-"]}
    for name, command in programs.items():
        for folder, reason in cases:
            check_refusal(name, command + ["--data-dir", folder], f"{name}: cannot save in {folder}: {reason}\n")
    if any(locked.iterdir()):
        fail("Something was written in the folder that can't be written")

    holds_a_file = scratch / "holds-a-file"
    holds_a_file.mkdir()
    (holds_a_file / "tarvok").write_text("")
    for xdg, reason in [(a_file, f"{a_file}: not a folder"), (holds_a_file, "not a folder")]:
        check_refusal("tarvok", [tarvok], f"tarvok: cannot save in {xdg / 'tarvok'}: {reason}\n",
                      {**os.environ, "XDG_DATA_HOME": str(xdg)})


def refuse_second_server(server, data):
    second = subprocess.run([server, "--listen", "127.0.0.1:0", "--data-dir", data], capture_output=True, text=True,
                            timeout=PATIENCE_SECONDS)
    expected = (f"tarvok-server: another Tarvok server or game is already using {data}; stop it, or give "
                "another --data-dir\n")
    if second.returncode != 1 or second.stderr != expected or second.stdout:
        fail(f"A second server ended with status {second.returncode}, saying:\n{second.stdout}{second.stderr}")


def check_second_server(server, scratch):
    """A second server on the same folder is refused before it touches anything there: the first one's log stays, and
    a folder claimed by another process stays empty."""
    data = scratch / "shared"
    first = subprocess.Popen([server, "--listen", "127.0.0.1:0", "--data-dir", data], stdout=subprocess.PIPE,
                             text=True)
    try:
        if "Listening on" not in first.stdout.readline():
            fail("The first server did not start")
        log = data / "tarvok-server.log"
        before = (sorted(os.listdir(data)), log.stat().st_ino)
        for _ in range(5):
            refuse_second_server(server, data)
        after = (sorted(os.listdir(data)), log.stat().st_ino)
        if after != before:
            fail(f"Refused servers changed the running one's folder from {before} to {after}")
    finally:
        first.terminate()
        first.wait(PATIENCE_SECONDS)

    claimed = scratch / "claimed"
    claimed.mkdir()
    # The claim that a program takes, held here by this process.
    claim = os.open(claimed, os.O_RDONLY | os.O_DIRECTORY)
    try:
        fcntl.flock(claim, fcntl.LOCK_EX | fcntl.LOCK_NB)
        refuse_second_server(server, claimed)
    finally:
        os.close(claim)
    if any(claimed.iterdir()):
        fail(f"A refused server wrote in the folder: {sorted(os.listdir(claimed))}")


def main(tarvok, server, driver):
    # A sanitizer build's leak check would otherwise list the suppressions it used at the exit.
    os.environ["LSAN_OPTIONS"] = ":".join(filter(None, ["print_suppressions=0", os.environ.get("LSAN_OPTIONS")]))
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        check_unusable_data_folders(tarvok, server, driver, scratch)
        check_second_server(server, scratch)
        check_secure_login(server, driver, scratch)
        check_unreachable_server(driver, scratch)
        check_quiet_start(tarvok, scratch)
        check_server_log(server, scratch)


def check_server_log(server, scratch):
    """Three clients cut off for unreadable frames are each named in the server's log. A log at its cap that can't
    move along, with a folder in the way, is named once on the terminal, and the next lines are still written."""
    import base64
    import socket

    unreadable_frames = 10  # After so many in a row, the server cuts the client off.
    data = scratch / "crowded"
    data.mkdir()
    for age in (1, 2, 3):
        (data / f"tarvok-server.{age}.log").write_text(f"an older run's log {age}\n")
    (data / "tarvok-server.4.log").mkdir()
    older = "2026-06-15 12:00:00 warning: an older line\n"
    full_log = older * ((1 << 20) // len(older))
    (data / "tarvok-server.log").write_text(full_log)
    host = subprocess.Popen([server, "--listen", "127.0.0.1:0", "--data-dir", data], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)
    clients = []
    try:
        match = re.search(r"ws://127\.0\.0\.1:(\d+)/", host.stdout.readline())
        if not match:
            fail("The server did not start")
        port = int(match[1])
        for source in ("127.0.0.2", "127.0.0.3", "127.0.0.4"):
            with socket.create_connection(("127.0.0.1", port), PATIENCE_SECONDS, (source, 0)) as client:
                key = base64.b64encode(os.urandom(16)).decode()
                client.sendall((f"GET / HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nUpgrade: websocket\r\n"
                                f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n"
                                "\r\n").encode())
                reply = b""
                while b"\r\n\r\n" not in reply:
                    chunk = client.recv(4096)
                    if not chunk:
                        fail(f"The server did not answer {source}'s upgrade:\n{reply}")
                    reply += chunk
                if not reply.startswith(b"HTTP/1.1 101 "):
                    fail(f"The server refused {source}'s upgrade:\n{reply}")
                mask = os.urandom(4)
                payload = bytes(byte ^ mask[at % 4] for at, byte in enumerate(b"not a frame"))
                client.sendall((bytes([0x82, 0x80 | len(payload)]) + mask + payload) * unreadable_frames)
                clients.append(f"{source}:{client.getsockname()[1]}")
                while client.recv(4096):  # Until the server cuts it off.
                    pass
    finally:
        host.terminate()
        host.wait(PATIENCE_SECONDS)
    terminal = host.stderr.read()
    expected = (f"error: Cannot move or replace the log file {data / 'tarvok-server.4.log'}: is a directory; the "
                "oldest lines are dropped instead\n")
    if terminal != expected or host.returncode != 0:
        fail(f"The server ended with status {host.returncode}, saying:\n{terminal}")
    # Each older file moved along once, and the one below the folder was dropped in its stead.
    moved = [file.read_text() if file.is_file() else "missing"
             for file in (data / f"tarvok-server.{age}.log" for age in (1, 2, 3))]
    if moved != [full_log, "an older run's log 1\n", "an older run's log 2\n"]:
        fail(f"The older logs did not each move along once: {[text[:60] for text in moved]}")
    log = (data / "tarvok-server.log").read_text()
    for client in clients:
        if f"warning: [Server]Closed the connection of {client} after {unreadable_frames} frames" not in log:
            fail(f"The server's log does not name {client}:\n{log}")


if __name__ == "__main__":
    main(*sys.argv[1:])
