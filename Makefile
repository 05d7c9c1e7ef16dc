# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up, build, run and test of baumprotokoll. Every target first installs the Debian
# packages that it needs (scripts/install-deps.sh); CMake's and the compiler's output goes to
# a log in LOG_DIR, and the targets say in a few German lines what they do. The build
# configurations are CMakePresets.json's, which IDEs read as well.
SHELL        := /bin/bash
BUILD_DIR    ?= build
SANITIZE_DIR ?= build-sanitize
LOG_DIR      ?= build-logs
JOBS         ?= $(shell nproc)
SOURCES       = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
export BAUM_LOG_DIR := $(LOG_DIR)
# Runs a command with its output in the target's log; on failure it shows the log's end.
quietly       = scripts/quietly.sh $(LOG_DIR)/$@.log
deps          = scripts/install-deps.sh

.DEFAULT_GOAL := build
.PHONY: build build-tests run test screenshots test-sanitize test-cross fuzz bench \
        bench-build install package package-test committed format format-check

# The programs without the tests; a build folder that `make test` configured keeps them.
build:
	@$(deps) run
	@echo "Bauen: baumprotokoll und baumprotokoll-cli in $(BUILD_DIR)/ (Einzelheiten in $(LOG_DIR)/$@.log)."
	@$(quietly) cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release \
	    $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF)
	@$(quietly) cmake --build $(BUILD_DIR) -j $(JOBS)
	@echo "Fertig: $(BUILD_DIR)/src/app/baumprotokoll (das Fenster) und $(BUILD_DIR)/src/cli/baumprotokoll-cli."

run: build
	@echo "Start: $(BUILD_DIR)/src/app/baumprotokoll"
	@$(BUILD_DIR)/src/app/baumprotokoll

build-tests:
	@$(deps) test
	@echo "Bauen: die Programme und ihre Tests in $(BUILD_DIR)/ (Einzelheiten in $(LOG_DIR)/$@.log)."
	@$(quietly) cmake --preset tests -B $(BUILD_DIR)
	@$(quietly) cmake --build $(BUILD_DIR) -j $(JOBS)

test: build-tests
	@echo "Tests: alle Tests in $(BUILD_DIR)/"
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The README's pictures of both windows, taken by the drawing window's test on a virtual
# display (in the build folder, where the test keeps its helpers' logs).
screenshots: build-tests
	@echo "Bilder: die beiden Fenster nach doc/images/"
	@mkdir -p doc/images
	@cd $(BUILD_DIR)/tests/app && $(CURDIR)/tests/app/xvfb-drawing-test.sh \
	    $(abspath $(BUILD_DIR))/src/app/baumprotokoll $(abspath $(BUILD_DIR))/tests/app/close-window \
	    $(abspath $(BUILD_DIR))/tests/app/window-shot $(CURDIR)/doc/images

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, stopping at
# the first report.
test-sanitize:
	@$(deps) test
	@echo "Bauen: die Tests mit AddressSanitizer und UndefinedBehaviorSanitizer in $(SANITIZE_DIR)/ (Einzelheiten in $(LOG_DIR)/$@.log)."
	@$(quietly) cmake --preset sanitizers -B $(SANITIZE_DIR)
	@$(quietly) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@echo "Tests: alle Tests unter den Sanitizern in $(SANITIZE_DIR)/"
	@ASAN_OPTIONS=halt_on_error=1:abort_on_error=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The run-time layer, its tests, the drawing and the command-line tool cross-built for each of
# CROSS_ARCHITECTURES in build-ARCH/, the layer's tests run under qemu-user (i386 on this
# processor), and each tool's bytes compared with this machine's on tests/cross/cases. It
# installs the cross tool chains and qemu-user, and unpacks Qt Core for each architecture
# into build-cross/, first (scripts/install-cross-deps.sh).
CROSS_ARCHITECTURES ?= arm64 armhf i386 ppc64el s390x
test-cross:
	@$(deps) run
	@JOBS=$(JOBS) CROSS_ARCHITECTURES="$(CROSS_ARCHITECTURES)" scripts/test-cross.sh

