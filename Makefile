# Velmaris: the two set-up commands are `make test` and `make run`.
BUILD    ?= build
JOBS     ?= $(shell nproc)
# One package a line, in alphabetical order.
PACKAGES := \
  clang-format \
  cmake \
  console-setup-linux \
  g++ \
  hp2xx \
  libbenchmark-dev \
  libcairo2-dev \
  libgtest-dev \
  libpng-dev \
  libsdl2-dev \
  libvterm-dev \
  libxml2-dev \
  make \
  pkg-config \
  poppler-utils \
  zlib1g-dev
SAMPLES  := samples

.PHONY: all deps build test run bench demo format clean

all: build

# Installs the missing Debian build packages when run as root; otherwise
# prints the one line that installs them and stops.
deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:" $$missing; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing build packages. Run:"; \
	    echo "  sudo apt-get install -y" $$missing; \
	    exit 1; \
	  fi; \
	fi

$(BUILD)/CMakeCache.txt: CMakeLists.txt
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYL_WARNINGS_AS_ERRORS=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	mkdir -p $(SAMPLES)
	cd $(SAMPLES) && ../$(BUILD)/zyl

bench: build
	@if [ -x $(BUILD)/zyl_bench ]; then $(BUILD)/zyl_bench; else echo "Google Benchmark not found"; exit 1; fi

demo: build
	cd $(SAMPLES) && ../$(BUILD)/zyl plot RAW --png ../$(BUILD)/demo.png
	@echo "The plot is in $(BUILD)/demo.png"

# Brings every C++ source into the house style of .clang-format.
format: deps
	find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD)
