#!/usr/bin/env bash
# The stage maps as the program plays them: with --log-spawns, a headless
# invincible run of each stage carries out the rows of its map in table order,
# each on frame 16 T - 1280 (T the row's time) while the scroll has never
# stood still, and no row outside a band is dropped. Stages 1, 2, 3 and 6 run
# to their mid-boss row (the rest waits for the mid-boss to fall); stages 4,
# 5 and 7 run to their boss row.
#   stage_maps.sh KORVANE SOURCE_DIR
set -u
exe="$1"
src="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"
failures=0

# The rows of a map source as "time code x y param group", one a line.
rows_of() {
  sed -n 's/^ *at(\(.*\)),$/\1/p' "$1" | tr -d ' ' | awk -F, '
    function code_of(text,    n) {
      if (text == "warning") return 100025
      n = text; gsub(/[^0-9]/, "", n); n += 0
      if (text ~ /^enemy/) return 100 + n
      if (text ~ /^piece/) return n
      return -1
    }
    {
      if ($2 ~ /^gated/) {
        g = $2; gsub(/[^0-9]/, "", g)
        print $1, 1000 * g + code_of($3), $4, $5, $6, g
      } else {
        print $1, code_of($2), $3, $4, $5, 0
      }
    }'
}

# each stage and the code of the last row it must reach
for run in "1 15" "2 15" "3 115" "4 1" "5 1" "6 17" "7 1"; do
  set -- $run
  stage=$1 last_code=$2
  table="$root/table$stage"
  rows_of "$src/src/enemies/stage${stage}_map.cpp" > "$table"
  # Play until the last required row is due.
  last_time=$(awk -v c="$last_code" '$1 < 10000 && $2 == c { t = $1 } END { print t + 0 }' "$table")
  if [ "$last_time" -le 0 ]; then echo "stage $stage: no row with code $last_code"; failures=$((failures + 1)); continue; fi
  frames=$((16 * last_time - 1280 + 1))
  log="$root/log$stage"
  if ! "$exe" --headless --root "$root" --stage "$stage" --invincible --autopilot --frames "$frames" \
      --log-spawns > "$log" 2>&1; then
    echo "stage $stage: the run failed"; failures=$((failures + 1)); continue
  fi
  if ! awk -v stage="$stage" -v last_time="$last_time" -v last_code="$last_code" '
      FNR == NR { n++; t[n] = $1; code[n] = $2; x[n] = $3; y[n] = $4; p[n] = $5; g[n] = $6; next }
      $1 == "spawn" {
        i++
        if ($3 != stage) { print "stage " stage ": a row logged for stage " $3; bad = 1; next }
        if (i > n) { print "stage " stage ": more rows logged than the map holds"; bad = 1; next }
        want = 16 * t[i] - 1280
        if ($5 != want || $7 != code[i] || $9 != x[i] || $11 != y[i] || $13 != p[i]) {
          print "stage " stage " row " i ": logged \"" $0 "\", map has time " t[i] " (frame " want ") code " code[i] " at " x[i] ", " y[i] " param " p[i]
          bad = 1
        }
        if ($14 == "dropped" && g[i] == 0) { print "stage " stage " row " i ": an ungated row was dropped: " $0; bad = 1 }
      }
      END {
        need = 0
        for (k = 1; k <= n; k++) if (t[k] <= last_time) need = k
        if (i < need) { print "stage " stage ": " i " rows logged, " need " due by time " last_time; bad = 1 }
        if (code[need] != last_code) { print "stage " stage ": the last row due is not code " last_code; bad = 1 }
        exit bad
      }' "$table" "$log"; then
    failures=$((failures + 1))
  else
    echo "stage $stage: $(grep -c '^spawn' "$log") rows on time, up to time $last_time"
  fi
done
exit $failures
