# The two entry points: `make run` and `make test`.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test bench clean format

SETUP_FLAGS := $(if $(filter fuzz,$(PRESET)),--fuzz)

setup:
	@scripts/setup $(SETUP_FLAGS)

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@$(BUILD_DIR)/Quillon_Dirivarar/quillon

# The tests spend about a third of their time waiting on the programs,
# windows and servers they start: one test more than there are cores keeps
# every core busy.
TEST_JOBS ?= $(shell echo $$(($(JOBS) + 1)))

# A test run needs whisper.cpp's CPU module for this processor only (see
# scripts/setup); the benchmarks are not built for it.
test: SETUP_FLAGS += --tests
test: build
	@ctest --preset $(PRESET) -j $(TEST_JOBS)

bench: build
	@cmake --build --preset $(PRESET) -j $(JOBS) --target benchmarks
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
