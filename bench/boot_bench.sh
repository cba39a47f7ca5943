#!/usr/bin/env bash
# Headless process start to the MainMenu game state: the whole boot (first scene, "Loading" with
# its ad start-up and waits, "MainMenu" with the profile load), timed from outside the process,
# with the peak resident memory of each run. Runs 11 times on a fresh data directory each (first
# launch) and 11 times on a kept one (a returning player); writes OUT_DIR/boot_bench.json with the
# medians.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/bench}
bin=$root/build/prankhouse
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$bin" "$work" "$out/boot_bench.json" <<'PY'
import json, os, statistics, subprocess, sys, time
binary, work, path = sys.argv[1:4]

def run(data):
    """Seconds from the start of the process to its exit at the main menu, and its peak RSS in KB."""
    start = time.perf_counter()
    child = subprocess.Popen([binary, "--headless", "--data-dir", data, "--until-state", "MainMenu",
                              "--frames", "100000"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"boot_bench: the game exited with {os.waitstatus_to_exitcode(status)}")
    return elapsed * 1000, usage.ru_maxrss

fresh = [run(os.path.join(work, f"fresh{i}")) for i in range(11)]
kept = [run(os.path.join(work, "kept")) for _ in range(11)]
median = lambda runs, i: statistics.median(r[i] for r in runs)
result = {"first_launch_ms_median": median(fresh, 0), "returning_ms_median": median(kept, 0),
          "first_launch_rss_mb_median": median(fresh, 1) / 1024, "returning_rss_mb_median": median(kept, 1) / 1024,
          "first_launch_ms": [r[0] for r in fresh], "returning_ms": [r[0] for r in kept],
          "budget_ms": 15, "budget_rss_mb": 24}
json.dump(result, open(path, "w"), indent=2)
print(f"Boot to MainMenu (headless): first launch median {result['first_launch_ms_median']:.1f} ms, "
      f"{result['first_launch_rss_mb_median']:.1f} MB peak; returning median {result['returning_ms_median']:.1f} ms, "
      f"{result['returning_rss_mb_median']:.1f} MB peak (budget 15 ms, 24 MB)")
PY
