#!/bin/sh
# Writes the golden files anew from their seeded scripts, after a change to a rule that is meant
# to change them: every tests/golden/NAME.tvs makes tests/golden/NAME.TOP, the sample history
# makes data/share/TOVAN2.TOP, and the automatic vent table is written by its test.
#   scripts/make-golden.sh [BUILD]     (BUILD defaults to build)
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for script in "$root"/tests/golden/*.tvs; do
  name="$(basename "$script" .tvs)"
  (cd "$work" && "$build/bin/tovan-batch" "$script" >/dev/null)
  cp "$work/$name.TOP" "$root/tests/golden/$name.TOP"
  echo "tests/golden/$name.TOP"
done
(cd "$work" && "$build/bin/tovan-batch" "$root/data/sample-history.tvs" >/dev/null)
cp "$work/TOVAN2.TOP" "$root/data/share/TOVAN2.TOP"
echo "data/share/TOVAN2.TOP"

TOVAN_WRITE_GOLDEN="$root/tests/golden" "$build/bin/auto_vent_test" \
  --gtest_filter='AutoVent.*' >/dev/null
echo "tests/golden/auto-vents.txt"
