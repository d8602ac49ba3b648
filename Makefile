# Thin wrapper over CMake and CTest. `make run` and `make test` are all a newcomer needs.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test bench deps build build-debug clean format

deps:
	bash scripts/install-deps

build: deps
	cmake --preset release
	cmake --build build/release -j $(JOBS)

build-debug: deps
	cmake --preset debug
	cmake --build build/debug -j $(JOBS)

run: build
	./build/release/marrowfall $(ARGS)

test: build-debug build
	ctest --test-dir build/debug --output-on-failure -j $(JOBS)
	bash scripts/run-test-binaries build/debug
	bash scripts/prove-levels --build build/release

bench: build
	@set -e; for b in build/release/bench_*; do [ -x "$$b" ] && "$$b"; done
	@sh bench/bench-process build/release

format:
	clang-format -i $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'tools/*.cpp')

clean:
	rm -rf build
