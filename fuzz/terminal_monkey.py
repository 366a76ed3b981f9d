#!/usr/bin/python3
"""Random bytes into the program in a terminal, for as long as asked.

    fuzz/terminal_monkey.py ZYL_BINARY SAMPLES_DIR [--seconds N] [--seed S] [--out DIR]

Runs `zyl --terminal` on a pseudo-terminal over a copy of the samples and
types random bytes at it: any byte, pieces of escape sequences, whole ones,
pastes, keys. A run ends when the program ends or after a while, when it is
sent SIGHUP or SIGTERM; then the next run starts on the same folder. Holds,
run after run:

  - the program ends only by its keys (status 0) or by the signal it was
    sent (128 + the signal), never by itself otherwise (a hang-up, a crash);
  - every datafile in the folder reads back as a datafile (or, where the
    keys exported data under a datafile's name, as whole CSV), and no
    temporary of a save is left.

The DOS shell is /bin/true and drive C: is the folder, so that nothing the
keys do reaches outside it. The bytes of a failing run are kept in the out
folder (FAILED-N.bytes); the summary goes to standard output, and the exit
status is 1 when anything failed.
"""

import argparse
import fcntl
import os
import pty
import random
import select
import shutil
import signal
import struct
import subprocess
import sys
import termios
import time

TERMS = ["xterm-256color", "tmux-256color", "screen", "vt100", "linux"]

# Whole sequences and pieces of them, as terminals and their users send them.
SEQUENCES = [
    b"\x1b[A", b"\x1b[B", b"\x1b[C", b"\x1b[D", b"\x1bOA", b"\x1bOH", b"\x1b[1~", b"\x1b[4~",
    b"\x1b[11~", b"\x1b[21~", b"\x1b[[A", b"\x1b[1;5C", b"\x1b[200~", b"\x1b[201~", b"\x1b[?62;4c",
    b"\x1b[6;16;8t", b"\x1b]11;rgb:0/0/0\x07", b"\x1b]0;x\x1b\\", b"\x1b[", b"\x1bO", b"\x1b]",
    b"\x1b", b"\r", b"\x7f", b"\t", b"\x0c", b"\x03", b"\xc3\xa9", b"\xe2\x95\x90", b"\xc3", b"\x80",
    b"\xe9", b"\xb2", b"\x1b1", b"\x1bs",
]
# Keys that walk the menus (digits, letters, Enter, Escape), so that runs
# get somewhere: datafiles edited and saved, plots drawn.
KEYS = b"0123456789YNyn.-+ ABCDEFabcdef\r\r\r\x1b"
# Steps a user takes (past the title, a datafile opened in the editor, a
# value typed, F10 to save, the quit question answered), so that runs get to
# the saves as often as to the corners.
SCENES = [b"x", b"11FIVE\r", b"11RAW\r", b"12.5\r", b"\x1b[21~", b"\x1bOP", b"\x1b", b"Y\r", b"3FIVE\r"]
# Control keys that would stop the monkey itself: Ctrl+Z suspends the
# program, which is the shell's business, not a fault.
HELD_BACK = {0x1a}


def random_bytes(rng, guided):
    if rng.random() < guided:
        return rng.choice(SCENES)
    kind = rng.random()
    if kind < 0.25:
        data = bytes(rng.randrange(256) for _ in range(rng.randint(1, 16)))
    elif kind < 0.55:
        data = rng.choice(SEQUENCES)
    elif kind < 0.6:
        data = b"\x1b[200~" + bytes(rng.randrange(256) for _ in range(rng.randint(0, 64))) + b"\x1b[201~"
    else:
        data = bytes(rng.choice(KEYS) for _ in range(rng.randint(1, 8)))
    return bytes(b for b in data if b not in HELD_BACK)


