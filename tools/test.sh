#!/usr/bin/env bash
# Builds everything and runs all tests under Wine in a display of their own.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$src/build}
mkdir -p "$build"
BUILD_DIR=$build "$src/tools/build.sh" -DGRIMPLAN_TESTS=ON
unset GRIMPLAN_USE_DISPLAY
# The session starts with its output to files (see wine-session.sh), then ctest
# may capture the output of every later wine process.
"$src/tools/wine-session.sh" up "$build" >/dev/null
status=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 900) || status=$?
"$src/tools/wine-session.sh" down "$build"
exit $status
