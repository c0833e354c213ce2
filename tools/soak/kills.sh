#!/usr/bin/env bash
# Kills the game at random moments of playing and saving, and checks after each kill that the career still loads.
# Usage: ./dev soak kills [ROUNDS]
set -euo pipefail

driver=$1
rounds=${2:-200}
# A career lives through this many kills, so that it stays within its first season.
kills_per_career=10

work=$(mktemp -d)
player=
trap '[ -z "$player" ] || kill -KILL "$player" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  tail -n 30 "$work/log"
  cp -r "$work/data" "$work.failed"
  echo "Round $round: $1. The data folder is kept in $work.failed." >&2
  exit 1
}

cat >"$work/load.play" <<'SCRIPT'
until log "OnWorldConstructed completed"
expect no scene "TeamSelectionScene"
expect no log "Failed to load save file"
expect no log "Newly Loaded Data is"
SCRIPT

# Each arrival saves, and so does each new day.
cat >"$work/play.play" <<'SCRIPT'
until log "OnWorldConstructed completed"
repeat 10000
  console player.teleport MapScene
  wait 0.5
  console player.teleport HomeScene
  wait 0.5
  key w 0.2
  console in-game-time.pass hours 9
  wait 0.2
end
SCRIPT

round=0
echo 'include steps/start_career.inc' | "$driver" --data-dir "$work/data" - >"$work/log" 2>&1 ||
  fail "no career could be started"
cp -r "$work/data" "$work/fresh"

# Kills are spread over the load and twice as long again, whatever the machine's speed.
start=$(date +%s%3N)
"$driver" --data-dir "$work/data" "$work/load.play" >"$work/log" 2>&1 || fail "the new career does not load"
span=$((3 * ($(date +%s%3N) - start)))

interrupted_writes=0
for ((round = 1; round <= rounds; ++round)); do
  "$driver" --data-dir "$work/data" --seed "$round" "$work/play.play" >"$work/log" 2>&1 &
  player=$!
  sleep "$((RANDOM * span / 32768))e-3"
  # Chance alone would seldom hit a write, so every other kill waits for one.
  if ((round % 2 == 0)); then
    until compgen -G "$work/data/Save_0/*.tmp" >/dev/null || ! kill -0 "$player" 2>/dev/null; do :; done
  fi
  kill -KILL "$player" 2>/dev/null || true
  status=0
  wait "$player" 2>/dev/null || status=$?
  player=
  ((status == 128 + 9)) || fail "the game stopped by itself"

  if compgen -G "$work/data/Save_0/*.tmp" >/dev/null; then
    ((++interrupted_writes))
  fi
  "$driver" --data-dir "$work/data" "$work/load.play" >"$work/log" 2>&1 || fail "the career does not load"
  rm -f "$work"/data/Save_0/*.tmp

  if ((round % kills_per_career == 0)); then
    rm -r "$work/data"
    cp -r "$work/fresh" "$work/data"
  fi
done
echo "The career loaded after each of $rounds kills, $interrupted_writes of them in the middle of a write."
