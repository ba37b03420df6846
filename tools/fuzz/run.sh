#!/usr/bin/env bash
# Fuzzes the level, atlas and skeleton readers side by side, starting from the shipped files: `run.sh [SECONDS]`.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh

need "${GAME_PACKAGES[@]}" clang libclang-rt-dev
cmake --preset sanitize -B build/fuzz --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
cmake --build build/fuzz --target qdr-fuzz

cd build/fuzz
mkdir -p corpus/{level,atlas,skeleton}
cp assets/theme_1/*.txt corpus/level
cp assets/skeletons/*.atlas corpus/atlas
for atlas in assets/skeletons/*.atlas; do
    cat "$atlas" "${atlas%.atlas}.json" >"corpus/skeleton/$(basename "$atlas" .atlas)"
done
printf '%s\n' level atlas skeleton | xargs -P3 -I@ \
    env QDR_READER=@ ./qdr-fuzz corpus/@ -max_total_time="${1:-180}" -timeout=5 -print_funcs=0 -verbosity=0 -print_final_stats=1
