#!/usr/bin/env bash
# Kills the game at random moments of playing and saving, in four careers of the small world at once: one that walks
# about and sleeps (the daily save and the saves on arrival), one that plays its matches (the save after a match), one
# that lives through its season's end and the transfer window, and one that spends its days in town: a day's rewards
# taken, goods and money bought with diamonds, a purchase, a workout, a drill, a new lamp and a date. After each kill the
# career must load as it was saved: its money, diamonds and bank history, stash, placements, relationships, chats, best
# scores, rewards taken, purchases and quests as its last whole save held them, with each reward taken paid (the
# driver's `check save`), and its records must agree with one another (`check career`).
# Usage: ./dev soak kills [ROUNDS]
set -euo pipefail

driver=$1
rounds=${2:-200}
root=$(cd "$(dirname "$0")/../.." && pwd)
# A career lives through this many kills before it starts again from its first copy.
kills_per_career=10

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# Called straight, never through a function: a kill must reach the game itself.
content=(--content "$root/tests/fixtures/small_world")

# A kill between a save's first rename and its manifest's leaves files of a save that never finished: they are read
# from their backups, which is the last whole save and logs "Failed to load save file". Going back a whole save is not.
cat >"$work/load.play" <<'SCRIPT'
until log "OnWorldConstructed completed"
expect no scene "TeamSelectionScene"
expect no log "comes back from the save before"
expect no log "Newly Loaded Data is"
check save
wait 1
check career
SCRIPT

# On arrival anywhere: a career killed before its first save is offered the tour again, and a day that began on the
# way greets him with its rewards.
cat >"$work/arrive.inc" <<'SCRIPT'
wait 2
if text "NEW IN TOWN" on top
  click "I KNOW MY WAY"
  until no text "NEW IN TOWN" 2
end
include steps/close_daily_rewards.inc
SCRIPT

# Each arrival saves, and so does each new day.
cat >"$work/days.play" <<'SCRIPT'
until log "OnWorldConstructed completed"
include arrive.inc
repeat ROUNDS
  include steps/close_daily_rewards.inc
  console player.teleport MapScene
  wait 0.5
  console player.teleport HomeScene
  wait 0.5
  key w 0.2
  console in-game-time.pass hours 9
  wait 0.2
end
SCRIPT

# A kill in the stadium brings him back there, or to the town once the match is over.
cat >"$work/matches.play" <<'SCRIPT'
until log "OnWorldConstructed completed"
wait 1
repeat ROUNDS
  if scene "BaseFootballGameplay"
    include steps/play_match.inc
  end
  wait 2
  include steps/close_daily_rewards.inc
  if text "Take a holiday"
    click "GO ON HOLIDAY"
    wait 2
  end
  if scene "HomeScene"
    console player.teleport MapScene
    wait 2
  end
  include steps/next_match.inc
end
SCRIPT

# From the last weeks of the season through its end, the offers and the signing, into the next season.
cat >"$work/summer.play" <<'SCRIPT'
until log "OnWorldConstructed completed"
wait 1
repeat ROUNDS
  include steps/close_daily_rewards.inc
  if text "Take a holiday"
    click "STAY IN TOWN"
  end
  if ui "TransferOfferDetailPopup"
    if text "Accept"
      click "Accept"
      click "Sign"
      until text "Done deal!"
      until no ui "TransferPopup"
    end
  end
  if ui "TransferOfferDetailPopup"
    key escape
    wait 0.3
  end
  if ui "TransferPopup"
    if no text "Defnekentspor"
      click "Row/League"
      click "Anadolu Birlik Ligi"
    end
    click "Defnekentspor"
    wait 0.5
  end
  if no ui "TransferPopup"
    if no ui "TransferOfferDetailPopup"
      if text "Start the season"
        click "Start the season"
      end
      if text "Continue"
        click "Continue"
        wait 0.5
      end
      if text "See offers"
        click "See offers"
        until ui "TransferPopup"
      end
    end
  end
  console in-game-time.pass days 1
  wait 0.3
end
SCRIPT

