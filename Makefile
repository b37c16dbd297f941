# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: deps build run test bench fuzz fuzz-coverage soak clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "Tovan needs a display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty)."; \
	  echo "Run it on a desktop, or inside a virtual one: xvfb-run -s '-screen 0 1280x1024x24' make run"; \
	  exit 1; fi
	./$(BUILD)/bin/tovan

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bin/tovan-bench

# The topographic reader's fuzz target (needs clang-14 and libclang-rt-14-dev): `make fuzz
# SECONDS=600` fuzzes for that long, `make fuzz-coverage` reports what the inputs reach.
SECONDS ?= 600
fuzz: build
	BUILD=$(BUILD) ./scripts/fuzz.sh run $(SECONDS)

fuzz-coverage: build
	BUILD=$(BUILD) ./scripts/fuzz.sh coverage

# Seeded automatic histories through tovan-batch built with the address and undefined-behaviour
# sanitizers (in build-asan), verified after every phase: `make soak RUNS=1000 JOBS=14`.
RUNS ?= 1000
soak: deps
	RUNS=$(RUNS) JOBS=$(JOBS) ./scripts/soak.sh

clean:
	rm -rf $(BUILD)
