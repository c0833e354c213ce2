#!/usr/bin/env bash
# seasons.sh DRIVER [SEASONS] [SEED]: lives ten seasons, or SEASONS, of a career in the game's own world, in three
# careers at once: two with the player injured, so that every match goes on without him, one at home, where the
# notifications come and go, and one that never looks at them, the queue held back from the console as for a player
# who is never where they show; and one that plays every match. After each season it prints, for each career, the
# size of its save and of GeneralData.json, the entries of its bank history and its notifications still to come; after
# the first and the last season, the memory that the game holds at home on the career once its first frames are drawn
# (the game itself, drawing off screen, as `./dev bench` launches it). The bank history keeps every movement of money
# and the messenger every chat; every other list stays flat from season to season. Logs of failed runs are kept.
set -u
driver=$1 seasons=${2:-10} seed=${3:-1}
game=$(dirname "$driver")/homegrown
folder=$(mktemp -d -t homegrown-seasons-XXXX)
if [ ! -x "$game" ]; then
  echo "The game is not built beside the driver: ./dev build homegrown" >&2
  exit 1
fi

# The days between the summer's questions: an injured player passes them three at a time; one who plays goes from the
# map to each match and plays it, and passes a day where there is none.
live() {
  if [ "$1" = plays ]; then
    printf '%s\n' 'if scene "HomeScene"' '  include steps/go_to_map.inc' 'end' 'if place "MapScene"' '  click "Stadium"' \
      '  wait 0.5' '  if text "Skip ahead to your next match?"' '    click "Continue"' '    include steps/play_match.inc' \
      '    wait 2' '  end' '  if place "MapScene"' '    console in-game-time.pass days 1' '  end' 'end'
  else
    echo 'console in-game-time.pass days 3'
  fi
}

# The season from wherever the last one left him to the first day of the next, answering what the summer asks.
script_for() {
  local career=$1 first=$2
  if ((first)); then
    echo "include steps/start_career.inc"
    [ "$career" = plays ] || echo "console player.stat.injury true"
  else
    printf '%s\n' 'until log "OnWorldConstructed completed"' "wait 1"
  fi
  [ "$career" = unseen ] && echo "console notification.Pause"
  cat <<'SCRIPT'
repeat until text "A new season begins" 400
  if text "NEW IN TOWN" on top
    click "I KNOW MY WAY"
    until no text "NEW IN TOWN" 2
  end
  include steps/close_daily_rewards.inc
  if text "Take a holiday" on top
    click "STAY IN TOWN"
    wait 1
  end
  if ui "SeasonEndTeleportPopup"
    if text "Continue" on top
      click "Continue"
    end
  end
  if no ui "SeasonEndTeleportPopup"
SCRIPT
  live "$career" | sed 's/^/    /'
  cat <<'SCRIPT'
  end
  wait 0.3
end
click "Start the season"
wait 2
include steps/close_daily_rewards.inc
# The next day's save holds the new season.
console in-game-time.pass days 1
wait 2
include steps/close_daily_rewards.inc
console notification.History false
wait 2
quit
SCRIPT
}

# Bytes of the save's files without their backups, of GeneralData.json, entries of the bank history, pending cards.
sizes() {
  local save=$1/Save_0 log=$2
  printf '%s %s %s %s' "$(find "$save" -type f ! -name '*_backup*' -exec cat {} + | wc -c)" \
    "$(wc -c <"$save"/GeneralData.json)" "$(grep -o '"MoneyTransactionLog, ' "$save"/GeneralData.json | wc -l)" \
    "$(grep -c '^Title: ' "$log")"
}

# The game at home on the career, once the first frames after its last line before play have brought in the flat.
resident_at_home() {
  local data=$1 log=$1.home.log
  SDL_VIDEODRIVER=offscreen "$game" --data-dir "$data" --size 1280x720 >"$log" 2>&1 &
  local process=$! tries=0
  until grep -q "OnWorldConstructed completed" "$log" 2>/dev/null || ((tries++ > 600)); do
    sleep 0.1
  done
  sleep 2
  awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$process/status"
  kill "$process"
  wait "$process" 2>/dev/null
}

run() {
  local career=$1 data=$folder/$1 season
  for season in $(seq 1 "$seasons"); do
    local script=$folder/$career-$season.play log=$folder/$career-$season.log
    script_for "$career" $((season == 1)) >"$script"
    if ! "$driver" --seed "$seed" --data-dir "$data" "$script" >"$log" 2>&1; then
      echo "$career, season $season: FAILED, see $log"
      grep -m1 -A1 -E '^FAILED at|runtime error|ERROR: AddressSanitizer' "$log"
      return 1
    fi
    echo "$career $season $(sizes "$data" "$log")" >>"$folder/$career.rows"
    grep '^Title: ' "$log" | sed -e 's/^Title: //' -e 's/, Description.*//' | sort | uniq -c | sort -rn | head -3 >"$folder/$career.titles"
    rm "$script" "$log"
    # The first start after the driver's fills the caches that every later one finds.
    if ((season == 1 || season == seasons)); then
      resident_at_home "$data" >/dev/null
      echo "$(resident_at_home "$data") MB after season $season" >>"$folder/$career.home"
    fi
  done
}

export -f live script_for sizes resident_at_home run
export driver game folder seasons seed
printf '%s\n' home unseen plays | xargs -P 3 -I{} bash -c 'run {}'
failed=$?
echo "career  season  save_bytes  general_data_bytes  bank_entries  notifications_to_come"
sort -k1,1 -k2n "$folder"/*.rows 2>/dev/null | awk '{ printf "%-7s %6s %11s %19s %13s %22s\n", $1, $2, $3, $4, $5, $6 }'
for career in home unseen plays; do
  echo "$career: resident at home $(paste -sd, "$folder/$career.home" 2>/dev/null | sed 's/,/, /g');" \
    "most notifications to come: $(paste -sd, "$folder/$career.titles" 2>/dev/null | tr -s ' ')"
done
((failed)) && exit 1
rm -r "$folder"