# The fuzz targets of the conversions and of the protocol's reader, side by side on the machine's cores, each for
# FUZZ_SECONDS (CI runs them briefly; `make fuzz FUZZ_SECONDS=600` is the long run). New
# inputs go to a scratch corpus; fuzz/corpus/ holds the seeds from the tables of cases. Each
# fuzzer is waited for by its process id: `wait -n` misses those that ended before it is asked.
FUZZ_DIR     ?= build-fuzz
FUZZ_SECONDS ?= 20
FUZZERS       = DecimalText Extended IntegerText LengthText ProtocolReader ProtocolModel
fuzz:
	@$(deps) fuzz
	@echo "Bauen: die Fuzz-Ziele mit clang++ in $(FUZZ_DIR)/ (Einzelheiten in $(LOG_DIR)/$@.log)."
	@$(quietly) cmake --preset fuzz -B $(FUZZ_DIR)
	@$(quietly) cmake --build $(FUZZ_DIR) -j $(JOBS)
	@echo "Fuzzing: jede Umwandlung, der Protokollleser und das Modell der Rekursion je $(FUZZ_SECONDS) s lang"
	@for name in $(FUZZERS); do mkdir -p $(FUZZ_DIR)/corpus/$$name; done
	@status=0; for name in $(FUZZERS); do \
	    $(FUZZ_DIR)/fuzz/$${name}Fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        -artifact_prefix=$(FUZZ_DIR)/$$name- $(FUZZ_DIR)/corpus/$$name fuzz/corpus/$$name \
	        > $(FUZZ_DIR)/$$name.log 2>&1 & fuzzers[$$!]=$$name; \
	done; \
	for fuzzer in "$${!fuzzers[@]}"; do \
	    wait $$fuzzer || { echo "$${fuzzers[$$fuzzer]}: Ende mit Status $$?"; status=1; }; \
	done; \
	for name in $(FUZZERS); do \
	    echo "$$name: $$(grep -a -E '^Done|stat::number_of_executed_units' $(FUZZ_DIR)/$$name.log | head -1)"; \
	    grep -a -E 'property violated|ERROR|SUMMARY' $(FUZZ_DIR)/$$name.log || true; \
	done; \
	exit $$status

# Installs into PREFIX (default /usr/local); DESTDIR is honoured. Under the umask 022, so that
# every folder it makes is open to every user.
PREFIX ?= /usr/local
install: build
	@echo "Installieren: nach $(DESTDIR)$(PREFIX) (Einzelheiten in $(LOG_DIR)/$@.log)"
	@umask 022 && DESTDIR=$(DESTDIR) $(quietly) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package, built afresh in Release with Debian's build flags and dated by the
# last commit: SOURCE_DATE_EPOCH reaches every step, the resource compiler's time stamps
# included, and nothing of an earlier build stays, so that every build of one commit gives
# the same bytes, from any clone, in any folder, under any umask (cpack writes the modes of
# the .deb's three parts into it, so it runs under 022). BAUM_MAINTAINER names the package's
# maintainer ("Name <address>"), BAUM_SCREENSHOT_URL the web address of doc/images/ for the
# AppStream screenshots; unset, each has its default (cmake/DebianPackage.cmake,
# cmake/AppStreamData.cmake).
PACKAGE_DIR  ?= build-package
ARCH         := $(shell dpkg --print-architecture)
PACKAGE_FILE  = baumprotokoll_*_$(ARCH).deb
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct)
package-env   = SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH)
setting       = $(if $($(1)),"-D$(1)=$($(1))",-U$(1))
define build-package
	@echo "Bauen: das Debian-Paket in $(1)/ (Einzelheiten in $(LOG_DIR)/$@.log)."
	@$(package-env) $(quietly) cmake --preset package -B $(1) --fresh \
	    $(call setting,BAUM_MAINTAINER) $(call setting,BAUM_SCREENSHOT_URL)
	@$(package-env) $(quietly) cmake --build $(1) -j $(JOBS) --clean-first \
	    --target baumprotokoll baumprotokoll-cli
	@umask 022 && $(package-env) $(quietly) cpack -G DEB --config $(1)/CPackConfig.cmake -B $(1)
	@echo "Fertig:" $(1)/$(PACKAGE_FILE)
endef
package:
	@$(deps) package
	$(call build-package,$(PACKAGE_DIR))

