#!/usr/bin/env bash
# Checks the generated sound effects and music in the data folder given as
# the only argument: every one of the game's 39 WAV effects and 18 Ogg Vorbis
# tracks must exist, have the format the game expects, decode completely,
# last as long as its use needs, be audible, and not clip. Each effect,
# played at the game's volume for it, must be as loud as its role asks
# (within 1 dB), or as loud as that volume lets a file that keeps its peaks
# under -1 dBFS be. The tracks the game loops must also join their end to
# their start without a click.
set -u

data=${1:?usage: sound_files.sh DATA_DIR}
command -v sox >/dev/null || { echo "sox is not installed"; exit 1; }

effects=(hit bak1 tekitama tekitama2 bak2 bak3 cursol jikishot_m1 jikishot_c3_2
  charge boss_laser item_bonus tekitama3 decide maxim baku4 baku5 jikishot_s1
  jikishot_c3 jikishot_s2 jikishot_m2 jikishot_m3 jikishot_c2 jikishot_s3
  jikishot_c1 jikishot_s2_2 power_up extend jikishot_m4 jikishot_s4 jikishot_c4
  wincrash new_beam new_laser new_laser2 new_gun new_gun2 new_fire new_mizu)
looping=(stage1 stage2 stage3 stage4 stage5 stage6 boss1 boss2 boss3 boss4 boss5 boss6 boss7)

passed=0
failed=0
fail() {
  echo "FAIL $1: $2"
  failed=$((failed + 1))
}

# Seconds between `lo` and `hi` (inclusive).
within() { awk -v x="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(x >= lo && x <= hi) }'; }

# check NAME FILE ENCODING CHANNELS MIN_SECONDS MAX_SECONDS MIN_RMS_DB
check() {
  local name=$1 file=$2 encoding=$3 channels=$4 min_s=$5 max_s=$6 min_rms=$7
  if [ ! -f "$file" ]; then
    fail "$name" "missing"
    return
  fi
  local info
  if ! info=$(sox --i "$file" 2>&1); then
    fail "$name" "not a sound file: $info"
    return
  fi
  local enc rate chans dur
  enc=$(sox --i -e "$file")
  rate=$(sox --i -r "$file")
  chans=$(sox --i -c "$file")
  dur=$(sox --i -D "$file")
  case "$enc" in
    *"$encoding"*) ;;
    *) fail "$name" "encoding is '$enc', expected $encoding"; return ;;
  esac
  [ "$rate" = 44100 ] || { fail "$name" "sample rate $rate, expected 44100"; return; }
  case " $channels " in
    *" $chans "*) ;;
    *) fail "$name" "$chans channels, expected $channels"; return ;;
  esac
  if [ "$encoding" = "Signed Integer PCM" ] && [ "$(sox --i -b "$file")" != 16 ]; then
    fail "$name" "not 16-bit"
    return
  fi
  within "$dur" "$min_s" "$max_s" || { fail "$name" "lasts $dur s, expected $min_s..$max_s s"; return; }

  # Decode it all and measure.
  local stats peak rms
  if ! stats=$(sox "$file" -n stats 2>&1); then
    fail "$name" "does not decode: $stats"
    return
  fi
  peak=$(awk '/^Pk lev dB/ { print $4 }' <<<"$stats")
  rms=$(awk '/^RMS lev dB/ { print $4 }' <<<"$stats")
  [ -n "$peak" ] && [ -n "$rms" ] || { fail "$name" "no level measured"; return; }
  within "$peak" -200 -0.5 || { fail "$name" "peak $peak dBFS: clips or nearly clips"; return; }
  within "$rms" "$min_rms" 0 || { fail "$name" "RMS $rms dBFS: silent or nearly so"; return; }
  echo "ok   $name  ${dur}s  peak ${peak} dBFS  RMS ${rms} dBFS"
  passed=$((passed + 1))
}

