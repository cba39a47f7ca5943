#!/usr/bin/env bash
# The gallery of fixed views: each script here walks the player of a level to one room (basement:
# the tutorial, the rest: level 1) and the desktop game saves the last frame at 1280x720.
# Usage: tools/screenshots/take.sh [OUT_DIR] [extra game options…]; default build/screenshots.
# PRANKHOUSE=path/to/prankhouse takes the gallery with another build (its own content).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/screenshots}
shift || true
mkdir -p "$out/logs"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failed=0
for script in "$root"/tools/screenshots/*.script; do
  shot=$(basename "$script" .script)
  level=1
  [ "$shot" = basement ] && level=0
  # A script may name the seed its walk needs (the door locks and the scientist's round follow it).
  seed=$(sed -n 's/^# seed \([0-9]*\)$/\1/p' "$script")
  rm -rf "$data"/*
  if xvfb-run -a -s "-screen 0 1280x720x24" "${PRANKHOUSE:-$root/build/prankhouse}" --windowed 1280x720 --frame-time 0.016667 --data-dir "$data" \
      --level "$level" --seed "${seed:-8}" --script "$script" --screenshot "$out/$shot.png" "$@" >"$out/logs/$shot.log" 2>&1; then
    echo "$out/$shot.png"
  else
    echo "$shot: the run failed (its log: $out/logs/$shot.log)" >&2
    failed=1
  fi
done
exit $failed
