#!/usr/bin/env bash
# Frame time of level 1 played along a fixed tour (bench/level_tour.script: gate, hall, kitchen,
# stairs, lab) in the desktop game at 1280x720 and full resolution, on two cores of the CPU
# renderer. Writes OUT_DIR/level_tour.json (the median run of three) and prints its median and
# 95th percentile frame times and the process's peak resident memory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/bench}
bin=${PRANKHOUSE:-$root/build/prankhouse}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cores=0,1
[ "$(nproc)" -lt 2 ] && cores=0
for run in 1 2 3; do
  rm -rf "$data/profile$run"
  mkdir -p "$data/profile$run"
  /usr/bin/time -f "%M" -o "$data/rss$run" taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x720x24" "$bin" \
    --windowed 1280x720 --render-scale 1 --frame-time 0.016667 --level 1 --seed 17 --script "$root/bench/level_tour.script" \
    --data-dir "$data/profile$run" --report "$data/run$run.json" >"$data/log$run" 2>&1 || {
      echo "tour run $run failed:"; grep -v ALSA "$data/log$run" | tail -5; exit 1; }
done
python3 - "$out/level_tour.json" "$data" <<'PY'
import json, sys
path, data = sys.argv[1], sys.argv[2]
runs = []
for i in (1, 2, 3):
    r = json.load(open(f"{data}/run{i}.json"))
    # xvfb-run's own peak is small; the game is the largest process under it.
    r["peak_rss_mb"] = int(open(f"{data}/rss{i}").read().split()[-1]) / 1024
    runs.append(r)
report = sorted(runs, key=lambda r: r["frame_ms_median"])[1]
report["runs_frame_ms_median"] = [r["frame_ms_median"] for r in runs]
report["runs_frame_ms_p95"] = [r["frame_ms_p95"] for r in runs]
json.dump(report, open(path, "w"), indent=2)
print(f"LevelTour frame_ms_median {report['frame_ms_median']:.1f} (runs "
      + ", ".join(f"{m:.1f}" for m in report["runs_frame_ms_median"]) + f")  p95 {report['frame_ms_p95']:.1f}"
      f"  peak RSS {max(r['peak_rss_mb'] for r in runs):.0f} MB")
PY