# The step across the loop seam (last sample -> first sample) must be no
# larger than the largest step between neighbouring samples within 64
# samples either side of it, in both channels: a click stands out there.
check_seam() {
  local name=$1 file=$2 w=64
  local result
  result=$({ sox "$file" -t raw -e signed -b 16 -c 2 - trim -${w}s
             sox "$file" -t raw -e signed -b 16 -c 2 - trim 0 ${w}s; } 2>/dev/null |
    od -An -v -td2 -w4 |
    awk -v w=$w '
      { l[NR] = $1; r[NR] = $2 }
      END {
        if (NR != 2 * w) { print "bad"; exit }
        out = ""
        for (c = 0; c < 2; c++) {
          local_max = 0
          for (i = 2; i <= NR; i++) {
            d = c ? r[i] - r[i - 1] : l[i] - l[i - 1]
            if (d < 0) d = -d
            if (i == w + 1) seam = d
            else if (d > local_max) local_max = d
          }
          out = out " " seam " " local_max
        }
        print out
      }')
  local sl ml sr mr
  read -r sl ml sr mr <<<"$result"
  if [ "$sl" = bad ] || [ -z "$mr" ]; then
    fail "$name seam" "cannot read the ends of the file"
  elif [ "$sl" -gt "$ml" ] || [ "$sr" -gt "$mr" ]; then
    fail "$name seam" "click at the loop point: step $sl/$sr against at most $ml/$mr nearby"
  else
    echo "ok   $name seam  step $sl/$sr, largest nearby $ml/$mr"
    passed=$((passed + 1))
  fi
}

for e in "${effects[@]}"; do
  check "$e.wav" "$data/$e.wav" "Signed Integer PCM" "1 2" 0.02 3 -40
done

for t in "${looping[@]}"; do
  check "$t.ogg" "$data/$t.ogg" Vorbis 2 60 120 -30
done
check stage7.ogg "$data/stage7.ogg" Vorbis 2 60 120 -30
check opdemo.ogg "$data/opdemo.ogg" Vorbis 2 30 90 -30
check mdemo.ogg "$data/mdemo.ogg" Vorbis 2 30 90 -30
check warning.ogg "$data/warning.ogg" Vorbis 2 4 6 -30
check gameover.ogg "$data/gameover.ogg" Vorbis 2 10 20 -30

for t in "${looping[@]}"; do
  [ -f "$data/$t.ogg" ] && check_seam "$t" "$data/$t.ogg"
done

# The game's playback volume of each effect (10000 full, each unit below it
# 1/100 dB off) and the loudness its role asks for in the game (the RMS of
# its loudest 50 ms, dBFS): big explosions -17, bursts -20, rewards -21,
# menus -22, heavy shots -23, rapid shots -25, the hit tick -28.
check_loudness() {
  local name=$1 volume=$2 target=$3 file="$data/$1.wav"
  [ -f "$file" ] || return
  local loudest
  loudest=$(sox "$file" -t raw -e signed -b 16 -c 1 - 2>/dev/null | od -An -v -td2 -w2 |
    awk -v w=2205 '{ x[NR] = $1 / 32768; s += x[NR] * x[NR]; if (NR > w) s -= x[NR - w] * x[NR - w]
                     if (NR >= w && s > best) best = s }
                   END { if (NR < w) w = NR; print (best > 0 ? 10 * log(best / w) / log(10) : -200) }')
  awk -v l="$loudest" -v v="$volume" -v t="$target" -v n="$name" 'BEGIN {
    table = (v - 10000) / 100; game = l + table; reachable = -1 + table
    want = t < reachable ? t : reachable
    if (game < want - 1.0) { printf "FAIL %s loudness: %.1f dBFS in the game, its role asks %.1f (%.1f within reach)\n", n, game, t, want; exit 1 }
    printf "ok   %s loudness %.1f dBFS in the game (role %.1f)\n", n, game, t }' && passed=$((passed + 1)) || failed=$((failed + 1))
}
while read -r name volume target; do
  check_loudness "$name" "$volume" "$target"
done <<'TABLE'
hit 8700 -28
bak1 8600 -17
tekitama 8300 -25
tekitama2 8500 -23
bak2 8550 -20
bak3 8600 -17
cursol 8300 -22
jikishot_m1 8700 -25
jikishot_c3_2 8200 -17
charge 8500 -21
boss_laser 8500 -23
item_bonus 8500 -21
tekitama3 8400 -25
decide 8300 -22
maxim 8500 -21
baku4 8600 -17
baku5 8600 -17
jikishot_s1 8000 -23
jikishot_c3 8000 -23
jikishot_s2 8000 -23
jikishot_m2 8000 -25
jikishot_m3 8700 -25
jikishot_c2 8700 -23
jikishot_s3 8000 -25
jikishot_c1 8000 -23
jikishot_s2_2 8000 -20
power_up 8000 -21
extend 8000 -21
jikishot_m4 8800 -25
jikishot_s4 8700 -23
jikishot_c4 8700 -17
wincrash 8700 -20
new_beam 8700 -23
new_laser 8700 -23
new_laser2 8700 -23
new_gun 9700 -25
new_gun2 8700 -23
new_fire 8700 -23
new_mizu 8700 -20
TABLE

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
