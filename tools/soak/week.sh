#!/usr/bin/env bash
# week.sh DRIVER [SEEDS] [WEEKS] [FIRST_SEED]: for each seed, plays the first match of the small world, then lives each
# of the weeks to the next matches well (slept, fed, a practice each morning, the gym each afternoon and rest at home
# each evening) and, on the same seed, skips them from the map. It prints what each brings on Sunday (match condition
# before kick-off, the rating and goals of a match), the skills and the money at the end, and the averages of both.
# Four weeks take him to the end of the first half of the season. Logs of failed runs are kept.
set -u
driver=$1 seeds=${2:-10} weeks=${3:-1} first=${4:-1}
folder=$(mktemp -d -t homegrown-week-XXXX)

# Each morning a practice (no more than three of one a week), each afternoon the gym, each evening home.
plan_day() {
  printf '%s\n' "click \"$1/Morning/Choice\"" "click \"$2\"" "click \"$1/Afternoon/Choice\"" "click \"$3\"" \
    "click \"$1/Evening/Choice\"" 'click "Rest at home"'
}

# The morning paper may be waiting when he wakes.
news() {
  printf '%s\n' 'wait 1' 'if ui "NewsFlashCanvas"' 'click "UI Parent/NewsFlashCanvas/Close"' 'end' \
    'include steps/close_daily_rewards.inc' 'until player "free"'
}

lived() {
  printf '%s\n' 'click "Home"' 'until player "free"' 'wait 2' \
    'approach Bed' 'mouse leftButton' 'until text "08:01"'
  news
  printf '%s\n' \
    'approach Cooker' 'mouse leftButton' 'until player "free"' \
    'key z' 'until ui "WorkSchedule"'
  plan_day Monday Shooting Weights
  plan_day Tuesday Technique "Long run"
  plan_day Wednesday Shooting Weights
  plan_day Thursday Technique "Long run"
  plan_day Friday Shooting Weights
  plan_day Saturday Technique "Long run"
  printf '%s\n' 'click "Live the week"' 'click "Confirm and pay"' 'until text "Your week went to plan."' \
    'key z' 'until no ui "WorkSchedule"'
  news
  printf '%s\n' 'approach Cooker' 'mouse leftButton' 'until player "free"' \
    'include steps/open_time_dial.inc' 'click "Hour 17"' 'until no text "Skipped"' \
    'include steps/go_to_map.inc' 'wait 2' 'include steps/close_daily_rewards.inc' \
    'click "Stadium"' 'until text "Skip ahead to your next match?"' 'click "Continue"'
}

skipped() {
  printf '%s\n' 'wait 2' 'include steps/close_daily_rewards.inc' \
    'click "Stadium"' 'until text "Skip ahead to your next match?"' 'click "Continue"'
}

script_for() {
  printf '%s\n' "options --seed $1 --content tests/fixtures/small_world" "include steps/start_career.inc" \
    "include steps/go_to_map.inc" "repeat 3" "include steps/skip_to_next_evening.inc" "end" \
    "include steps/play_match.inc" "note career" "console player.stat.diamond 999"
  for ((week = 0; week < weeks; ++week)); do
    "$2"
    printf '%s\n' 'until text "Kick off"' 'note career' 'include steps/play_match.inc' 'note career'
  done
  echo 'check career'
}

# Prints "condition rating goals shooting technique power money": the means of the weeks' matches, then where he ends.
sunday() {
  awk '/^Career: /{ n++; for (i = 2; i < NF; i += 2) v[n, $i] = $(i + 1) + 0 }
    END {
      for (k = 2; k < n; k += 2) condition += v[k, "condition"]
      weeks = (n - 1) / 2
      played = v[n, "played"] - v[1, "played"]
      rating = played ? (v[n, "rating"] * v[n, "played"] - v[1, "rating"] * v[1, "played"]) / played : 0
      printf "%.1f %.2f %.2f %d %d %d %d\n", condition / weeks, rating, (v[n, "goals"] - v[1, "goals"]) / weeks,
        v[n, "shooting"], v[n, "technique"], v[n, "power"], v[n, "money"]
    }' "$1"
}

run() {
  local name=$1-$2 script=$folder/$1-$2.play log=$folder/$1-$2.log
  script_for "$1" "$2" > "$script"
  if "$driver" "$script" > "$log" 2>&1; then
    echo "$2 $1 $(sunday "$log")" > "$folder/$name.row"
    rm "$script" "$log"
  else
    echo "$name: FAILED, see $log"
    grep -m1 -A1 -E '^FAILED at|runtime error|ERROR: AddressSanitizer' "$log"
    return 1
  fi
}

export -f plan_day news lived skipped script_for sunday run
export driver folder weeks
for seed in $(seq "$first" $((first + seeds - 1))); do
  printf '%s lived\n%s skipped\n' "$seed" "$seed"
done | xargs -P "${HOMEGROWN_JOBS:-$(nproc)}" -L1 bash -c 'run "$0" "$1"'
failed=$?
echo "weeks   seed condition rating goals shooting technique power money"
sort -k1,1 -k2n "$folder"/*.row 2>/dev/null | awk '{ printf "%-7s %4s %9s %6s %5s %8s %9s %5s %5s\n", $1, $2, $3, $4, $5, $6, $7, $8, $9 }'
cat "$folder"/*.row 2>/dev/null | awk '{ n[$1]++; for (i = 3; i <= 9; i++) s[$1, i] += $i }
  END { for (w in n) printf "mean %-7s over %d: condition %.1f, rating %.2f, goals %.2f, shooting %.1f, technique %.1f, power %.1f, money %.0f\n",
    w, n[w], s[w, 3] / n[w], s[w, 4] / n[w], s[w, 5] / n[w], s[w, 6] / n[w], s[w, 7] / n[w], s[w, 8] / n[w], s[w, 9] / n[w] }'
((failed)) && exit 1
rm -r "$folder"
