#!/usr/bin/env bash
# Builds the benchmark program into the build folder, starts the build tree's
# Wine session, registers tethrin.ocx there and runs the benchmark, its output
# to build/bench.txt, then prints it.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$src/build}
mkdir -p "$build"
BUILD_DIR=$build "$src/tools/build.sh" -DGRIMPLAN_TESTS=ON
unset GRIMPLAN_USE_DISPLAY
eval "$("$src/tools/wine-session.sh" up "$build")"
timeout 60 wine regsvr32 /s "$(winepath -w "$build/minmax/tethrin.ocx")" </dev/null >/dev/null 2>&1
status=0
timeout 600 wine "$build/bench/grimplan_bench.exe" "$(winepath -w "$build/app/grimplan.exe")" \
  "$(winepath -w "$build/bench/bare_window.exe")" </dev/null >"$build/bench.txt" 2>"$build/bench.log" || status=$?
"$src/tools/wine-session.sh" down "$build"
cat "$build/bench.txt"
exit $status
