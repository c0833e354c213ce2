#!/usr/bin/env bash
# startup_order.sh BUILD_FOLDER: writes cmake/startup_order.txt, the functions of the game that a returning player's
# launch runs until he stands at home, for the linker to lay side by side. The code that only a later screen, a match
# or a season's end runs then lies apart, and its pages stay out of memory until they are needed. Run it again when
# start-up has changed much; a function that the list names and the game no longer has costs nothing. It needs
# valgrind.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?Name the release build folder.}" && pwd)
folder=$(mktemp -d -t homegrown-order-XXXX)
trap 'rm -rf "$folder"' EXIT

# Runs the program on the career until it stands at home, and `settling` seconds more, then the command `last` with its
# process id, and ends it as the launch bench does.
run_until_home() {
  local settling=$1 last=$2
  shift 2
  SDL_VIDEODRIVER=offscreen "$@" --data-dir "$folder/career" --size 1280x720 >"$folder/log" 2>&1 &
  local game=$!
  until grep -q 'OnWorldConstructed completed' "$folder/log"; do
    kill -0 "$game" 2>/dev/null || {
      echo "The game ended before the home:" >&2
      tail -5 "$folder/log" >&2
      exit 1
    }
    sleep 1
  done
  sleep "$settling"
  "$last" "$game"
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
}

# A career as the launch bench starts it, and a start before the counted one, which leaves what any start leaves.
echo 'include steps/start_career.inc' | "$build/homegrown_drive" --data-dir "$folder/career" - >/dev/null
run_until_home 2 true "$build/homegrown"

# Valgrind cannot read the debug information that the compiler writes: a copy without it keeps the names. A minute at
# home runs what its first frames run, however slowly they come under valgrind.
llvm-objcopy-19 --strip-debug "$build/homegrown" "$folder/homegrown"
dump_calls() {
  callgrind_control --dump "$1" >/dev/null
}
run_until_home 60 dump_calls valgrind --tool=callgrind --demangle=no --compress-strings=no \
  --callgrind-out-file="$folder/calls" "$folder/homegrown"
# Each name as the linker knows it, without the depth of recursion that the counts give some.
awk -v program="$folder/homegrown" '
  /^ob=/ { inside = substr($0, 4) == program }
  /^fn=/ && inside {
    name = substr($0, 4)
    sub(/\047[0-9]+$/, "", name)
    if (!seen[name]++) print name
  }
' "$folder"/calls.* | LC_ALL=C sort >"$root/cmake/startup_order.txt"
echo "$(wc -l <"$root/cmake/startup_order.txt") functions run until the home"
