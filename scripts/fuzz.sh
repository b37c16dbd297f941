#!/bin/sh
# The topographic reader's fuzz target, which cmake builds into BUILD/fuzz (default build/fuzz)
# when clang with libFuzzer is on PATH.
#   scripts/fuzz.sh run [SECONDS]  fuzzes for SECONDS (default 600) on one core. New inputs go to
#                                  BUILD/fuzz/work, an input that fails to BUILD/fuzz/crash-*.
#   scripts/fuzz.sh coverage       llvm-cov's report of how much of the reader the corpus, the
#                                  regressions and BUILD/fuzz/work reach.
#   scripts/fuzz.sh merge          replaces tests/fuzz/corpus with the smallest set of it and
#                                  BUILD/fuzz/work that reaches the same coverage.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
FUZZ=$BUILD/fuzz
CORPUS=tests/fuzz/corpus
REGRESSIONS=tests/fuzz/regressions

if [ ! -x "$FUZZ/topo_fuzz" ]; then
  echo "No fuzz target in $FUZZ. It needs clang and libFuzzer when cmake configures the build:"
  echo "  sudo apt-get install clang-14 libclang-rt-14-dev && make build"
  exit 1
fi
tool() {  # the versioned LLVM tool that matches clang 14, else the plain one
  command -v "$1-14" || command -v "$1" || { echo "$1 not found (apt-get install llvm-14)" >&2; exit 1; }
}
mkdir -p "$FUZZ/work"

case "${1:-}" in
run)
  seconds=${2:-600}
  status=0
  "$FUZZ/topo_fuzz" -max_total_time="$seconds" -print_final_stats=1 -dict=tests/fuzz/topo.dict \
    -artifact_prefix="$FUZZ/crash-" "$FUZZ/work" "$CORPUS" "$REGRESSIONS" 2>"$FUZZ/fuzz.log" ||
    status=$?
  grep -E "^(#[0-9]+.*(pulse|DONE)|stat::|==[0-9]+==ERROR|SUMMARY|topo_fuzz:)" "$FUZZ/fuzz.log" || true
  if [ "$status" -ne 0 ]; then
    echo "The fuzz target failed (exit status $status); the input is in $FUZZ/crash-*," \
      "the whole log in $FUZZ/fuzz.log."
    exit "$status"
  fi
  echo "No failure in $seconds s; $(ls "$FUZZ/work" | wc -l) inputs in $FUZZ/work."
  ;;
coverage)
  rm -rf "$FUZZ/coverage" && mkdir -p "$FUZZ/coverage"
  LLVM_PROFILE_FILE="$FUZZ/coverage/%p.profraw" "$FUZZ/topo_fuzz_coverage" -runs=0 \
    "$CORPUS" "$REGRESSIONS" "$FUZZ/work" 2>"$FUZZ/coverage/replay.log"
  "$(tool llvm-profdata)" merge -sparse "$FUZZ"/coverage/*.profraw -o "$FUZZ/coverage/reader.profdata"
  "$(tool llvm-cov)" report "$FUZZ/topo_fuzz_coverage" -instr-profile="$FUZZ/coverage/reader.profdata" \
    src/model/topo_format.cpp src/platform/numbers.cpp
  echo "Lines never run: $(tool llvm-cov) show $FUZZ/topo_fuzz_coverage" \
    "-instr-profile=$FUZZ/coverage/reader.profdata src/model/topo_format.cpp"
  ;;
merge)
  rm -rf "$FUZZ/merged" && mkdir -p "$FUZZ/merged"
  # Edges only, not hit counts: the corpus stays a few hundred KB, not megabytes.
  "$FUZZ/topo_fuzz" -merge=1 -use_counters=0 "$FUZZ/merged" "$CORPUS" "$FUZZ/work" \
    2>"$FUZZ/merge.log"
  rm -f "$CORPUS"/* && cp "$FUZZ"/merged/* "$CORPUS"/
  echo "$CORPUS: $(ls "$CORPUS" | wc -l) files, $(cat "$CORPUS"/* | wc -c) bytes"
  ;;
*)
  sed -n '2,10s/^# \{0,1\}//p' "$0"
  exit 2
  ;;
esac
