#!/usr/bin/env python3
"""CPU time and wake-ups of whole processes over one window of time.

    sample_cpu.py SECONDS PID[,PID...]...

Prints one line per group of processes given together (a program and its helper processes,
such as Marqel's free-space helper): "cpu_seconds wakeups", their children alive at the start
of the window included. CPU time is each
process's own CPU clock (clock_getcpuclockid), the scheduler's nanosecond account of every
thread, those that have ended included. Wake-ups are the voluntary context switches of every
thread (each one a sleep that something had to end), read from /proc/PID/task/*/status every
50 ms: a thread that starts and ends between two readings is missed in this count, though not in
the CPU time.
"""
import os
import sys
import time


def process_cpu_clock(pid):
    # The kernel's encoding of a process CPU-time clock: MAKE_PROCESS_CPUCLOCK(pid, CPUCLOCK_SCHED).
    return ((~pid) << 3) | 2


def with_children(pid):
    family = [pid]
    for member in family:
        try:
            for tid in os.listdir(f"/proc/{member}/task"):
                with open(f"/proc/{member}/task/{tid}/children") as children:
                    family.extend(int(child) for child in children.read().split())
        except (FileNotFoundError, ProcessLookupError):
            pass
    return family


def cpu_seconds(family):
    total = 0.0
    for member in family:
        try:
            total += time.clock_gettime(process_cpu_clock(member))
        except OSError:
            pass  # ended: what it used is lost with it
    return total


def voluntary_switches(family):
    counts = {}
    for pid in family:
        try:
            tids = os.listdir(f"/proc/{pid}/task")
        except FileNotFoundError:
            continue
        for tid in tids:
            try:
                with open(f"/proc/{pid}/task/{tid}/status") as status:
                    for line in status:
                        if line.startswith("voluntary_ctxt_switches:"):
                            counts[tid] = int(line.split()[1])
                            break
            except (FileNotFoundError, ProcessLookupError):
                pass
    return counts


def main():
    seconds = float(sys.argv[1])
    groups = [[int(p) for p in group.split(",") if p] for group in sys.argv[2:]]
    pids = [group[0] for group in groups]
    families = {group[0]: [m for member in group for m in with_children(member)] for group in groups}
    first = {pid: voluntary_switches(families[pid]) for pid in pids}
    last = {pid: dict(first[pid]) for pid in pids}
    cpu0 = {pid: cpu_seconds(families[pid]) for pid in pids}
    deadline = time.monotonic() + seconds
    while True:
        now = time.monotonic()
        if now >= deadline:
            break
        time.sleep(min(0.05, deadline - now))
        for pid in pids:
            for tid, count in voluntary_switches(families[pid]).items():
                last[pid][tid] = max(count, last[pid].get(tid, 0))
    cpu1 = {pid: cpu_seconds(families[pid]) for pid in pids}
    for pid in pids:
        wakeups = sum(count - first[pid].get(tid, 0) for tid, count in last[pid].items())
        print(f"{cpu1[pid] - cpu0[pid]:.6f} {wakeups}")


if __name__ == "__main__":
    main()
