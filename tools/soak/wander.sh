#!/usr/bin/env bash
# wander.sh DRIVER [SEEDS] [SECONDS] [FIRST_SEED]: lets the random player loose once for each seed, for an hour of
# virtual time unless told otherwise, and checks at the end that the career's records still agree with one another. The
# seed also picks where he starts. Scripts and logs of failed runs are kept.
set -u
driver=$1 seeds=${2:-20} seconds=${3:-3600} first=${4:-1}
folder=$(mktemp -d -t homegrown-wander-XXXX)

matches() { printf '%s\n' "repeat $1" "include steps/next_match.inc" "end"; }

# After his restart he is taken to one of these, so that twenty seeds see every place, each drill's first level among
# them, however seldom chance alone would lead him there. The seeds that start in the wizard are not counted.
place_for() {
  local places=(GymScene "Bar Game Scene" ShopScene CafeScene CasinoScene StadiumForecourt GarageScene TrainingArea
    FreeTraining ShootingTrainingLevel1Scene TechniqueTrainingLevel1Scene DribblingTrainingLevel1Scene
    PositioningTrainingLevel1Scene HomeScene MapScene)
  echo "${places[$((($1 - 1 - $1 / 5) % ${#places[@]}))]}"
}

# A career that the first half deleted or never made has nowhere to be taken.
take_to() {
  printf '%s\n' "wait 5" 'if no scene "MainMenuScene"' 'if no scene "TeamSelectionScene"' \
    "console player.teleport \"$1\"" "wait 5" "end" "end"
}

# In turn: the wizard, the flat, the stadium, the last match before the winter break, the last of the season.
script_for() {
  local start=$(($1 % 5))
  echo "options --seed $1 --content tests/fixtures/small_world"
  ((start >= 1)) && echo "include steps/start_career.inc"
  ((start >= 2)) && printf '%s\n' "include steps/go_to_map.inc" "console in-game-time.pass hours 72"
  ((start == 3)) && matches 4
  ((start == 4)) && matches 5 && echo "include steps/take_holiday.inc" && matches 4
  ((start >= 2)) && printf '%s\n' "wait 2" 'click "Stadium"' 'click "Continue"' 'until text "Kick off"'
  printf '%s\n' "wander $((seconds / 2))" "restart"
  take_to "$(place_for "$1")"
  printf '%s\n' "wander $((seconds / 2))" "check career"
}

run() {
  local script=$folder/$1.play log=$folder/$1.log
  script_for "$1" > "$script"
  if "$driver" "$script" > "$log" 2>&1; then
    echo "seed $1: fine"
    grep '^Wandered:' "$log" >> "$folder/places"
    rm "$script" "$log"
  else
    echo "seed $1: FAILED, see $log"
    grep -m1 -A1 -E '^FAILED at|runtime error|ERROR: AddressSanitizer' "$log"
    return 1
  fi
}

export -f matches place_for take_to script_for run
export driver seconds folder
seq "$first" $((first + seeds - 1)) | xargs -P "${HOMEGROWN_JOBS:-$(nproc)}" -I{} bash -c 'run {}'
failed=$?
echo "Moves made on each screen:"
awk '{ moves[$5] += $2 } END { for (place in moves) print moves[place], place }' "$folder/places" | sort -rn | paste -sd ','
((failed)) && exit 1
rm -r "$folder"
