#!/bin/sh
# The soak: seeded automatic histories to 100 layers through tovan-batch built with
# AddressSanitizer and UndefinedBehaviorSanitizer, each verified as every layer opens and at its
# end, saved and opened again. Some histories run static eruptions for a while, on Mars or at
# 8 x Earth gravity, at Fast speed or from the "a" switch at start-up.
#   scripts/soak.sh [RUNS [JOBS]]      1000 runs on every core unless told
#   scripts/soak.sh script N           prints the script of run N
# Environment: FIRST (the first run's number, 1), BATCH (a tovan-batch to use instead of the
# sanitizer build, which is then not built), BUILD_ASAN (that build's folder, build-asan),
# RUN_TIMEOUT (seconds a run may take, 1800).
# Prints a progress line every few seconds and a summary; exits 1 when any run failed.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"

# The script of run n. Its choices come from n alone, so that a failed run can be run again.
script_for() {
  n=$1
  fast=$((n % 4 == 0))
  echo "# soak run $n"
  echo "seed $n"
  echo "verify phases"
  case $((n % 5)) in
    1) echo "choose mnuGmars" ;;
    3) echo "choose mnuG8" ;;
  esac
  case $((n % 3)) in
    0) # Erupt in automatic mode until the history holds its hundred layers.
      [ $fast = 1 ] && echo "switches /f"
      echo "choose mnuAuto"
      echo "erupt" ;;
    1) # The "a" switch writes the history at start-up.
      if [ $fast = 1 ]; then echo "switches /af"; else echo "switches /a"; fi ;;
    2) # Static eruptions for a few bursts from some phase on, then on to the end.
      [ $fast = 1 ] && echo "switches /f"
      echo "choose mnuAuto"
      echo "erupt until phase $((n * 7 % 90))"
      echo "verify"
      echo "choose mnuStatic"
      echo "choose mnuAuto"
      echo "erupt until burst $((1 + n % 5))"
      echo "verify"
      echo "choose mnuStatic"
      echo "choose mnuAuto"
      echo "erupt" ;;
  esac
  # A full section erupts on static.
  if [ $((n % 7)) = 0 ]; then
    echo "erupt until burst 2"
  fi
  echo "verify"
  echo "print curPhase"
  echo "save soak.TOP"
  echo "open soak.TOP"
  echo "verify"
}

# Runs n in a folder of its own and judges it: one line "n ok LAYERS" or "n FAIL REASON" in
# results/n; the folder stays only when the run failed.
run_one() {
  n=$1
  dir="$SOAK_WORK/runs/$n"
  mkdir -p "$dir"
  script_for "$n" > "$dir/run.tvs"
  status=0
  (cd "$dir" && timeout "$RUN_TIMEOUT" "$SOAK_BATCH" run.tvs > out 2> err) || status=$?
  layers="$(sed -n 's/^curPhase=//p' "$dir/out" | tail -n 1)"
  verified="$(grep -c '^verify: ok$' "$dir/out" || true)"
  wanted="$(grep -c '^verify$' "$dir/run.tvs" || true)"
  reason=""
  if grep -q 'Sanitizer\|runtime error' "$dir/err"; then
    reason="sanitizer report"
  elif grep -q 'Assertion .* failed' "$dir/err"; then
    reason="$(grep -m 1 'Assertion .* failed' "$dir/err")"
  elif [ "$status" = 124 ]; then
    reason="did not end in $RUN_TIMEOUT s"
  elif grep -v '^verify: ok$' "$dir/out" | grep -q '^verify: '; then
    reason="$(grep -v '^verify: ok$' "$dir/out" | grep -m 1 '^verify: ')"
  elif [ "$status" != 0 ]; then
    reason="exit status $status: $(head -n 1 "$dir/err")"
  elif [ -s "$dir/err" ]; then
    reason="standard error: $(head -n 1 "$dir/err")"
  elif [ "$layers" != 100 ]; then
    reason="the history ended with ${layers:-no} layers"
  elif [ "$verified" != "$wanted" ]; then
    reason="$verified of $wanted verifications said ok"
  fi
  if [ -z "$reason" ]; then
    echo "$n ok $layers" > "$SOAK_WORK/results/$n"
    rm -rf "$dir"
  else
    echo "$n FAIL $reason" > "$SOAK_WORK/results/$n"
  fi
}

