# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: deps build run test bench clean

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

clean:
	rm -rf $(BUILD)