# Each of these saves: the day's rewards (with the arrival that follows), the store's sales, the shop's sale, the
# workout's and the drill's best scores, the lamp's placement, the date's standing with her.
cat >"$work/town.play" <<'SCRIPT'
until log "OnWorldConstructed completed"
include arrive.inc
repeat ROUNDS
  include steps/close_daily_rewards.inc
  # Injured, he is not asked to play: a match day would take him to the stadium from wherever he is.
  console player.stat.injury true
  console player.stat.diamond 100
  console player.stat.energy 100
  # A day later on the wall clock, every day of the week's rewards that is due is taken.
  until player "free"
  console real-time.pass 24
  click "PlayerRig/PlayerHUD/Content/Offers/DailyLogin"
  until text "Daily rewards" on top 2
  if object "Day 1/Pulse/Body/Claimable"
    click "UI Parent/DailyLoginPopup/Panel/Row/Days/Day 1/Pulse/Body/Collect"
  end
  if object "Day 2/Pulse/Body/Claimable"
    click "UI Parent/DailyLoginPopup/Panel/Row/Days/Day 2/Pulse/Body/Collect"
  end
  if object "Day 3/Pulse/Body/Claimable"
    click "UI Parent/DailyLoginPopup/Panel/Row/Days/Day 3/Pulse/Body/Collect"
  end
  if object "Day 4/Pulse/Body/Claimable"
    click "UI Parent/DailyLoginPopup/Panel/Row/Days/Day 4/Pulse/Body/Collect"
  end
  if object "Day 5/Pulse/Body/Claimable"
    click "UI Parent/DailyLoginPopup/Panel/Row/Days/Day 5/Pulse/Body/Collect"
  end
  if object "Day 6/Pulse/Body/Claimable"
    click "UI Parent/DailyLoginPopup/Panel/Row/Days/Day 6/Pulse/Body/Collect"
  end
  if object "DaySeven/Pulse/Body/Claimable"
    click "UI Parent/DailyLoginPopup/Panel/Row/DaySeven/Pulse/Body/Collect"
  end
  click "UI Parent/DailyLoginPopup/Panel/Row/Close"
  until no text "Daily rewards" 2
  # Money and energy drinks for diamonds in the store, each kept at once with its payment.
  click "Wallet/StoreButton"
  until ui "ShopCanvas" 2
  click "Tabs/Money"
  wait 0.5
  click "money_small/Body/Buy"
  wait 0.5
  click "Tabs/Energy"
  wait 0.5
  # Three a day: a run started again after a kill lies before the wall clock that the last bought them on.
  if text " 8" on top
    click "energy_100/Body/Buy"
    wait 0.5
  end
  click "ShopCanvas/Body/Header/Close"
  until no ui "ShopCanvas" 2
  # A purchase at the shop's food counter. A career killed there comes back in the shop, which the teleport would
  # build again while the script already took it for there.
  if scene "ShopScene"
    console player.teleport MapScene
    until scene "MapScene" 60
  end
  console player.teleport ShopScene
  until scene "ShopScene" 60
  include arrive.inc
  # Once a year a boot maker's offer comes up just after he walks in, until it is answered.
  wait 1
  if text "NOT NOW" on top
    click "NOT NOW"
  end
  until player "free"
  approach Counters/Food
  mouse leftButton
  until text "Banana" on top 2
  click "Banana"
  key escape
  until player "free"
  # A workout, which saves its best score at its end.
  console player.teleport GymScene
  until scene "GymScene" 60
  include arrive.inc
  until player "free"
  console player.stat.energy 100
  approach Treadmill
  mouse leftButton
  until text "Choose a workout"
  click "Easy"
  click "Start"
  wait 3
  repeat until text "Workout done" 400
    key a 0.1
    wait 0.1
    key d 0.1
    wait 0.1
  end
  click "Done"
  until player "free"
  # A drill to its medal. A day may have begun on the way, with its rewards over the drill's start.
  console player.teleport DribblingTrainingLevel1Scene
  until scene "DribblingTrainingLevel1Scene"
  until text "Start"
  include steps/close_daily_rewards.inc
  include steps/start_drill.inc
  repeat until text "EARNED" 400
    click 640 400
    wait 0.1
  end
  until text "Energy spent"
  click "Back to the map"
  until scene "MapScene"
  # A new lamp at home.
  console player.teleport HomeScene
  until scene "HomeScene" 60
  include arrive.inc
  until player "free"
  key y
  until text "Decorating"
  approach LampSlot
  mouse leftButton
  until text "Paper lantern" on top 2
  click "Paper lantern"
  if text "Buy & Replace" on top
    click "Buy & Replace"
  end
  key escape
  until player "free"
  key y
  until no text "Decorating"
  # A date: asked out at the bar, an evening on the couch at home.
  console player.teleport "Bar Game Scene"
  until scene "Bar Game Scene" 60
  include arrive.inc
  until player "free"
  console npc.score DateA 25
  approach date_a/Body
  mouse rightButton
  until ui "RadialSelectionController_NPCAction" 2
  click "Ask out"
  until player "free" 5
  console player.teleport HomeScene
  until scene "HomeScene" 60
  include arrive.inc
  until player "free"
  approach DateCouch
  mouse leftButton
  until player "free" 6
  approach DateCouch
  mouse rightButton
  until player "free" 3
  console in-game-time.pass hours 9
  wait 0.5
end
SCRIPT

script_of() {
  local kind=$1 repeats=$2
  sed "s/ROUNDS/$repeats/" "$work/$kind.play" >"$work/$kind.$repeats.play"
  echo "$work/$kind.$repeats.play"
}

fail() {
  local kind=$1 round=$2
  tail -n 30 "$work/$kind/log"
  cp -r "$work/$kind/data" "$work.$kind.failed"
  echo "Round $round ($kind): $3. The data folder is kept in $work.$kind.failed." >&2
  exit 1
}

