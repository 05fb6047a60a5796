# Front door of the project. `make play` and `make test` do all the set-up themselves.
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60

.PHONY: deps build release debug play test bench web-test fuzz clean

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

test: debug
	ctest --preset debug -j $(JOBS)

bench: release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

# The platform-free core (common, engine, motion) built with Emscripten, its tests run by node.
web-test:
	@./scripts/install-deps web
	cmake --preset web
	cmake --build --preset web -j $(JOBS)
	ctest --preset web

# The readers of outside input under libFuzzer (clang, ASan + UBSan, build/fuzz): each harness
# runs FUZZ_SECONDS on every core (FUZZ_JOBS, FUZZ_TARGETS: see scripts/fuzz). `make test`
# replays the committed seeds of each harness.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) ./scripts/fuzz

clean:
	rm -rf build
