# The commands a user types. Each one installs what it needs first (scripts/ensure-deps.sh).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BENCH_SECONDS ?= 20
DEPS := scripts/ensure-deps.sh

.PHONY: all deps build run test bench clean

all: build

deps:
	@$(DEPS) build

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	./build/marqel

test: build
	@$(DEPS) test
	ctest --preset default -j $(JOBS)

bench: deps
	@$(DEPS) test
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target marqel_bench marqel pointer_poll_baseline
	./build-release/bench/marqel_bench
	bench/process/run.sh build-release/marqel build-release/bench/process/pointer_poll_baseline $(BENCH_SECONDS)

clean:
	rm -rf build build-release
