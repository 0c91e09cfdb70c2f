#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/ and fuzzes each for SECONDS
# (default 60) on its corpus, one after the other.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. scripts/fuzz.sh 600 replay music
# Each target starts from its seeds (fuzz/seeds/, and the cuts of our
# generated data in build-fuzz/seeds/), its regression cases
# (fuzz/regressions/) and what earlier runs found (build-fuzz/corpus/, kept
# between runs). Any crash, leak, hang or sanitizer report ends that target:
# the script prints the input that caused it (kept in build-fuzz/reports/),
# goes on with the others and exits with status 1.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
[ $# -gt 0 ] && shift
case "$seconds" in ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2; exit 2 ;; esac
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(replay records bindings picture sound music input_script command_line)

# clang and its fuzzer runtime come with the rest of the build's packages.
if ! command -v clang++ >/dev/null || ! compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a" >/dev/null; then
  "$here/scripts/setup.sh"
fi
"$here/scripts/build.sh" fuzz
build="$here/build-fuzz"

# The longest input worth trying, by format: a few hundred frames of replay,
# a record file's number, a corner of a picture, a second of sound.
max_len() {
  case "$1" in
    replay) echo 2048 ;; records|bindings) echo 512 ;; picture|sound) echo 16384 ;;
    music) echo 20000 ;; input_script) echo 2048 ;; command_line) echo 1024 ;; *) echo 4096 ;;
  esac
}

status=0
summary=()
for t in "${targets[@]}"; do
  exe="$build/fuzz_$t"
  if [ ! -x "$exe" ]; then echo "no fuzz target $t" >&2; exit 2; fi
  corpus="$build/corpus/$t"
  reports="$build/reports/$t"
  mkdir -p "$corpus" "$reports"
  log="$reports/last-run.log"
  dict=()
  [ -f "$here/fuzz/dict/$t.dict" ] && dict=(-dict="$here/fuzz/dict/$t.dict")
  inputs=("$corpus")
  for d in "$here/fuzz/seeds/$t" "$build/seeds/$t" "$here/fuzz/regressions/$t"; do
    [ -d "$d" ] && inputs+=("$d")
  done
  echo "=== fuzz_$t: $seconds s ==="
  set +e
  "$exe" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=20 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$reports/" "${dict[@]}" \
    "${inputs[@]}" >"$log" 2>&1
  rc=$?
  set -e
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
  execs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | cut -d' ' -f2)"
  if [ "$rc" -ne 0 ]; then
    status=1
    summary+=("fuzz_$t: REPORT after ${execs:-?} runs, cov ${cov:-?} edges")
    echo "fuzz_$t found a fault (exit $rc); the report:"
    grep -A40 -m1 'ERROR: \|runtime error\|==[0-9]*==\|deadly signal\|ALARM\|out-of-memory\|malloc(' "$log" | head -60
    for input in $(grep -o "Test unit written to [^ ]*" "$log" | cut -d' ' -f5); do
      echo "--- the input, $input ($(stat -c %s "$input") bytes):"
      xxd "$input" | head -40
    done
  else
    summary+=("fuzz_$t: $seconds s, ${execs:-?} runs, cov ${cov:-?} edges, no report")
  fi
done
echo "=== summary ==="
printf '%s\n' "${summary[@]}"
exit "$status"
