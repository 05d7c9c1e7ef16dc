# Set-up, build, run and test of baumprotokoll; every target installs what is missing first.
BUILD_DIR    ?= build
SANITIZE_DIR ?= build-sanitize
JOBS         ?= $(shell nproc)
SOURCES       = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: deps build run test test-sanitize format format-check

deps:
	@echo "== Checking the Debian packages the build needs =="
	@scripts/install-deps.sh

build: deps
	@echo "== Building baumprotokoll in $(BUILD_DIR)/ =="
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@echo "== Starting baumprotokoll =="
	$(BUILD_DIR)/src/app/baumprotokoll

test: build
	@echo "== Running all tests =="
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

format:
	clang-format -i $(SOURCES)

format-check:
	@echo "== Checking the code style =="
	clang-format --dry-run --Werror $(SOURCES)
