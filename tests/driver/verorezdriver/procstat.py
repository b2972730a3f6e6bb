# SPDX-License-Identifier: GPL-3.0-or-later
"""Figures of a running process from /proc: memory and CPU time."""

import os


def parse_stat_cpu_ticks(stat_text):
    """User plus system clock ticks from the text of /proc/PID/stat. The command name is in
    parentheses and may itself hold spaces and parentheses, so the fields are counted from
    the last ')'."""
    fields = stat_text[stat_text.rindex(")") + 2:].split()
    # fields[0] is field 3 (state); utime and stime are fields 14 and 15.
    return int(fields[11]) + int(fields[12])


def parse_status_kb(status_text, field):
    """A 'kB' figure such as VmHWM or VmRSS from the text of /proc/PID/status, or None."""
    for line in status_text.splitlines():
        name, _, value = line.partition(":")
        if name == field:
            return int(value.split()[0])
    return None


def cpu_ms(pid):
    """User plus system CPU time of the whole process, ended threads included, in ms."""
    with open(f"/proc/{pid}/stat") as f:
        ticks = parse_stat_cpu_ticks(f.read())
    return ticks * 1000.0 / os.sysconf("SC_CLK_TCK")


def run_ms(pid):
    """CPU time of the living threads in ms, to the nanosecond (scheduler statistics): finer
    than cpu_ms for short spans such as a start-up."""
    total = 0
    task = f"/proc/{pid}/task"
    for tid in os.listdir(task):
        try:
            with open(f"{task}/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
        except (OSError, IndexError, ValueError):
            pass  # a thread that ended meanwhile
    return total / 1e6


def status_kb(pid, field):
    """e.g. status_kb(pid, 'VmHWM') for the peak resident set, in KiB."""
    with open(f"/proc/{pid}/status") as f:
        return parse_status_kb(f.read(), field)
