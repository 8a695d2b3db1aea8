#!/usr/bin/env python3
"""kestovar-map REPORT --watch --closest on a report that slow writers write: every table it prints
must be a whole report's.

  check_watch.py FOLDER [--soak] [--wine] PROGRAM...

Two slow writers (half a report cut inside a row, a pause longer than the settle time, the rest;
half cut at a line end, a pause shorter than the settle time, the rest), a writer that holds the
file open across a long pause, a truncation to 0 bytes, and the end on SIGINT and SIGTERM with
status 0. With --soak, a writer that replaces one report by the other 100 times, each time in
random chunks with random pauses shorter than the settle time, then leaves it whole for longer than
the settle time: every table printed must be the whole old or new report's, and at least 90 printed.
With --wine, PROGRAM runs under Wine, which cannot see a Linux writer's hold and whose signals are
not the console's: those two checks are left out.
"""
import os
import random
import re
import signal
import subprocess
import sys
import threading
import time

SETTLE = 0.3
READ_AT = re.compile(r"^Read at \d\d:\d\d:\d\d: watch\.txt$")
NOTICE = re.compile(r"^Not current: watch\.txt (.*) (Shown: the map read at \d\d:\d\d:\d\d|Nothing shown: .*)$")

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)


def report_pair(source):
    with open(source, "rb") as f:
        old = f.read()
    # The same report with ALPHA-1's closest approach nearer: another table, as long.
    new = old.replace(b"   240.00   25.1    193.00", b"   230.00   25.1    183.00")
    assert new != old
    return old, new


