#!/usr/bin/env bash
# Installs what is missing, builds the program folder build/VLT and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target VLT
exec ./build/VLT/VLT "$@"
