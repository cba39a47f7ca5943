# Every target installs missing Debian packages first, so on a fresh machine
# `make play` and `make test` are the whole set-up.

# Parallel jobs of the builds and ctest: the caller's -jN when given (`make -j8 test`), else one
# per core. Ninja runs its own jobs, so the number is passed on rather than the jobserver.
JOBS ?= $(or $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS))),$(shell nproc))
# Seconds each fuzzer runs: `make fuzz` for the long runs, `make test` for a short pass.
FUZZ_SECONDS ?= 600
TEST_FUZZ_SECONDS ?= 3
# `make soak`: sanitized level play for this long, after this many kills of the saving game.
SOAK_SECONDS ?= 3600
SOAK_KILLS ?= 2000
# Warnings are errors in CI (CI=true), so a new warning cannot land unseen.
WERROR ?= $(if $(filter true,$(CI)),ON,OFF)

# `make install PREFIX=…`: the installed layout (PREFIX/games/prankhouse, PREFIX/share/prankhouse, …).
PREFIX ?= /usr/local

.PHONY: all deps build play test screenshots test-sanitize bench balance fuzz soak install package package-check clean \
  deps-web web play-web test-web bench-web

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release -DPRANKHOUSE_WERROR=$(WERROR) >/dev/null
	@cmake --build build -j $(JOBS)

# Play starts as a player's first launch does: the boot, then the main menu (PLAY_ARGS="--level N"
# starts a level directly).
PLAY_ARGS ?=

play: build
	build/prankhouse $(PLAY_ARGS) $(ARGS)

test: build
	cd build && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)
	@if command -v emcc >/dev/null; then $(MAKE) --no-print-directory test-web; fi

test-sanitize: deps
	@cmake --preset sanitize -DPRANKHOUSE_WERROR=$(WERROR) >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

# The fixed gallery of views (gate, rooms, basement, an item in hand) at 1280x720 in build/screenshots/.
screenshots: build
	@tools/screenshots/take.sh build/screenshots

bench: build
	@cmake --build build -j $(JOBS) --target benchmarks
	@mkdir -p build/bench
	@scripts/run-benchmarks build/bench

# The autoplayer on every level with BALANCE_SEEDS seeds, in parallel: build/balance.md and .json.
BALANCE_SEEDS ?= 20
balance: build
	tools/bot/balance.py build/prankhouse build --seeds $(BALANCE_SEEDS) --jobs $(JOBS)

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

soak: build
	@cmake --preset sanitize -DPRANKHOUSE_WERROR=$(WERROR) >/dev/null
	@cmake --build build-sanitize -j $(JOBS) --target prankhouse
	@scripts/soak build/prankhouse build-sanitize/prankhouse $(SOAK_SECONDS) $(SOAK_KILLS)

install: build
	cmake --install build --prefix $(PREFIX)

# The Debian package, build/prankhouse_<version>_<arch>.deb.
package: build
	cd build && cpack -G DEB
	@ls build/prankhouse_*.deb

# The package installed into a fresh dpkg root and played, removed again, and Debian's checker.
package-check: package
	tests/package/package_install.sh build $$(ls build/prankhouse_*.deb | tail -n 1)
	lintian --fail-on error $$(ls build/prankhouse_*.deb | tail -n 1)

# --- The browser build (build-web/prankhouse.html) -------------------------------------------
# Debian's emscripten finds its JavaScript tools among Debian's Node modules.
export NODE_PATH := /usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))
# Port of `make play-web` (0: any free one).
WEB_PORT ?= 8080

deps-web:
	@JOBS=$(JOBS) scripts/install-deps-web

web: deps-web
	@cmake --preset web >/dev/null
	@cmake --build build-web -j $(JOBS)

play-web: web
	scripts/serve-web.mjs build-web $(WEB_PORT)

tests/web/node_modules: tests/web/package.json tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	@touch $@

# The page in Debian's Chromium, headless: boot, a level started and walked by touch, a reload.
test-web: web tests/web/node_modules
	node --test tests/web/game.test.mjs

# Frame times of the level tour in the page (headless Chromium): build-web/bench/web_level_tour.json.
bench-web: web tests/web/node_modules
	node bench/web_level_tour.mjs build-web

clean:
	rm -rf build build-dev build-debug build-sanitize build-fuzz build-web