if [ "${1:-}" = script ]; then
  script_for "$2"
  exit 0
fi
if [ "${1:-}" = one ]; then
  run_one "$2"
  exit 0
fi

runs="${1:-${RUNS:-1000}}"
jobs="${2:-${JOBS:-$(nproc)}}"
first="${FIRST:-1}"
last=$((first + runs - 1))
RUN_TIMEOUT="${RUN_TIMEOUT:-1800}"

if [ -z "${BATCH:-}" ]; then
  # Besides the sanitizers: the standard library checks every index of its arrays (the record's
  # tables are std::arrays inside one struct, where AddressSanitizer sees no overflow), and GCC's
  # UndefinedBehaviorSanitizer also checks conversions of reals to integers.
  asan="${BUILD_ASAN:-$root/build-asan}"
  sanitizers="-fsanitize=address,undefined,float-cast-overflow"
  cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" > /dev/null
  cmake --build "$asan" -j "$jobs" --target tovan-batch > /dev/null
  BATCH="$asan/bin/tovan-batch"
fi
SOAK_BATCH="$(cd "$(dirname "$BATCH")" && pwd)/$(basename "$BATCH")"
SOAK_WORK="$(mktemp -d "${TMPDIR:-/tmp}/tovan-soak.XXXXXX")"
mkdir -p "$SOAK_WORK/runs" "$SOAK_WORK/results"
# Qt's own libraries keep a few allocations to the end, which are not the program's leaks.
printf 'leak:libdbus-1.so\nleak:libfontconfig.so\n' > "$SOAK_WORK/lsan.supp"
export SOAK_BATCH SOAK_WORK RUN_TIMEOUT
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$SOAK_WORK/lsan.supp"

echo "soak: runs $first to $last, $jobs at a time, through $SOAK_BATCH"
start=$(date +%s)
elapsed() {
  s=$(($(date +%s) - start))
  printf '%dm%02ds' $((s / 60)) $((s % 60))
}
progress() {
  done=$(find "$SOAK_WORK/results" -type f | wc -l)
  failed=$(cat "$SOAK_WORK/results"/* 2> /dev/null | grep -c ' FAIL ' || true)
  echo "soak: $done of $runs runs done, $failed failed, $(elapsed)"
}

seq "$first" "$last" | xargs -P "$jobs" -n 1 sh "$root/scripts/soak.sh" one &
pool=$!
ticks=0
while kill -0 "$pool" 2> /dev/null; do
  sleep 1
  ticks=$((ticks + 1))
  if [ $((ticks % 10)) = 0 ] && kill -0 "$pool" 2> /dev/null; then progress; fi
done
wait "$pool" || true

done=$(find "$SOAK_WORK/results" -type f | wc -l)
failed=$(cat "$SOAK_WORK/results"/* 2> /dev/null | grep -c ' FAIL ' || true)
layers=$(cat "$SOAK_WORK/results"/* 2> /dev/null | awk '$2 == "ok" { s += $3 } END { print s + 0 }')
reports=$(cat "$SOAK_WORK/results"/* 2> /dev/null | grep -c 'sanitizer report' || true)
echo "soak: $done runs, $failed failed, $(elapsed) wall time, $layers layers built and verified," \
  "$reports with a sanitizer report"
if [ "$failed" != 0 ] || [ "$done" != "$runs" ]; then
  cat "$SOAK_WORK/results"/* | grep ' FAIL ' | sort -n | head -n 20 | sed 's/^/soak: run /'
  echo "soak: the failed runs' scripts and output are in $SOAK_WORK/runs"
  exit 1
fi
rm -rf "$SOAK_WORK"
