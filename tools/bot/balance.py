#!/usr/bin/env python3
"""The balance table: the autoplayer plays every level with a set of seeds, in parallel over the
machine's cores, and the results are written as build/balance.json and build/balance.md.

usage: balance.py BINARY OUTPUT_DIR [--levels 0-19] [--seeds 20] [--jobs N]
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor


def run(binary, level, seed):
    data = tempfile.mkdtemp(prefix="prankhouse-balance-")
    try:
        proc = subprocess.run(
            [binary, "--headless", "--data-dir", data, "--level", str(level), "--bot", "--seed", str(seed),
             "--log-level", "off", "--report", "-"],
            capture_output=True, text=True, timeout=600)
        try:
            report = json.loads(proc.stdout)
        except ValueError:
            return {"level": level, "seed": seed, "won": False, "error": proc.stderr.strip()[-300:]}
    except subprocess.TimeoutExpired:
        return {"level": level, "seed": seed, "won": False, "error": "timed out"}
    finally:
        shutil.rmtree(data, ignore_errors=True)
    bot = report.get("bot") or {}
    level_info = report.get("level") or {}
    return {
        "level": level,
        "seed": seed,
        "won": bot.get("outcome") == "completed",
        "seconds": bot.get("seconds", 0),
        "seen": bot.get("seen", 0),
        "chases": bot.get("chases", 0),
        "caught": bool(bot.get("caught", False)),
        "goals_done": bot.get("goals_done", 0),
        "goals": bot.get("goals", 0),
        "stuck_at": bot.get("stuck_at", ""),
        "failure": bot.get("failure", ""),
        "energy_seconds": level_info.get("energy_seconds") if isinstance(level_info, dict) else None,
        "frames": report.get("frames", 0),
        "wall_seconds": report.get("real_seconds", 0),
    }


def percentile(values, p):
    if not values:
        return None
    ordered = sorted(values)
    k = (len(ordered) - 1) * p
    lo, hi = int(k), min(int(k) + 1, len(ordered) - 1)
    return ordered[lo] + (ordered[hi] - ordered[lo]) * (k - lo)


def summarise(level, runs):
    wins = [r for r in runs if r["won"]]
    times = [r["seconds"] for r in wins]
    energy = [r["energy_seconds"] for r in wins if r.get("energy_seconds") is not None]
    stuck = {}
    for r in runs:
        if not r["won"]:
            key = r.get("stuck_at") or r.get("error", "")
            stuck[key] = stuck.get(key, 0) + 1
    n = len(runs)
    return {
        "level": level,
        "runs": n,
        "wins": len(wins),
        "win_rate": len(wins) / n if n else 0,
        "median_seconds": statistics.median(times) if times else None,
        "p90_seconds": percentile(times, 0.9),
        "seen_per_run": sum(r.get("seen", 0) for r in runs) / n if n else 0,
        "chases_per_run": sum(r.get("chases", 0) for r in runs) / n if n else 0,
        "catches_per_run": sum(1 for r in runs if r.get("caught")) / n if n else 0,
        "energy_left_median": statistics.median(energy) if energy else None,
        "stuck_at": max(stuck, key=stuck.get) if stuck else "",
        "winning_seeds": [r["seed"] for r in wins],
    }


def fmt(value, digits=1):
    return "-" if value is None else f"{value:.{digits}f}"


def markdown(levels):
    lines = ["# Balance", "",
             "The autoplayer on every level, one run per seed. Times are game seconds from the start of play to",
             "the completed level; seen, chases and catches are per run; energy is the meter's seconds left at",
             "the end of the won runs. Levels it cannot win with any seed come first, with the goal most runs",
             "ended at.", "",
             "| level | win rate | median s | p90 s | seen | chases | catches | energy left s | stuck at (most runs) |",
             "|---|---|---|---|---|---|---|---|---|"]
    ordered = sorted(levels, key=lambda s: (s["wins"] > 0, s["level"]))
    for s in ordered:
        lines.append(f"| {s['level']} | {s['wins']}/{s['runs']} | {fmt(s['median_seconds'])} | {fmt(s['p90_seconds'])} | "
                     f"{fmt(s['seen_per_run'])} | {fmt(s['chases_per_run'])} | {fmt(s['catches_per_run'], 2)} | "
                     f"{fmt(s['energy_left_median'])} | {s['stuck_at'] or '-'} |")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("output")
    parser.add_argument("--levels", default="0-19")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    first, _, last = args.levels.partition("-")
    levels = list(range(int(first), int(last or first) + 1))
    jobs = [(level, seed) for level in levels for seed in range(1, args.seeds + 1)]
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = list(pool.map(lambda job: run(args.binary, *job), jobs))
    summaries = [summarise(level, [r for r in results if r["level"] == level]) for level in levels]
    os.makedirs(args.output, exist_ok=True)
    with open(os.path.join(args.output, "balance.json"), "w") as f:
        json.dump({"levels": summaries, "runs": results}, f, indent=1)
    with open(os.path.join(args.output, "balance.md"), "w") as f:
        f.write(markdown(summaries))
    sys.stdout.write(markdown(summaries))


if __name__ == "__main__":
    main()
