#!/usr/bin/env bash
# A level whose content holds 5,000, 10,000 and 20,000 extra objects (boxes with colliders), started
# headless from the main menu as a player would (objective panel, play): the whole process, timed
# from outside, over the first seconds of play. Loading must stay linear in objects;
# the 20,000 case has a budget of one second. Writes OUT_DIR/large_level_bench.json with medians.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/bench}
bin=$root/build/prankhouse
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/content" "$work/content"
# The objective panel types its text before play: the level has started well within these seconds.
printf 'until GamePlay 30\nwait 6\nexpect level.started == true\n' >"$work/start.script"

python3 - "$work" "$bin" "$out/large_level_bench.json" <<'PY'
import copy, json, os, statistics, subprocess, sys, time
work, binary, result_path = sys.argv[1:4]
template_path = os.path.join(work, "content", "templates", "levels", "Level1.json")
original = json.load(open(template_path))
result = {"budget_s_20000": 1.0}
for n in (0, 5000, 10000, 20000):
    template = copy.deepcopy(original)
    template.setdefault("children", []).extend(
        {"name": f"Crate{i}", "position": [-120 + (i % 100) * 0.5, 0.2, -266 + (i // 100) * 0.3],
         "components": [{"type": "BoxCollider", "size": [0.4, 0.4, 0.4]}, {"type": "MeshRenderer", "shape": "Box"}]}
        for i in range(n))
    json.dump(template, open(template_path, "w"))
    times = []
    for run in range(5):
        data = os.path.join(work, f"data{n}_{run}")
        start = time.monotonic()
        done = subprocess.run([binary, "--headless", "--data-dir", data, "--content", os.path.join(work, "content"),
                               "--level", "1", "--script", os.path.join(work, "start.script")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append(time.monotonic() - start)
        if done.returncode != 0:
            sys.exit(f"level start with {n} extra objects failed ({done.returncode})")
    result[f"seconds_median_{n}"] = statistics.median(times)
    print(f"level 1 with {n} extra objects started in {statistics.median(times):.2f} s (median of 5)")
json.dump(result, open(result_path, "w"), indent=2)
PY
