# SPDX-License-Identifier: MIT
# The two commands of the README:
#   make run   installs what is missing, builds, opens the window
#   make test  installs what is missing, builds, runs the whole suite headless
#   make web   installs what is missing, builds the browser edition alone: build-web/rvest.html
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run clean test-sanitize fuzz package test-arm64 test-arm64-ci web

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The whole suite, then the short arm64 check (test-arm64-ci, below); the
# whole arm64 check is a target of its own (test-arm64).
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-arm64-ci

run: build
	@scripts/run-window $(BUILD)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer;
# not the browser edition, whose page make test builds and tests already.
# At -O1 with line tables only (-g1): the sanitizers' reports keep their
# files and lines, and the build takes about half the time of -O2 -g.
# The range properties (tests/reliability) take every 7th entry here, which
# still meets every place in a table step; make test walks every entry.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SANITIZE_BEREICH_SCHRITT ?= 7
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
	  -DRVEST_BUILD_BENCH=OFF -DRVEST_BUILD_WEB=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen RVEST_BEREICH_SCHRITT=$(SANITIZE_BEREICH_SCHRITT) \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# The libFuzzer targets (clang), FUZZ_SECONDS each. The window is configured
# because the settings file's library belongs to it; only the fuzz targets
# (the CMake target rvest_fuzz) and what they link are built.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-deps fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DRVEST_FUZZ=ON -DRVEST_BUILD_BENCH=OFF -DRVEST_BUILD_WEB=OFF -DRVEST_BUILD_APP=ON \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target rvest_fuzz
	scripts/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The Qt-free core, rvest-cli (without Qt: its readable form keeps the German
# separators) and their tests built for arm64 with Debian's cross compiler
# and run under qemu-user; then every year's table of rvest-cli against the
# native build's, byte for byte.
ARM64_BUILD ?= build-arm64
ARM64_BEREICH_SCHRITT ?= 7
ARM64_CMAKE = -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release \
  -DRVEST_QT=OFF -DRVEST_BUILD_BENCH=OFF -DRVEST_GTEST_QUELLE=/usr/src/googletest
QEMU_ARM64 = qemu-aarch64 -L /usr/aarch64-linux-gnu
test-arm64: build
	@scripts/install-deps arm64
	@cmake -S . -B $(ARM64_BUILD) $(ARM64_CMAKE) >/dev/null
	@cmake --build $(ARM64_BUILD) -j $(JOBS)
	cd $(ARM64_BUILD) && RVEST_BEREICH_SCHRITT=$(ARM64_BEREICH_SCHRITT) ctest --output-on-failure -j $(JOBS)
	scripts/tabellen-vergleich $(BUILD)/src/cli/rvest-cli $(QEMU_ARM64) $(ARM64_BUILD)/src/cli/rvest-cli

# The part of test-arm64 that fits a CI run (make test calls it): only the engine's test suites
# (the tariffs against the legal tables' values and their exact evaluation;
# the recalculation, its extended arithmetic and the number formatter) and
# rvest-cli are cross-built, the suites run under qemu-user, and the CSV
# tables of the years ARM64_CI_JAHRE are compared with the native build's.
ARM64_CI_BUILD ?= build-arm64-ci
ARM64_CI_JAHRE ?= 1995 1998 2001 2002 2004 2010 2024 2026
test-arm64-ci: build
	@scripts/install-deps arm64
	@cmake -S . -B $(ARM64_CI_BUILD) $(ARM64_CMAKE) >/dev/null
	@cmake --build $(ARM64_CI_BUILD) -j $(JOBS) --target rvest_tariffs_tests rvest_calc_tests rvest-cli
	$(QEMU_ARM64) $(ARM64_CI_BUILD)/tests/tariffs/rvest_tariffs_tests --gtest_brief=1
	$(QEMU_ARM64) $(ARM64_CI_BUILD)/tests/calc/rvest_calc_tests --gtest_brief=1
	TABELLEN_JAHRE="$(ARM64_CI_JAHRE)" scripts/tabellen-vergleich $(BUILD)/src/cli/rvest-cli \
	  $(QEMU_ARM64) $(ARM64_CI_BUILD)/src/cli/rvest-cli

clean:
	rm -rf $(BUILD)

# The browser edition: the Qt-free core compiled by emscripten and the page,
# one self-contained file. `make` builds it too, in $(BUILD)/web, where
# emscripten is installed.
WEB_BUILD ?= build-web
web: deps
	@emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "$(WEB_BUILD)/rvest.html"

# The Debian package rvest_<version>_<arch>.deb, in $(BUILD).
package: build
	cd $(BUILD) && cpack
