# Every target installs missing Debian packages first, so on a fresh machine
# `make play` and `make test` are the whole set-up.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 20

.PHONY: all deps build play test test-sanitize bench fuzz clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build build -j $(JOBS)

# Until the main menu's screens exist, play boots the game and starts level 1 in the house.
PLAY_ARGS ?= --level 1

play: build
	build/prankhouse $(PLAY_ARGS) $(ARGS)

test: build
	cd build && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz

test-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

bench: build
	@cmake --build build -j $(JOBS) --target benchmarks
	@mkdir -p build/bench
	@scripts/run-benchmarks build/bench

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-debug build-sanitize build-fuzz