def table_of(program, folder, content):
    path = os.path.join(folder, "whole.txt")
    with open(path, "wb") as f:
        f.write(content)
    run = subprocess.run(program + ["whole.txt", "--closest"], cwd=folder, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
    os.remove(path)
    return run.stdout.decode("utf-8").replace("\r\n", "\n")


class Watch:
    """kestovar-map following watch.txt in folder, its lines gathered as they come."""

    def __init__(self, program, folder, settle=SETTLE):
        self.lines = []
        self.lock = threading.Lock()
        self.process = subprocess.Popen(program + ["watch.txt", "--watch", "--closest", "--settle", str(settle)],
                                        cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            with self.lock:
                self.lines.append(line.decode("utf-8").rstrip("\r\n"))

    def snapshot(self):
        with self.lock:
            return list(self.lines)

    def tables(self):
        """The tables printed, each as the text --closest prints, and the notices."""
        tables, notices, current = [], [], None
        for line in self.snapshot():
            if READ_AT.match(line):
                current = []
                tables.append(current)
            elif line.startswith("Not current:"):
                notices.append(line)
                current = None
            elif current is not None:
                current.append(line)
            else:
                failures.append("a line outside any table: " + repr(line))
        return ["".join(l + "\n" for l in t) for t in tables], notices

    def wait_for_tables(self, count, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            tables, _ = self.tables()
            # A table is whole once the next line has come or its rows stopped coming.
            if len(tables) >= count:
                time.sleep(0.2)
                return
            time.sleep(0.05)

    def end(self, how):
        self.process.send_signal(how)
        try:
            return self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return None

    def kill(self):
        self.process.kill()
        self.process.wait()


def write(path, content, mode="wb"):
    with open(path, mode) as f:
        f.write(content)


def slow_writers(program, folder, old, new, wine):
    path = os.path.join(folder, "watch.txt")
    old_table, new_table = table_of(program, folder, old), table_of(program, folder, new)
    check(old_table != new_table and "\nClosest:" in old_table, "the two reports give two tables")
    row = new.index(b"1748.00")
    line_end = new.index(b"\r\n", len(new) // 2) + 2
    cases = [
        ("half cut inside a row, a pause longer than the settle time, the rest", new[:row + 3], new[row + 3:], 2 * SETTLE),
        ("half cut at a line end, a pause shorter than the settle time, the rest", new[:line_end], new[line_end:],
         SETTLE / 2),
    ]
    for what, first, rest, pause in cases:
        write(path, old)
        watch = Watch(program, folder)
        watch.wait_for_tables(1, 10 * SETTLE + 10)
        write(path, first)
        time.sleep(pause)
        write(path, rest, "ab")
        watch.wait_for_tables(2, 10 * SETTLE + 10)
        time.sleep(4 * SETTLE)
        tables, notices = watch.tables()
        check(tables == [old_table, new_table], what + ": printed " + repr(tables))
        check(any(n.startswith("Not current: watch.txt is being written. Shown: the map read at ") for n in notices),
              what + ": the notice while it was written: " + repr(notices))
        watch.kill()

    # Truncated to 0 bytes: the last table stays, and the notice says why.
    write(path, old)
    watch = Watch(program, folder)
    watch.wait_for_tables(1, 10 * SETTLE + 10)
    write(path, b"")
    time.sleep(5 * SETTLE)
    tables, notices = watch.tables()
    check(tables == [old_table], "truncated: printed " + repr(tables))
    check(notices and notices[-1].startswith("Not current: watch.txt holds no wellpath. Shown: the map read at "),
          "truncated: the notices " + repr(notices))
    write(path, new)
    watch.wait_for_tables(2, 10 * SETTLE + 10)
    check(watch.tables()[0] == [old_table, new_table], "written again after the truncation: " + repr(watch.tables()[0]))

    if wine:
        watch.kill()
        return
    # A writer that holds the file open, paused at a line end far longer than three settle times.
    with open(path, "wb") as held:
        held.write(new[:line_end])
        held.flush()
        time.sleep(5 * SETTLE)
        tables, notices = watch.tables()
        check(tables == [old_table, new_table], "held open: printed " + repr(tables))
        check(notices and re.match(r"^Not current: watch\.txt is being written \(open in another program since "
                                   r"\d\d:\d\d:\d\d\)\. Shown: the map read at \d\d:\d\d:\d\d$", notices[-1]),
              "held open: the notices " + repr(notices))
        held.write(new[line_end:])
    watch.wait_for_tables(3, 10 * SETTLE + 10)
    check(watch.tables()[0] == [old_table, new_table, new_table], "let go: " + repr(watch.tables()[0]))
    check(watch.end(signal.SIGTERM) == 0, "SIGTERM ends the watch with status 0")
    watch = Watch(program, folder)
    watch.wait_for_tables(1, 10 * SETTLE + 10)
    check(watch.end(signal.SIGINT) == 0, "Ctrl+C ends the watch with status 0")


def soak(program, folder, old, new):
    path = os.path.join(folder, "watch.txt")
    tables_of = {table_of(program, folder, old): "old", table_of(program, folder, new): "new"}
    write(path, old)
    watch = Watch(program, folder)
    watch.wait_for_tables(1, 10 * SETTLE + 10)
    chance = random.Random(35)
    start = time.monotonic()
    reports = [new, old]
    for turn in range(100):
        content = reports[turn % 2]
        cuts = sorted(chance.sample(range(1, len(content)), chance.randint(1, 4)))
        pieces = [content[a:b] for a, b in zip([0] + cuts, cuts + [len(content)])]
        for i, piece in enumerate(pieces):
            if i:
                time.sleep(chance.uniform(0, 0.4 * SETTLE))
            write(path, piece, "ab" if i else "wb")
        time.sleep(SETTLE * 1.9)
    watch.wait_for_tables(101, 2)
    took = time.monotonic() - start
    tables, notices = watch.tables()
    wrong = [t for t in tables if t not in tables_of]
    check(not wrong, "soak: %d tables not a whole report's, the first: %r" % (len(wrong), wrong[:1]))
    check(len(tables) >= 90, "soak: only %d tables printed" % len(tables))
    print("soak: %d replacements in %.1f s, %d tables printed, %d notices" % (100, took, len(tables), len(notices)))
    watch.kill()


def main():
    args = sys.argv[1:]
    folder = args.pop(0)
    run_soak = "--soak" in args
    wine = "--wine" in args
    program = [a for a in args if a not in ("--soak", "--wine")]
    if wine:
        program = ["wine"] + program
    old, new = report_pair(os.path.join(os.path.dirname(__file__), "..", "..", "..", "examples", "np04-tc-report.txt"))
    os.makedirs(folder, exist_ok=True)
    if run_soak:
        soak(program, folder, old, new)
    else:
        slow_writers(program, folder, old, new, wine)
    if failures:
        sys.exit("%d checks failed" % len(failures))
    print("all checks passed")


main()