# The first copy of each career, and a run of its script that must get through unkilled: the kills fall within
# that run's length, whatever the machine's speed.
prepare() {
  local kind=$1 start=$2 repeats=$3
  mkdir -p "$work/$kind"
  cp -r "$work/$start" "$work/$kind/fresh"
  cp -r "$work/$kind/fresh" "$work/$kind/data"
  local begin
  begin=$(date +%s%3N)
  "$driver" "${content[@]}" --data-dir "$work/$kind/data" "$(script_of "$kind" "$repeats")" >"$work/$kind/log" 2>&1 ||
    fail "$kind" 0 "its script does not get through without a kill"
  echo $(($(date +%s%3N) - begin)) >"$work/$kind/span"
  "$driver" "${content[@]}" --data-dir "$work/$kind/data" "$work/load.play" >"$work/$kind/log" 2>&1 ||
    fail "$kind" 0 "the career does not load after its script"
  rm -r "$work/$kind/data"
  cp -r "$work/$kind/fresh" "$work/$kind/data"
}

soak() {
  local kind=$1 first=$2 span player= status round lives=0 writes=0 early=0
  span=$(cat "$work/$kind/span")
  local script
  script=$(script_of "$kind" 10000)
  trap '[ -z "$player" ] || kill -KILL "$player" 2>/dev/null; exit 1' TERM
  for ((round = first; round <= rounds; round += 4)); do
    "$driver" "${content[@]}" --data-dir "$work/$kind/data" --seed "$round" "$script" >"$work/$kind/log" 2>&1 &
    player=$!
    sleep "$((RANDOM * span / 32768))e-3"
    # Chance alone would seldom hit a write, so every other kill waits for one.
    if ((round / 4 % 2 == 0)); then
      until compgen -G "$work/$kind/data/Save_0/*.tmp" >/dev/null || ! kill -0 "$player" 2>/dev/null; do :; done
    fi
    kill -KILL "$player" 2>/dev/null || true
    status=0
    wait "$player" 2>/dev/null || status=$?
    player=
    # A script that lost its way ends by itself; a crash of the game fails the trial.
    if ((status == 1)); then
      ((++early))
      grep -a -m1 -A1 '^FAILED at' "$work/$kind/log" | paste -sd ' ' >>"$work/$kind/lost"
    elif ((status != 128 + 9)); then
      fail "$kind" "$round" "the game stopped with status $status"
    fi

    if compgen -G "$work/$kind/data/Save_0/*.tmp" >/dev/null; then
      ((++writes))
    fi
    "$driver" "${content[@]}" --data-dir "$work/$kind/data" "$work/load.play" >"$work/$kind/log" 2>&1 ||
      fail "$kind" "$round" "the career does not load whole"
    rm -f "$work/$kind/data"/Save_0/*.tmp

    if ((++lives % kills_per_career == 0)); then
      rm -r "$work/$kind/data"
      cp -r "$work/$kind/fresh" "$work/$kind/data"
    fi
  done
  echo "$kind: $(((rounds - first) / 4 + 1)) kills, $writes in the middle of a write, $early after the script lost its way."
  [ ! -f "$work/$kind/lost" ] || sort "$work/$kind/lost" | uniq -c | sort -rn | head -n 3
}

echo 'include steps/start_career.inc' | "$driver" "${content[@]}" --data-dir "$work/first_new" - >"$work/log" 2>&1 ||
  { tail -n 30 "$work/log"; echo "No career could be started." >&2; exit 1; }
# A week before the last match day of the small world's first season. Injured, he is not asked to play.
cat >"$work/to_summer.play" <<'SCRIPT'
until log "OnWorldConstructed completed"
include steps/skip_tutorial.inc
console player.stat.injury true
repeat 65
  console in-game-time.pass days 1
  wait 0.3
  include steps/close_daily_rewards.inc
  if text "Take a holiday"
    click "STAY IN TOWN"
  end
end
SCRIPT
# On the town map on the day of the first match, when the stadium lets him skip ahead to it.
cat >"$work/to_match_day.play" <<'SCRIPT'
until log "OnWorldConstructed completed"
include steps/skip_tutorial.inc
include steps/go_to_map.inc
console in-game-time.pass hours 72
wait 2
SCRIPT
cp -r "$work/first_new" "$work/first_match_day"
"$driver" "${content[@]}" --data-dir "$work/first_match_day" "$work/to_match_day.play" >"$work/log" 2>&1 ||
  { tail -n 30 "$work/log"; echo "The career did not reach its first match day." >&2; exit 1; }
cp -r "$work/first_new" "$work/first_summer"
"$driver" "${content[@]}" --data-dir "$work/first_summer" "$work/to_summer.play" >"$work/log" 2>&1 ||
  { tail -n 30 "$work/log"; echo "The career did not reach its season's end." >&2; exit 1; }

prepare days first_new 10
prepare matches first_match_day 2
prepare summer first_summer 80
prepare town first_new 3
soak days 1 &
soak matches 2 &
soak summer 3 &
soak town 4 &
for _ in days matches summer town; do
  wait -n || exit 1
done
echo "The careers loaded whole after each of $rounds kills."
