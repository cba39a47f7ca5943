#!/usr/bin/env bash
# The real game killed (SIGKILL) at random moments while it saves, again and again on one data
# folder: the store must stay whole (integrity check, nothing moved aside as corrupt), the first
# launch must never be recorded twice (no reset), and every stored date must read as a date.
# usage: kill_durability.sh GAME KILLS [SEED]
set -uo pipefail
bin=$1
kills=$2
RANDOM=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
script="$work/saves.script"

# Every round moves the clock and sends the game to the background, which stores the reminder
# schedule: a save every few frames once the main menu is up.
{
  echo "until MainMenu 30"
  for _ in $(seq 1 10000); do printf 'clock +60\nfocus lost\nwait 0.02\nfocus gained\nwait 0.02\n'; done
} >"$script"

fail() {
  echo "kill_durability: $*" >&2
  exit 1
}
query() { sqlite3 -batch -noheader "$data/prefs.db" "$1" 2>&1; }

"$bin" --headless --data-dir "$data" --script "$script" --seconds 3 --log-level warning >/dev/null 2>&1
first=$(query "select value from prefs where key = 'FirstLaunchDate'")
[ -n "$first" ] || fail "the first run stored no first-launch date"

for ((k = 1; k <= kills; k++)); do
  "$bin" --headless --data-dir "$data" --script "$script" --log-level warning >/dev/null 2>&1 &
  pid=$!
  # Headless, the boot takes a few frames and the save loop well under a second: kills land
  # anywhere in both.
  sleep "0.$(printf '%03d' $((RANDOM % 600)))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ "$(query 'pragma integrity_check')" = ok ] || fail "kill $k: the store is damaged: $(query 'pragma integrity_check')"
  ls "$data" | grep -q 'corrupt' && fail "kill $k: the store was moved aside as corrupt"
  [ "$(query "select value from prefs where key = 'FirstLaunchDate'")" = "$first" ] ||
    fail "kill $k: the first launch date changed (the profile was reset)"
  last=$(query "select value from prefs where key = 'LastScheduleTime'")
  [[ -z "$last" || "$last" =~ ^[12][0-9]{3}-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-5][0-9] ]] ||
    fail "kill $k: the stored schedule time is not a date: $last"
done
echo "kill_durability: $kills kills, the store whole after each; last schedule time $last"
