#!/usr/bin/env bash
# week.sh DRIVER [SEEDS] [WEEKS] [FIRST_SEED] [CONTENT]: for each seed, plays the first match, then lives each of the
# weeks to the next matches well (slept, fed, a practice each morning, the gym each afternoon and rest at home each
# evening); on the same seed, a saver lives them as well and, on the way to each match, buys the red boots at the shop
# once he has the money and wears them; a booster lives them and buys the extra chance before each match; and a fourth
# career skips them from the map. It prints what each brings on Sunday
# (match condition before kick-off, the rating and goals of a match), the skills and the money at the end, and the
# averages of each; then what the careers earned and spent on average, from their bank histories, and the week in
# which the saver bought his boots. Four weeks take him to the end of the first half of the season. CONTENT is laid
# over the game's content, the small world by default; "shipped" plays the game's own world. Logs of failed runs are
# kept.
set -u
driver=$1 seeds=${2:-10} weeks=${3:-1} first=${4:-1} content=${5:-tests/fixtures/small_world}
[ "$content" = shipped ] && content_flag= || content_flag="--content $content"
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

# The saver's way to the stadium passes the shop, where the boots are refused until he can pay for them. Boots are
# chosen for one match: once the stash lists them he wears them at each kick-off.
saver() {
  lived | sed '/click "Stadium"/,$d'
  printf '%s\n' 'if no log "shoes_cannon"' 'click "Shop"' 'until scene "ShopScene" 60' 'until player "free"' \
    'approach Counters/Boots' 'mouse leftButton' 'until text "Cannon Red" on top 2' 'click "Cannon Red"' 'wait 0.5' \
    'console inventory.stash' 'key escape' 'until player "free"' \
    'approach Door' 'mouse leftButton' 'until scene "MapScene" 60' 'wait 2' 'end'
  skipped | tail -n +2
  printf '%s\n' 'until text "Kick off"' 'if log "shoes_cannon"' 'wait 1' 'include steps/close_daily_rewards.inc' \
    'click "Choose boots"' 'click "shoes_cannon/Wear"' 'until text "Wearing"' 'key escape' 'until no text "Match boots"' \
    'end'
}

# The booster lives the weeks as well and buys the pre-match screen's extra chance before each match.
booster() {
  lived
  printf '%s\n' 'until text "Kick off"' 'wait 1' 'include steps/close_daily_rewards.inc' \
    'click "ExtraChance/Row/More"' 'wait 0.5'
}

skipped() {
  printf '%s\n' 'wait 2' 'include steps/close_daily_rewards.inc' \
    'click "Stadium"' 'until text "Skip ahead to your next match?"' 'click "Continue"'
}

script_for() {
  printf '%s\n' "options --seed $1 $content_flag" "include steps/start_career.inc" \
    "include steps/go_to_map.inc" "repeat 3" "include steps/skip_to_next_evening.inc" "end" \
    "include steps/play_match.inc" "note career" "console player.stat.diamond 999"
  for ((week = 0; week < weeks; ++week)); do
    "$2"
    printf '%s\n' 'until text "Kick off"' 'note career' 'include steps/play_match.inc' 'note career'
  done
  printf '%s\n' 'note bank' 'check career'
}

# Prints "condition rating goals shooting technique power money bought late": the means of the weeks' matches, where he
# ends, the week in which he bought the boots (0 for never), and the goals a match of the weeks' second half.
sunday() {
  awk '/^Career: /{ n++; for (i = 2; i < NF; i += 2) v[n, $i] = $(i + 1) + 0 }
    /inventory\.stash: .*shoes_cannon/ && !bought { bought = (n + 1) / 2 }
    END {
      for (k = 2; k < n; k += 2) condition += v[k, "condition"]
      weeks = (n - 1) / 2
      played = v[n, "played"] - v[1, "played"]
      rating = played ? (v[n, "rating"] * v[n, "played"] - v[1, "rating"] * v[1, "played"]) / played : 0
      half = 2 * int(weeks / 2) + 1
      printf "%.1f %.2f %.2f %d %d %d %d %d %.2f\n", condition / weeks, rating, (v[n, "goals"] - v[1, "goals"]) / weeks,
        v[n, "shooting"], v[n, "technique"], v[n, "power"], v[n, "money"], bought,
        (v[n, "goals"] - v[half, "goals"]) / (weeks - int(weeks / 2))
    }' "$1"
}

# Prints "earned|spent AMOUNT xTIMES WHAT" for each kind of movement of the bank history.
bank() {
  awk '/^Bank: /{ what = $5; for (i = 6; i <= NF; i++) what = what "_" $i; print $2, $3, $4, what }' "$1"
}

run() {
  local name=$1-$2 script=$folder/$1-$2.play log=$folder/$1-$2.log
  script_for "$1" "$2" > "$script"
  if "$driver" "$script" > "$log" 2>&1; then
    echo "$2 $1 $(sunday "$log")" > "$folder/$name.row"
    bank "$log" | sed "s/^/$2 /" > "$folder/$name.bank"
    rm "$script" "$log"
  else
    echo "$name: FAILED, see $log"
    grep -m1 -A1 -E '^FAILED at|runtime error|ERROR: AddressSanitizer' "$log"
    return 1
  fi
}

export -f plan_day news lived saver booster skipped script_for sunday bank run
export driver folder weeks content_flag
for seed in $(seq "$first" $((first + seeds - 1))); do
  printf '%s lived\n%s saver\n%s booster\n%s skipped\n' "$seed" "$seed" "$seed" "$seed"
done | xargs -P "${HOMEGROWN_JOBS:-$(nproc)}" -L1 bash -c 'run "$0" "$1"'
failed=$?
echo "weeks   seed condition rating goals shooting technique power money bought late"
sort -k1,1 -k2n "$folder"/*.row 2>/dev/null |
  awk '{ printf "%-7s %4s %9s %6s %5s %8s %9s %5s %6s %6s %5s\n", $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11 }'
cat "$folder"/*.row 2>/dev/null | awk '{ n[$1]++; for (i = 3; i <= 11; i++) s[$1, i] += $i; if ($10) { b[$1]++; w[$1] += $10 } }
  END { for (l in n) printf "mean %-7s over %d: condition %.1f, rating %.2f, goals %.2f (%.2f in the second half), shooting %.1f, technique %.1f, power %.1f, money %.0f%s\n",
    l, n[l], s[l, 3] / n[l], s[l, 4] / n[l], s[l, 5] / n[l], s[l, 11] / n[l], s[l, 6] / n[l], s[l, 7] / n[l], s[l, 8] / n[l],
    s[l, 9] / n[l], b[l] ? sprintf(", boots bought by %d in week %.1f", b[l], w[l] / b[l]) : "" }'
echo "a career's bank history on average: earned or spent, amount, times, on what"
for life in lived saver booster skipped; do
  cat "$folder"/*-"$life".bank 2>/dev/null | awk -v life="$life" -v runs="$(ls "$folder"/*-"$life".row 2>/dev/null | wc -l)" '
    { key = $2 " " $5; amount[key] += $3; times[key] += substr($4, 2) }
    END { for (k in amount) { split(k, part, " "); total[part[1]] += amount[k] / runs
            printf "%-7s %-6s %7.0f %5.1f %s\n", life, part[1], amount[k] / runs, times[k] / runs, part[2] }
          printf "%-7s total  earned %.0f, spent %.0f\n", life, total["earned"], total["spent"] }' | sort -k2,2 -k3nr
done
((failed)) && exit 1
rm -r "$folder"
