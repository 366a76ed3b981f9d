# Velmaris: the two set-up commands are `make test` and `make run`; `make
# check` is the quick loop of editing (one build, the whole suite once).
BUILD    ?= build
JOBS     ?= $(shell nproc)
# The Debian packages, one a line in alphabetical order, in three sets:
# what building and running the program needs (make run, make install and
# make deb), what the test suite adds (make check, make test) and what the
# browser build adds (make web, make web-test). Each target installs only
# the sets it uses; make test, which runs everything, installs all three.
PROGRAM_PACKAGES := \
  cmake \
  console-setup-linux \
  dpkg-dev \
  fonts-dejavu-core \
  g++ \
  libboost-dev \
  libcairo2-dev \
  libchafa-dev \
  libdeflate-dev \
  libncurses-dev \
  libpango1.0-dev \
  libpng-dev \
  librsvg2-bin \
  libsdl2-dev \
  libvterm-dev \
  lintian \
  make \
  nettle-dev \
  nlohmann-json3-dev \
  pkg-config \
  scdoc \
  zlib1g-dev
TEST_PACKAGES := \
  appstream \
  bash-completion \
  clang \
  clang-format \
  desktop-file-utils \
  gcovr \
  groff-base \
  hp2xx \
  libbenchmark-dev \
  libclang-rt-14-dev \
  libfast-float-dev \
  libfmt-dev \
  libfuzzer-14-dev \
  libgtest-dev \
  libxml2-dev \
  poppler-utils \
  python3 \
  shared-mime-info \
  tmux \
  x11-utils \
  xvfb
WEB_PACKAGES := \
  chromium \
  chromium-driver \
  emscripten \
  libfast-float-dev \
  libfmt-dev \
  node-acorn \
  python3 \
  python3-selenium
SAMPLES  := samples
# make install: where the tree goes, a folder to stage it in, and 0 to
# keep the symbols.
PREFIX   ?= /usr/local
DESTDIR  ?=
STRIP    ?= 1
# The dates that go into what is built, the manual pages' and those of the
# package's archives, are the last commit's unless SOURCE_DATE_EPOCH is set:
# two builds of one commit are the same to the byte.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif
# make deb builds in a folder of its own, with Debian's flags.
DEB      ?= build-deb
# The browser build (make web), with Debian's emscripten; its em++ finds
# acorn through NODE_PATH. WEB_PORT is where make serve-web serves it.
WEB      ?= build-web
WEB_PORT ?= 8000
WEB_ENV  := NODE_PATH=/usr/share/nodejs
# The second build: the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets. Reports go to files of
# REPORTS as well as failing the process with status 86, so that no report
# can pass unseen, not even one of a zyl run whose status a test ignores.
# The list of the leak suppressions a run used is no report: it is not written.
SANITIZE ?= build-sanitize
REPORTS  := $(abspath $(SANITIZE))/sanitizer-reports
SANITIZER_ENV := \
  ASAN_OPTIONS=halt_on_error=1:exitcode=86:detect_leaks=1:log_path=$(REPORTS)/asan \
  UBSAN_OPTIONS=halt_on_error=1:exitcode=86:print_stacktrace=1:log_path=$(REPORTS)/ubsan \
  LSAN_OPTIONS=exitcode=86:print_suppressions=0:suppressions=$(CURDIR)/tests/sanitizer/lsan.supp
# make coverage: the suite in a build of gcov's counts, not optimised.
COVERAGE ?= build-coverage
# Seconds each fuzz target runs in make fuzz, and in make test.
FUZZ_SECONDS ?= 60
FUZZ_TEST_SECONDS ?= 3

.PHONY: all deps deps-test deps-web program build install uninstall deb web serve-web web-test sanitize-build \
  check test sanitizer-test fuzz fuzz-smoke coverage run bench check-numbers demo format clean

all: build

# Installs the missing packages of a set when run as root; otherwise
# prints the one line that installs them and stops.
define install-packages
	@missing=$$(for p in $(sort $(1)); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:" $$missing; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run:"; \
	    echo "  sudo apt-get install -y" $$missing; \
	    exit 1; \
	  fi; \
	fi
endef

deps:
	$(call install-packages,$(PROGRAM_PACKAGES))
deps-test:
	$(call install-packages,$(PROGRAM_PACKAGES) $(TEST_PACKAGES))
deps-web:
	$(call install-packages,$(PROGRAM_PACKAGES) $(WEB_PACKAGES))

$(BUILD)/CMakeCache.txt: CMakeLists.txt
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYL_WARNINGS_AS_ERRORS=ON

# The program and its modules alone (make run, make demo).
program: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target zyl

# Everything, the tests among it. A build folder configured before the
# test packages were there is configured again to find them.
build: deps-test $(BUILD)/CMakeCache.txt
	@grep -q '^ZYL_TESTS_FOUND:INTERNAL=ON' $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

$(SANITIZE)/CMakeCache.txt: CMakeLists.txt
	cmake -S . -B $(SANITIZE) -DZYL_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only"

sanitize-build: deps-test $(SANITIZE)/CMakeCache.txt
	cmake --build $(SANITIZE) -j $(JOBS)

# The normal build and the whole suite, the house style among it: no
# sanitizer build, no fuzzing. ctest ends with the summary of the run.
check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test: check sanitize-build
	$(MAKE) --no-print-directory sanitizer-test fuzz-smoke web-test

sanitizer-test:
	rm -rf $(REPORTS) && mkdir -p $(REPORTS)
	cd $(SANITIZE) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)
	@tools/check_sanitizer_reports.sh $(REPORTS)