# Checks the package: a second build of the same commit, from a fresh clone in another folder
# and under another umask, must give the same bytes; then package-test.sh checks it as Debian
# checks its own, installs it on this machine, uses it and removes it again (for CI, as root
# or through sudo).
AGAIN_DIR   ?= build-package-again
AGAIN_UMASK := $(if $(filter 0022,$(shell umask)),0077,0022)
package-test: committed package
	@$(deps) package-test
	@echo "Bauen: das Paket noch einmal, aus einem frischen Klon in $(AGAIN_DIR)/source/, mit umask $(AGAIN_UMASK)"
	@rm -rf $(AGAIN_DIR)
	@umask $(AGAIN_UMASK) && git clone -q . $(AGAIN_DIR)/source && \
	    git -C $(AGAIN_DIR)/source checkout -q --detach $$(git rev-parse HEAD) && \
	    $(MAKE) --no-print-directory -C $(AGAIN_DIR)/source package \
	        PACKAGE_DIR=$(abspath $(AGAIN_DIR))/package LOG_DIR=$(abspath $(LOG_DIR))/again
	@scripts/package-test.sh $(PACKAGE_DIR)/$(PACKAGE_FILE) $(AGAIN_DIR)/package/$(PACKAGE_FILE)

# The second build is of the last commit: the working tree must not differ from it.
committed:
	@git diff --quiet HEAD -- || { echo "Fehler: Der Vergleich baut einen frischen Klon des" \
	    "letzten Commits, doch der Arbeitsbaum weicht davon ab (git status). Bitte erst committen." >&2; \
	    exit 1; }

# Figures, not tests: each program prints its command, the core count and ratios measured
# side by side in one run.
BENCH_DIR ?= build-bench
bench-build:
	@$(deps) bench
	@echo "Bauen: die Benchmarks (Release) in $(BENCH_DIR)/ (Einzelheiten in $(LOG_DIR)/$@.log)."
	@$(quietly) cmake --preset bench -B $(BENCH_DIR)
	@$(quietly) cmake --build $(BENCH_DIR) -j $(JOBS)

bench: bench-build
	@echo "== Die Laufzeitschicht =="
	$(BENCH_DIR)/bench/core-bench --benchmark_min_time=0.2
	@echo "== Ein Klick bei Tiefe 11 gegen ein setPlainText, bei 12 gegen setPlainText und eine QMessageBox, mit offenem Zeichnungsfenster gegen insertText, Box, Modell und ein Neuzeichnen (offscreen) =="
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/click-bench
	@echo "== Das Modell des Zeichnungsfensters gegen ein knappes Lesen desselben Textes =="
	$(BENCH_DIR)/bench/model-bench
	@echo "== Das Zeichnungsfenster gegen ein Bild, das es kopiert und in das es nur die neuen Strecken zeichnet (offscreen) =="
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/drawing-bench
	@echo "== Die Fragen an die Rekursion (offene Aufrufe, Schritte, Ebenengrenze) gegen ein Neuzeichnen und einen Gang über die Strecken (offscreen) =="
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/recursion-bench
	@echo "== Der Start gegen ein schlichtes Qt-Fenster mit denselben Feldern (Xvfb) =="
	xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' \
	    $(BENCH_DIR)/bench/process-bench startup 21 \
	    $(BENCH_DIR)/src/app/baumprotokoll $(BENCH_DIR)/bench/startup-floor
	@echo "== Der Speicher mit dem Zeichnungsfenster bei Tiefe 12 auf 1920x1080, Skalierung 1 und 2 (Xvfb, openbox) =="
	xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' \
	    bench/drawing-memory.sh $(BENCH_DIR)/src/app/baumprotokoll 1 2
	@echo "== Das Kommandozeilenwerkzeug gegen cat =="
	$(BENCH_DIR)/bench/process-bench cli 11 $(BENCH_DIR)/src/cli/baumprotokoll-cli
	@echo "== Die Zeichnung gegen ihren Boden, und zurückgelesen gegen wc -l =="
	$(BENCH_DIR)/bench/svg-bench $(BENCH_DIR)/src/cli/baumprotokoll-cli $(BENCH_DIR)/bench/svg-floor

format:
	@$(deps) style
	clang-format -i $(SOURCES)

format-check:
	@$(deps) style
	@echo "Prüfen: der Code-Stil (clang-format)"
	@clang-format --dry-run --Werror $(SOURCES)
