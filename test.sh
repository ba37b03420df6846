#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: as released, and under the sanitizers.
# Arguments go to ctest, as in `./test.sh -R Battle`.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

need "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The tests on older SQLite libraries fetch their sources with npm, which comes with some builds of Node.js.
command -v npm >/dev/null || need npm
for preset in release sanitize; do
    cmake --preset $preset --log-level=WARNING -DQDR_BUILD_TESTS=ON
    cmake --build --preset $preset
    tests/isolated.sh ctest --test-dir build/$preset --parallel "$(nproc)" --timeout 600 --output-on-failure "$@"
done
