#!/usr/bin/env bash
# Frame time of the RenderBench scene (2,000 lit boxes, 20 widgets) at 1280x720 on two cores of
# the CPU renderer, and the time from start to the first frame. Writes OUT_DIR/render_bench.json.
# The frame time is the median of three runs' medians: on a shared host one run can be slowed by
# its neighbours by a fifth or more.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/bench}
bin=$root/build/prankhouse
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cores=0,1
[ "$(nproc)" -lt 2 ] && cores=0
start=$(date +%s%N)
taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --windowed 1280x720 --scene Boot --frames 1 \
  --data-dir "$data" >/dev/null 2>&1
first_ns=$(( $(date +%s%N) - start ))
first=$(printf "%d.%09d" $((first_ns / 1000000000)) $((first_ns % 1000000000)))
for run in 1 2 3; do
  taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --windowed 1280x720 --scene RenderBench \
    --frames 600 --data-dir "$data" --report "$data/run$run.json" >/dev/null 2>&1
done
python3 - "$out/render_bench.json" "$first" "$data"/run1.json "$data"/run2.json "$data"/run3.json <<'PY'
import json, statistics, sys
path, first, runs = sys.argv[1], float(sys.argv[2]), [json.load(open(p)) for p in sys.argv[3:]]
report = sorted(runs, key=lambda r: r["frame_ms_median"])[1]
report["runs_frame_ms_median"] = [r["frame_ms_median"] for r in runs]
report["start_to_first_frame_s"] = first
json.dump(report, open(path, "w"), indent=2)
print(f"RenderBench frame_ms_median {report['frame_ms_median']:.1f} (runs "
      + ", ".join(f"{m:.1f}" for m in report["runs_frame_ms_median"]) + f")  p95 {report['frame_ms_p95']:.1f}  "
      f"start to first frame (with Xvfb) {first:.2f} s")
PY
