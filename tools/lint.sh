#!/usr/bin/env bash
# Checks formatting and the direction of includes. With --fix, formats instead of complaining.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
status=0

refuse() {
  if [ -n "$2" ]; then
    printf '%s\n%s\n' "$1" "$2" >&2
    status=1
  fi
}

format=(--dry-run --Werror)
[ "${1:-}" != --fix ] || format=(-i)
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 50 -P "$(nproc)" clang-format-19 "${format[@]}" || status=1

refuse "The engine must not include the game:" "$(grep -rnE '#include "(game|app)/' src/engine)"
refuse "The game must not include the application:" "$(grep -rsn '#include "app/' src/game)"
refuse "game/core stands below the rest of the game:" "$(grep -rn '#include "game/' src/game/core | grep -v '"game/core/')"
refuse "Only the application includes game/flow:" "$(grep -rn '#include "game/flow/' src/game | grep -v '^src/game/flow/')"
refuse "game/world stands below the screens and the football:" \
  "$(grep -rn '#include "game/' src/game/world | grep -vE '"game/(core|people_lookup|player|world)/')"

# Standard headers have no extension; fmt and glm are free for all.
libraries='#include <[^>]*(\.h|\.hpp)>'
refuse "Only the engine includes third-party libraries:" \
  "$(grep -rsnE "$libraries" src/game src/app | grep -vE '<(fmt|glm)/')"

game_edges=$(grep -rE '^#include "game/' src/game |
  sed -E 's|^src/game/([^/]+)/[^:]*:#include "game/([^/]+)/.*|\1 \2|' | sort -u)
refuse "Game folders must not include each other in a circle:" "$(tsort <<<"$game_edges" 2>&1 >/dev/null)"

# The layers of docs/architecture.md: a folder includes only those of the rows above, or before a semicolon of its own.
layers=$(awk -F'|' '/^\| Layer \|/ { table = 1; next } table && !/^\|/ { exit }
  table && NR > 0 && $3 ~ /`/ { row++; n = split($3, groups, ";")
    for (g = 1; g <= n; g++) { while (match(groups[g], /`[a-z_]+`/)) {
      print substr(groups[g], RSTART + 1, RLENGTH - 2), row * 10 + g; groups[g] = substr(groups[g], RSTART + RLENGTH) } } }' \
  docs/architecture.md)
refuse "Game folders must follow the layers of docs/architecture.md:" "$(awk 'NR == FNR { rank[$1] = $2; next }
  $1 != $2 && !($1 in rank) { print "src/game/" $1 " is in no layer"; next }
  $1 != $2 && !($2 in rank) { print "src/game/" $2 " is in no layer"; next }
  $1 != $2 && rank[$2] >= rank[$1] { print "src/game/" $1 " includes src/game/" $2 }' <(echo "$layers") <(echo "$game_edges") | sort -u)"

engine_edges=$(grep -rE '^#include "engine/' src/engine |
  sed -E 's|^src/engine/([^/]+)/[^:]*:#include "engine/([^/]+)/.*|\1 \2|' | sort -u)
refuse "Engine folders must not include each other in a circle:" "$(tsort <<<"$engine_edges" 2>&1 >/dev/null)"

[ $status -ne 0 ] || echo "Lint passed."
exit $status