def csv_export(zyl, folder, path):
    """Whether a file is a whole CSV export, which the keys may name NAME.ZYL."""
    copy = os.path.join(folder, "..", "export.csv")
    shutil.copy(path, copy)
    stats = subprocess.run([zyl, "stats", copy], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    return stats.returncode == 0


def datafile_problems(zyl, folder):
    problems = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if ".zyl-new." in name.lower() or name.startswith(".zyl-"):
            problems.append("a temporary is left: " + name)
        if not name.upper().endswith(".ZYL") or not os.path.isfile(path):
            continue
        stem = name[:-4]
        listing = subprocess.run([zyl, "listing", stem, "--out", os.path.join(folder, "..", "listing.txt"),
                                  "--overwrite"], cwd=folder,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        if listing.returncode != 0 and not csv_export(zyl, folder, path):
            problems.append("%s does not read back (%d): %s" % (name, listing.returncode,
                                                               listing.stderr.decode(errors="replace").strip()))
    return problems


def contents(folder):
    found = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                found[name] = f.read()
    return found


def one_run(zyl, folder, rng, longest, log):
    term = rng.choice(TERMS)
    pid, master = pty.fork()
    if pid == 0:
        os.chdir(folder)
        env = {"PATH": "/usr/bin:/bin", "HOME": folder, "TERM": term, "SHELL": "/bin/true",
               "LANG": rng.choice(["C.UTF-8", "C.UTF-8", "C"])}
        os.execve(zyl, [zyl, "--terminal", "--drive", "C=" + folder], env)
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", rng.choice([25, 30, 35, 60]),
                                                       rng.choice([80, 100, 200]), 0, 0))
    # Typing starts once the program has the terminal: what is typed before,
    # Ctrl+C among it, is the terminal's own business.
    select.select([master], [], [], 5)
    # Some runs mostly walk the steps of a user, some mostly type noise.
    guided = rng.choice([0.0, 0.3, 0.6, 0.9])
    signalled = None
    end = time.monotonic() + rng.uniform(1, longest)
    status = None
    while status is None:
        ready, _, _ = select.select([master], [], [], rng.uniform(0, 0.02))
        if ready:
            try:
                os.read(master, 65536)
            except OSError:
                pass
        if signalled is None and time.monotonic() >= end:
            signalled = rng.choice([signal.SIGHUP, signal.SIGTERM])
            log.append(b"<signal %d>" % signalled)
            os.kill(pid, signalled)
        elif signalled is None:
            data = random_bytes(rng, guided)
            log.append(data)
            try:
                os.write(master, data)
            except OSError:
                pass
        done, raw = os.waitpid(pid, os.WNOHANG)
        if done:
            status = os.waitstatus_to_exitcode(raw)
        elif signalled is not None and time.monotonic() > end + 30:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            status = "hung after signal %d" % signalled
    os.close(master)
    if isinstance(status, str):
        return status, None
    if status == 0:
        return None, "keys"
    if signalled is not None and status == 128 + signalled:
        return None, "signal"
    return "ended with %s (%s, signal sent: %s)" % (status, term, signalled), None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zyl")
    parser.add_argument("samples")
    parser.add_argument("--seconds", type=float, default=600)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--out", default="terminal-monkey")
    parser.add_argument("--longest-run", type=float, default=20)
    args = parser.parse_args()
    zyl = os.path.abspath(args.zyl)
    out = os.path.abspath(args.out)
    folder = os.path.join(out, "folder")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(folder)
    for name in os.listdir(args.samples):
        if name.upper().endswith(".ZYL"):
            shutil.copy(os.path.join(args.samples, name), folder)
    rng = random.Random(args.seed)
    print("seed", args.seed, flush=True)
    runs = failures = 0
    ends = {"keys": 0, "signal": 0}
    changed = 0
    started = time.monotonic()
    while time.monotonic() - started < args.seconds:
        log = []
        before = contents(folder)
        problem, how = one_run(zyl, folder, rng, args.longest_run, log)
        if how:
            ends[how] += 1
        changed += sum(1 for name, data in contents(folder).items() if before.get(name) != data)
        problems = ([problem] if problem else []) + datafile_problems(zyl, folder)
        runs += 1
        if problems:
            failures += 1
            with open(os.path.join(out, "FAILED-%d.bytes" % runs), "wb") as kept:
                kept.write(b"".join(log))
            print("run %d: %s" % (runs, "; ".join(problems)), flush=True)
    print("%d runs in %.0f s, %d failed; %d ended by keys, %d by the signal sent; %d files written, "
          "%d datafiles in the folder" %
          (runs, time.monotonic() - started, failures, ends["keys"], ends["signal"], changed,
           sum(1 for n in os.listdir(folder) if n.upper().endswith(".ZYL"))), flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
