#!/usr/bin/env bash
# Builds everything and runs all tests under Wine in a display of their own,
# after the rules' tests built with the host's own compiler (into <build>-native).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$src/build}
mkdir -p "$build"
BUILD_DIR=$build "$src/tools/build.sh" -DGRIMPLAN_TESTS=ON

native=$build-native
cmake -S "$src" -B "$native" -DGRIMPLAN_NATIVE=ON >"$native.configure.log" 2>&1 || {
  cat "$native.configure.log" >&2; exit 1; }
cmake --build "$native" -j "$(nproc)"
(cd "$native" && ctest --output-on-failure)

unset GRIMPLAN_USE_DISPLAY
# The session starts with its output to files (see wine-session.sh), then ctest
# may capture the output of every later wine process.
"$src/tools/wine-session.sh" up "$build" >/dev/null
status=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 900) || status=$?
"$src/tools/wine-session.sh" down "$build"
exit $status
