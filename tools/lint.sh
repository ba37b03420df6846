#!/usr/bin/env bash
# Runs clang-tidy on every source, or on those whose paths match the arguments: `tools/lint.sh src/battle`.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

need "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang-tidy
cmake --preset release --log-level=WARNING -DQDR_BUILD_TESTS=ON
run-clang-tidy -quiet -p build/release "$@"
