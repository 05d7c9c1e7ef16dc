#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# `make test-arm64`: cross-builds the run-time layer, its tests and the command-line tool for
# arm64 in ARM64_DIR (build-arm64/), runs the layer's tests under qemu-aarch64, and then the
# tool's tests, built for this machine, against the arm64 tool under qemu-aarch64. (A test
# program that itself runs under qemu 7.2 cannot start processes: Qt starts them with
# clone(CLONE_PIDFD), which that qemu refuses.)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-4}
dir=${ARM64_DIR:-build-arm64}

scripts/install-arm64-deps.sh
start=$SECONDS

echo "Bauen: für arm64 in $dir/"
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
layer_tests=(DecimalTextTest ExtendedTest IntegerTextTest LengthTextTest MessagesTest
             ProtocolWriterTest RoundingBoundaryTest)
cmake --build "$dir" -j "$jobs" --target baumprotokoll-cli "${layer_tests[@]}"

echo "Tests: die Laufzeitschicht unter qemu-aarch64"
ctest --test-dir "$dir" --output-on-failure -j "$jobs" \
    -R "^($(IFS='|'; echo "${layer_tests[*]}"))\$"

echo "Tests: die Tests des Kommandozeilenwerkzeugs gegen das arm64-Werkzeug unter qemu-aarch64"
tool=$PWD/$dir/src/cli/baumprotokoll-cli
emulated=$PWD/$dir/baumprotokoll-cli-qemu
printf '#!/bin/sh\nexec qemu-aarch64 "%s" "$@"\n' "$tool" > "$emulated"
chmod +x "$emulated"
cmake -S . -B "$dir/host-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBAUM_CLI_UNDER_TEST="$emulated" -DBAUM_CLI_EMULATED=ON
tool_tests=(CliTest SvgTest CliRoundingTest)
cmake --build "$dir/host-tests" -j "$jobs" --target "${tool_tests[@]}"
ctest --test-dir "$dir/host-tests" --output-on-failure -j "$jobs" \
    -R "^($(IFS='|'; echo "${tool_tests[*]}"))\$"

echo "Fertig: in $((SECONDS - start)) s gebaut und getestet; das arm64-Werkzeug: $dir/src/cli/baumprotokoll-cli"
