# Front door of the project. `make play` and `make test` do all the set-up themselves.
JOBS ?= $(shell nproc)

.PHONY: deps build release debug play test bench web-test clean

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

clean:
	rm -rf build
