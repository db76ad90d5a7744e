#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; prints CTest's summary.
# Then builds the same tree under AddressSanitizer and UBSan (build-asan) and runs the unit
# tests and the scenarios again there: any report of either sanitizer fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
(cd build && ctest --output-on-failure -j"$jobs")

# Leak checking is off: Qt, fontconfig and the offscreen platform keep allocations for the
# life of the process on purpose, so LeakSanitizer reports them on every run and would drown
# anything of ours. Everything else stops the test at the first report.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$san" -DCMAKE_C_FLAGS="$san" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan
(cd build-asan && ctest --output-on-failure -j"$jobs")
