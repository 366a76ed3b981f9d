#!/bin/sh
# Runs every fuzz target of the sanitizer build BUILD: first once over each
# input of its seed corpus (fuzz/corpus/NAME) and its regression inputs
# (tests/fuzz/NAME), then for SECONDS on its own, new inputs going to
# BUILD/fuzz-corpus/NAME. Prints the executions of each target; a crash or
# a broken property stops with the input saved under BUILD/fuzz-crashes.
set -eu
build="$1"; seconds="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp"
export ASAN_OPTIONS="halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p "$build/fuzz-crashes"
found=0
for target in "$build"/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  found=1
  name=$(basename "$target" _fuzz)
  seeds="$root/fuzz/corpus/$name"
  regressions="$root/tests/fuzz/$name"
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  log="$build/fuzz-$name.log"
  inputs="$seeds"
  [ -d "$regressions" ] && inputs="$inputs $regressions"
  # shellcheck disable=SC2086
  if ! "$target" -runs=0 $inputs > "$log" 2>&1; then
    cat "$log"; echo "fuzz $name: a seed or regression input fails"; exit 1
  fi
  # shellcheck disable=SC2086
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$build/fuzz-crashes/$name-" "$work" $inputs > "$log" 2>&1; then
    tail -n 60 "$log"; echo "fuzz $name: failed, the input is in $build/fuzz-crashes"; exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz $name: $runs executions in $seconds s, no failure"
done
[ "$found" = 1 ] || { echo "no fuzz targets in $build/fuzz"; exit 1; }
