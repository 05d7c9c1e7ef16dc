# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up, build, run and test of baumprotokoll; every target installs what is missing first.
SHELL        := /bin/bash
BUILD_DIR    ?= build
SANITIZE_DIR ?= build-sanitize
JOBS         ?= $(shell nproc)
SOURCES       = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: deps build run test test-sanitize test-arm64 fuzz bench bench-build install package \
        package-test format format-check

# Without make, ./make.sh installs the same packages and then runs make.
deps:
	@echo "== Debian-Pakete für Bauen, Tests und CI prüfen =="
	@scripts/install-deps.sh

build: deps
	@echo "== baumprotokoll in $(BUILD_DIR)/ bauen =="
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@echo "== baumprotokoll starten =="
	$(BUILD_DIR)/src/app/baumprotokoll

test: build
	@echo "== Alle Tests ausführen =="
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, stopping at
# the first report.
test-sanitize: deps
	@echo "== Building with AddressSanitizer and UndefinedBehaviorSanitizer in $(SANITIZE_DIR)/ =="
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAUM_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@echo "== Running all tests under the sanitizers =="
	ASAN_OPTIONS=halt_on_error=1:abort_on_error=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The run-time layer and the command-line tool cross-built for arm64 in ARM64_DIR and tested
# under qemu-aarch64; it installs the cross tool chain, Qt for arm64 and qemu-user first.
ARM64_DIR ?= build-arm64
test-arm64: deps
	@JOBS=$(JOBS) ARM64_DIR=$(ARM64_DIR) scripts/test-arm64.sh

# The fuzz targets of the conversions, side by side on the machine's cores, each for
# FUZZ_SECONDS (CI runs them briefly; `make fuzz FUZZ_SECONDS=600` is the long run). New
# inputs go to a scratch corpus; fuzz/corpus/ holds the seeds from the tables of cases.
FUZZ_DIR     ?= build-fuzz
FUZZ_SECONDS ?= 20
FUZZERS       = DecimalText Extended IntegerText LengthText
fuzz: deps
	@echo "== Building the fuzz targets with clang++ in $(FUZZ_DIR)/ =="
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAUM_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@echo "== Fuzzing each conversion for $(FUZZ_SECONDS) s =="
	@for name in $(FUZZERS); do mkdir -p $(FUZZ_DIR)/corpus/$$name; done
	@status=0; for name in $(FUZZERS); do \
	    $(FUZZ_DIR)/fuzz/$${name}Fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        -artifact_prefix=$(FUZZ_DIR)/$$name- $(FUZZ_DIR)/corpus/$$name fuzz/corpus/$$name \
	        > $(FUZZ_DIR)/$$name.log 2>&1 & \
	done; \
	for name in $(FUZZERS); do wait -n || status=1; done; \
	for name in $(FUZZERS); do \
	    echo "$$name: $$(grep -a -E '^Done|stat::number_of_executed_units' $(FUZZ_DIR)/$$name.log | head -1)"; \
	    grep -a -E 'property violated|ERROR|SUMMARY' $(FUZZ_DIR)/$$name.log || true; \
	done; \
	exit $$status

# Installs into PREFIX (default /usr/local); DESTDIR is honoured.
PREFIX ?= /usr/local
install: build
	@echo "== Installing into $(DESTDIR)$(PREFIX) =="
	DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package, built in Release.
PACKAGE_DIR ?= build-package
package: deps
	@echo "== Building the Debian package in $(PACKAGE_DIR)/ =="
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(PACKAGE_DIR) -j $(JOBS) --target baumprotokoll baumprotokoll-cli
	cd $(PACKAGE_DIR) && cpack -G DEB

# Installs the package on this machine, uses it and removes it again (for CI as root).
package-test: package
	scripts/package-test.sh $(PACKAGE_DIR)/baumprotokoll_*_amd64.deb

# Figures, not tests: each program prints its command, the core count and ratios measured
# side by side in one run.
BENCH_DIR ?= build-bench
bench-build: deps
	@echo "== Building the benchmarks (Release) in $(BENCH_DIR)/ =="
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBAUM_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)

bench: bench-build
	@echo "== The run-time layer =="
	$(BENCH_DIR)/bench/core-bench --benchmark_min_time=0.2
	@echo "== A click at depth 11 against one setPlainText (offscreen) =="
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/click-bench
	@echo "== The drawing window's repaint against QPainter::drawLines (offscreen) =="
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/drawing-bench
	@echo "== Start-up against a minimal Qt window (Xvfb) =="
	xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' \
	    $(BENCH_DIR)/bench/process-bench startup 21 \
	    $(BENCH_DIR)/src/app/baumprotokoll $(BENCH_DIR)/bench/minimal-window
	@echo "== The command-line tool against cat =="
	$(BENCH_DIR)/bench/process-bench cli 11 $(BENCH_DIR)/src/cli/baumprotokoll-cli
	@echo "== The drawing against its floor, and read back against wc -l =="
	$(BENCH_DIR)/bench/svg-bench $(BENCH_DIR)/src/cli/baumprotokoll-cli $(BENCH_DIR)/bench/svg-floor

format:
	clang-format -i $(SOURCES)

format-check:
	@echo "== Checking the code style =="
	clang-format --dry-run --Werror $(SOURCES)
