# Front door of the project. `make play` and `make test` do all the set-up themselves.
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60

.PHONY: deps build release debug play test bench web web-test serve fuzz clean

deps:
	@./scripts/install-deps

build/release/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset release
build/debug/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset debug

release: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

debug: deps build/debug/build.ninja
	cmake --build --preset debug -j $(JOBS)

build: release

play: release
	./build/release/boltreef $(ARGS)

# The browser test (tests/web) joins where scripts/install-deps web has put chromium, node and
# Emscripten; BROWSER_TEST=no leaves it out.
BROWSER_TEST ?= auto
test: debug
	ctest --preset debug -j $(JOBS)
ifneq ($(BROWSER_TEST),no)
	@if [ -x /usr/bin/chromium ] && command -v node >/dev/null && command -v emcc >/dev/null; then \
	  $(MAKE) --no-print-directory web && ./tests/web/run; \
	else \
	  echo "make test: no browser test on this machine (scripts/install-deps web installs chromium, node and Emscripten)"; \
	fi
endif

bench: release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

# The game as a web page in build/web/ (index.html, boltreef.js, .wasm, .data), built with
# Debian's Emscripten over libraries compiled from Debian's sources (scripts/build-deps web).
web:
	@./scripts/install-deps web
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# Every test suite built for WebAssembly and run by node (with every shipped walkthrough
# replayed by both the native program and node, which must agree), then the page in Chromium.
web-test: web debug
	ctest --preset web -j 6
	./tests/web/run

# The page for a person to play: http://127.0.0.1:$(PORT)/ (Ctrl+C stops the server).
PORT ?= 8000
serve: web
	@echo "Bolt Reef: open http://127.0.0.1:$(PORT)/ in a browser (Ctrl+C stops the server)"
	python3 -m http.server $(PORT) --bind 127.0.0.1 --directory build/web

# The readers of outside input under libFuzzer (clang, ASan + UBSan, build/fuzz): each harness
# runs FUZZ_SECONDS on every core (FUZZ_JOBS, FUZZ_TARGETS: see scripts/fuzz). `make test`
# replays the committed seeds of each harness.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) ./scripts/fuzz

clean:
	rm -rf build
