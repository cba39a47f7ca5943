#!/usr/bin/env bash
# Frame time of the RenderBench scene (2,000 lit boxes, 20 widgets) at 1280x720 on two cores of
# the CPU renderer, and the time from start to the first frame. Writes OUT_DIR/render_bench.json.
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
taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --windowed 1280x720 --scene RenderBench \
  --frames 600 --data-dir "$data" --report "$out/render_bench.json" >/dev/null 2>&1
python3 - "$out/render_bench.json" "$first" <<'PY'
import json, sys
path, first = sys.argv[1], float(sys.argv[2])
report = json.load(open(path))
report["start_to_first_frame_s"] = first
json.dump(report, open(path, "w"), indent=2)
print(f"RenderBench frame_ms_median {report['frame_ms_median']:.1f}  p95 {report['frame_ms_p95']:.1f}  "
      f"start to first frame (with Xvfb) {first:.2f} s")
PY
