#!/usr/bin/env bash
# Headless process start to the MainMenu game state: the whole boot (first scene, "Loading" with
# its ad start-up and waits, "MainMenu" with the profile load), timed from outside the process.
# Runs 11 times on a fresh data directory each (first launch) and 11 times on a kept one (a
# returning player); writes OUT_DIR/boot_bench.json with the medians.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/bench}
bin=$root/build/prankhouse
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # prints the seconds one run took
  local data=$1 start end
  start=$(date +%s%N)
  "$bin" --headless --data-dir "$data" --until-state MainMenu --frames 100000 >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( end - start ))
}

fresh=() kept=()
for i in $(seq 1 11); do fresh+=("$(run "$work/fresh$i")"); done
for i in $(seq 1 11); do kept+=("$(run "$work/kept")"); done
python3 - "$out/boot_bench.json" "${fresh[*]}" "${kept[*]}" <<'PY'
import json, statistics, sys
path = sys.argv[1]
fresh = [int(x) / 1e6 for x in sys.argv[2].split()]
kept = [int(x) / 1e6 for x in sys.argv[3].split()]
result = {"first_launch_ms_median": statistics.median(fresh), "returning_ms_median": statistics.median(kept),
          "first_launch_ms": fresh, "returning_ms": kept, "budget_ms": 150}
json.dump(result, open(path, "w"), indent=2)
print(f"Boot to MainMenu (headless): first launch median {result['first_launch_ms_median']:.0f} ms, "
      f"returning median {result['returning_ms_median']:.0f} ms (budget 150 ms)")
PY
