#!/bin/bash
# wander.sh DRIVER [SEEDS] [SECONDS] [FIRST_SEED]: lets the random player loose once for each seed, for an hour of
# virtual time unless told otherwise. The seed also picks where he starts. Scripts and logs of failed runs are kept.
set -u
driver=$1 seeds=${2:-20} seconds=${3:-3600} first=${4:-1}
folder=$(mktemp -d -t homegrown-wander-XXXX)

script_for() {
  local start=$(($1 % 5))
  echo "options --seed $1 --content tests/fixtures/small_world"
  [ $start -ge 1 ] && echo "include steps/start_career.inc"
  [ $start -ge 2 ] && printf '%s\n' "include steps/go_to_map.inc" "console in-game-time.pass hours 72" "wait 3"
  [ $start -eq 3 ] && printf '%s\n' "repeat 4" "include steps/play_match.inc" "end"  # Before the winter break.
  [ $start -eq 4 ] && printf '%s\n' "repeat 9" "include steps/play_match.inc" "end"  # Before the season's end.
  printf '%s\n' "wander $((seconds / 2))" "restart" "wander $((seconds / 2))"
}

run() {
  local script=$folder/$1.play log=$folder/$1.log
  script_for "$1" > "$script"
  if "$driver" "$script" > "$log" 2>&1; then
    echo "seed $1: fine"
    rm "$script" "$log"
  else
    echo "seed $1: FAILED, see $log"
    grep -m1 -A1 -E '^FAILED at|runtime error|ERROR: AddressSanitizer' "$log"
    return 1
  fi
}

export -f script_for run
export driver seconds folder
seq "$first" $((first + seeds - 1)) | xargs -P "${HOMEGROWN_JOBS:-$(nproc)}" -I{} bash -c 'run {}' && rmdir "$folder"
