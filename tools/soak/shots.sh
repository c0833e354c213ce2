#!/usr/bin/env bash
# shots.sh DRIVER [SEEDS]: draws the same shots at goal as a new footballer and as an expert, once for each seed, and
# prints how many of them went in. The shots are the lines a player draws: into each corner, low and high, straight
# and bowed, from the penalty spot, a free kick, a cut-back and the edge of the box. KEEP_SHOTS=1 keeps the scripts
# and logs.
set -u
driver=$1 seeds=${2:-10}
folder=$(mktemp -d -t homegrown-shots-XXXX)

# A shot ends with the goal's celebration, or with the offer of another go, which he turns down.
script_for() {
  local seed=$1 shooting=$2 technique=$3
  local aims=("3.2 2.1" "-3.2 2.1" "3.3 0.4" "-3.3 0.4" "2.9 1.2 40" "-2.9 1.2 -40" "1.5 1.8 25" "-1.5 0.8")
  local scenarios=(penalty free_kick cut_back long_range)
  echo "options --seed $seed --content tests/fixtures/small_world"
  echo "include steps/start_career.inc"
  echo "console player.stat.shooting $shooting"
  echo "console player.stat.technique $technique"
  for scenario in "${scenarios[@]}"; do
    for aim in "${aims[@]}"; do
      printf '%s\n' "console scenario.play shots/$scenario" 'until text "draw a line" 30' "shoot $aim" "wait 5" \
        'if ui "MatchScenarioReplay"' '  click "Play on"' 'end' 'if text "Skip"' '  click "Skip"' 'end' \
        'until log "ended:" 30' 'wait 2'
    done
  done
}

run() {
  local name=$1 seed=$2 shooting=$3 technique=$4 script=$folder/$1-$2.play log=$folder/$1-$2.log
  script_for "$seed" "$shooting" "$technique" > "$script"
  if ! "$driver" "$script" > "$log" 2>&1; then
    echo "$name, seed $seed: FAILED, see $log" >&2
    return 1
  fi
  echo "$name $(grep -c ' ended: Goal' "$log") $(grep -c ' ended: ' "$log")" >> "$folder/results"
}

export -f script_for run
export driver folder
{
  for seed in $(seq 1 "$seeds"); do
    echo "new $seed 60 50"
    echo "expert $seed 95 95"
  done
} | xargs -P "${HOMEGROWN_JOBS:-$(nproc)}" -L1 bash -c 'run "$@"' _
failed=$?
awk '{ goals[$1] += $2; shots[$1] += $3 }
     END { for (who in shots) printf "%s: %d of %d shots went in (%.1f%%)\n", who, goals[who], shots[who],
                                     100 * goals[who] / shots[who] }' "$folder/results"
((failed)) && exit 1
[ -n "${KEEP_SHOTS:-}" ] || rm -r "$folder"
