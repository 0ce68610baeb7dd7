#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of helivar-chart drawing the screen chart into a PNG, of tracing the horizon of a
# 12-megapixel photo, and of reading 80-megapixel photos (scaled while decoded), as /usr/bin/time
# measures them.
# usage: bench-memory.sh [BUILD_DIR]   (default build-bench)
set -euo pipefail
build=${1:-build-bench}
target_kb=$((60 * 1024))
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if [ ! -x "$build/bin/helivar-chart" ]; then
  echo "no $build/bin/helivar-chart: build it first" >&2
  exit 1
fi

echo "== helivar-chart --latitude 51 -o chart.png, peak memory"
/usr/bin/time -v "$build/bin/helivar-chart" --latitude 51 -o "$out/chart.png" 2> "$out/time.txt"
grep -E "Maximum resident set size|Elapsed \(wall clock\)" "$out/time.txt" | sed 's/^\s*/  /'
kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$out/time.txt")
report() {  # KB TARGET_MB
  if [ "$1" -le $(($2 * 1024)) ]; then
    echo "  $(($1 / 1024)) MB, within the $2 MB target"
  else
    echo "  $(($1 / 1024)) MB, over the $2 MB target"
  fi
}
report "$kb" $((target_kb / 1024))

if [ -x "$build/bin/photo-memory-probe" ]; then
  echo "== the horizon traced from a 12-megapixel photo, peak memory"
  "$build/bin/photo-memory-probe" make "$out/photo.jpg"
  /usr/bin/time -v "$build/bin/photo-memory-probe" trace "$out/photo.jpg" > /dev/null 2> "$out/time.txt"
  grep -E "Maximum resident set size|Elapsed \(wall clock\)" "$out/time.txt" | sed 's/^\s*/  /'
  report "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$out/time.txt")" 300
  for kind in png jpg; do
    echo "== an 80-megapixel photo ($kind) read, peak memory"
    "$build/bin/photo-memory-probe" make-big "$out/big.$kind"
    /usr/bin/time -v "$build/bin/photo-memory-probe" read "$out/big.$kind" 2> "$out/time.txt" | sed 's/^/  /'
    grep -E "Maximum resident set size|Elapsed \(wall clock\)" "$out/time.txt" | sed 's/^\s*/  /'
    report "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$out/time.txt")" 300
  done
  # Files of at most 1 MB that claim or hold far more than they are worth: each is read within
  # the budget or refused, within 2 s and 300 MB.
  mkdir "$out/small"
  "$build/bin/photo-memory-probe" make-hostile "$out/small"
  for photo in "$out"/small/*; do
    echo "== $(basename "$photo") ($(($(stat -c %s "$photo") / 1024)) KB) read or refused"
    /usr/bin/time -v -o "$out/time.txt" "$build/bin/photo-memory-probe" read "$photo" 2>&1 |
      sed 's/^/  /' || true
    grep -E "Elapsed \(wall clock\)" "$out/time.txt" | sed 's/^\s*/  /'
    report "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$out/time.txt")" 300
  done
fi