# Every fuzz target over its corpus and the regression inputs, then for
# FUZZ_TEST_SECONDS on its own.
fuzz-smoke:
	@tools/run_fuzzers.sh $(SANITIZE) $(FUZZ_TEST_SECONDS) $(REPORTS)

fuzz: sanitize-build
	@tools/run_fuzzers.sh $(SANITIZE) $(FUZZ_SECONDS) $(REPORTS)

# The line and branch coverage of each library by the whole suite: a
# measurement, not part of make test, so that a failing test is shown and
# the table still printed. The counts start from nought.
$(COVERAGE)/CMakeCache.txt: CMakeLists.txt
	cmake -S . -B $(COVERAGE) -DCMAKE_BUILD_TYPE=Debug -DZYL_COVERAGE=ON

coverage: deps-test $(COVERAGE)/CMakeCache.txt
	cmake --build $(COVERAGE) -j $(JOBS)
	find $(COVERAGE) -name '*.gcda' -delete
	-cd $(COVERAGE) && ctest --output-on-failure -j $(JOBS)
	gcovr --root . --object-directory $(COVERAGE) --filter src/ --exclude src/datafile/portable/ -j $(JOBS) \
	  --exclude-unreachable-branches --exclude-throw-branches --json-summary $(COVERAGE)/coverage.json
	/usr/bin/python3 tools/coverage_table.py $(COVERAGE)/coverage.json

# The program in a browser tab: build-web/index.html with its loader, .wasm
# and samples, and zyl-node.js, the headless front-end under node. The CP437
# glyphs are the native build's (its font tool runs only on the host).
$(WEB)/CMakeCache.txt: CMakeLists.txt cmake/Web.cmake
	$(WEB_ENV) emcmake cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DZYL_CP437_FONT_SOURCE=$(abspath $(BUILD))/tools/Cp437FontData.cpp

web: deps-web $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target cp437_font
	$(MAKE) --no-print-directory $(WEB)/CMakeCache.txt
	$(WEB_ENV) cmake --build $(WEB) -j $(JOBS)

serve-web: web
	@echo "Velmaris in the browser: http://127.0.0.1:$(WEB_PORT)/"
	cd $(WEB) && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# The browser build against the native one: the same key scripts under node,
# then the page in headless Chromium. Debian's python3, which has selenium.
web-test: web program
	/usr/bin/python3 tests/web/web_test.py $(BUILD) $(WEB)

run: program
	mkdir -p $(SAMPLES)
	cd $(SAMPLES) && ../$(BUILD)/zyl

# The benchmarks' folders on the RAM disk where there is one.
bench: build
	@if [ ! -x $(BUILD)/zyl_bench ]; then echo "Google Benchmark not found"; exit 1; fi
	@if [ -d /dev/shm ]; then TMPDIR=/dev/shm $(BUILD)/zyl_bench; else $(BUILD)/zyl_bench; fi

# The short path of number reading against the standard library on tens of
# millions of texts (about ten seconds).
check-numbers: build
	$(BUILD)/zyl_number_check
	$(BUILD)/zyl_conversion_check 10000000

# Stripped unless STRIP=0; make uninstall with the same PREFIX and DESTDIR
# removes exactly what the last install there put in place.
install: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target installed
	@tools/install_tree.sh install $(BUILD) "$(PREFIX)" "$(DESTDIR)" $(STRIP)

uninstall:
	@tools/install_tree.sh uninstall $(BUILD) "$(PREFIX)" "$(DESTDIR)"

# Built with Debian's compiler and linker flags, hardening and all; its
# warnings are the suite's to fail on, not the package's.
DEB_FLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
$(DEB)/CMakeCache.txt: CMakeLists.txt
	CXXFLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" LDFLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
	  cmake -S . -B $(DEB) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON

# The Debian package, checked by lintian: an error or a warning fails the
# target.
deb: deps $(DEB)/CMakeCache.txt
	cmake --build $(DEB) -j $(JOBS) --target installed
	rm -rf $(DEB)/packages
	cd $(DEB) && cpack -G DEB
	lintian --fail-on error,warning $(DEB)/packages/*.deb
	@echo "The package is" $(DEB)/packages/*.deb

demo: program
	cd $(SAMPLES) && ../$(BUILD)/zyl plot RAW --png ../$(BUILD)/demo.png
	@echo "The plot is in $(BUILD)/demo.png"

# Brings every C++ source into the house style of .clang-format.
format:
	$(call install-packages,clang-format)
	tools/house_style.sh --fix

clean:
	rm -rf $(BUILD) $(SANITIZE) $(DEB) $(WEB) $(COVERAGE)
