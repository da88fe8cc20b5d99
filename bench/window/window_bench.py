#!/usr/bin/env python3
"""Real-window timings of the editor under Xvfb with openbox, driven with xdotool as a person
drives it: Open through the real file dialog, then keys typed on the document.

Open is timed from the Return in the dialog to an idle window: the process's CPU time has not
moved for half a second; the time reported is the last moment it moved. A key is timed the same
way, from the key to the last CPU movement it caused (the clock ticks at 10 ms, so single keys
are read to +-10 ms; medians of several keys are reported). Peak memory is VmHWM of the process;
sizes and memory are in MiB (2^20 bytes) alike.

usage: bench/window/window_bench.py build/src/html-editor FILE [--keys N] [--runs N]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def peak_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def wait_idle(pid, since, quiet=0.5, timeout=120.0):
    """Seconds from `since` to the last CPU movement before `quiet` seconds without one."""
    last_cpu = cpu_seconds(pid)
    last_move = since
    while True:
        time.sleep(0.005)
        now = time.monotonic()
        cpu = cpu_seconds(pid)
        if cpu != last_cpu:
            last_cpu, last_move = cpu, now
        elif now - last_move >= quiet:
            return last_move - since
        if now - since > timeout:
            raise RuntimeError("the window did not become idle")


def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def wait_window(pattern, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        ids = xdo("search", "--onlyvisible", "--name", pattern).split()
        if ids:
            return ids[-1]
        time.sleep(0.05)
    raise RuntimeError(f"no window like {pattern!r}")


def key(*keys):
    xdo("key", "--clearmodifiers", *keys)


def start_display():
    if os.environ.get("DISPLAY"):
        return []
    display = f":{150 + os.getpid() % 50}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = display
    for _ in range(50):
        if subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0:
            break
        time.sleep(0.1)
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    return [wm, xvfb]


MARKER = "@MIDDLE@"


def one_run(program, path, keys, has_marker):
    app = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        time.sleep(0.3)
        splash = None
        for _ in range(200):
            ids = xdo("search", "--onlyvisible", "--pid", str(app.pid)).split()
            if ids:
                splash = ids[-1]
                break
            time.sleep(0.05)
        xdo("windowfocus", "--sync", splash)
        key("a")
        editor = wait_window("^Quorvel Lumetta HTML Editor 3.0-Untitled$")
        xdo("windowfocus", "--sync", editor)
        wait_idle(app.pid, time.monotonic())
        before_mb = peak_mb(app.pid)
        key("ctrl+o")
        dialog = wait_window("^Open")
        xdo("windowfocus", "--sync", dialog)
        key("ctrl+a")
        xdo("type", "--delay", "0", path)
        time.sleep(0.3)
        wait_idle(app.pid, time.monotonic(), quiet=0.3)
        start = time.monotonic()
        key("Return")
        opened = wait_idle(app.pid, start)
        result = {"open": opened, "peak": peak_mb(app.pid), "before": before_mb}
        xdo("windowfocus", "--sync", editor)
        for name, first, press in (("key at end", "ctrl+End", "x"),
                                   ("key in middle", None, "x"),
                                   ("End", "ctrl+Home", "End"),
                                   ("Home", "ctrl+End", "Home")):
            if name == "key in middle":
                if not has_marker:
                    continue
                # Find selects the marker in the middle and hands the focus to the document.
                key("ctrl+f")
                find = wait_window("^Find$")
                xdo("windowfocus", "--sync", find)
                xdo("type", "--delay", "0", MARKER)
                key("Return")
                wait_idle(app.pid, time.monotonic(), quiet=0.3)
                xdo("windowfocus", "--sync", editor)
                key("Right")
                wait_idle(app.pid, time.monotonic(), quiet=0.3)
            elif first:
                key(first)
                wait_idle(app.pid, time.monotonic(), quiet=0.3)
            times = []
            for _ in range(keys):
                t0 = time.monotonic()
                key(press)
                times.append(wait_idle(app.pid, t0, quiet=0.3))
                if press in ("End", "Home"):
                    key("Home" if press == "End" else "End")
                    wait_idle(app.pid, time.monotonic(), quiet=0.3)
            result[name] = statistics.median(times)
            if name == "key at end":
                result["first key at end"] = times[0]
        result["peak after keys"] = peak_mb(app.pid)
        return result
    finally:
        app.kill()
        app.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("file")
    parser.add_argument("--keys", type=int, default=5)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    helpers = start_display()
    try:
        # MiB, as the memory figures from /proc are
        size_mb = os.path.getsize(args.file) / (1 << 20)
        with open(args.file, "rb") as f:
            has_marker = MARKER.encode() in f.read(64 << 20)
        runs = [one_run(os.path.abspath(args.program), os.path.abspath(args.file), args.keys,
                        has_marker) for _ in range(args.runs)]
        med = lambda k: statistics.median(r[k] for r in runs)
        print(f"{os.path.basename(args.file)} ({size_mb:.1f} MB), median of {args.runs} runs:")
        print(f"  Open, Return to idle      {med('open') * 1000:8.0f} ms")
        print(f"  peak memory after Open    {med('peak'):8.1f} MB ({med('peak') / size_mb:.2f} x the file;"
              f" {med('before'):.1f} MB before)")
        for k in ("first key at end", "key at end", "key in middle", "End", "Home"):
            if k not in runs[0]:
                continue
            print(f"  {k:<25} {med(k) * 1000:8.0f} ms")
        print(f"  peak memory after keys    {med('peak after keys'):8.1f} MB")
    finally:
        for p in helpers:
            p.kill()


if __name__ == "__main__":
    sys.exit(main())
