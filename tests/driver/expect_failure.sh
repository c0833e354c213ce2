#!/usr/bin/env bash
# Runs the driver on a script that must fail. The script's first line says where and how: "# fails at 7: the words".
# The driver must exit non-zero, name that line, say those words and show what was on screen.
set -uo pipefail
driver=$1
script=$2

promise=$(head -n 1 "$script")
promise=${promise#"# fails at "}
line=${promise%%:*}
words=${promise#*: }

if output=$("$driver" "$script" 2>&1); then
  echo "$output"
  echo "The script passed."
  exit 1
fi
for wanted in "FAILED at $script:$line: " "$words" "texts: "; do
  if ! grep -qF -- "$wanted" <<<"$output"; then
    echo "$output"
    echo "The driver did not say: $wanted"
    exit 1
  fi
done
