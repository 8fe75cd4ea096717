# `make play` plays the game, `make test` runs every test, `make bench` runs every benchmark,
# `make gallery` shoots every page and popup for review.
BUILD_RELEASE := build/release
BUILD_TEST := build/test
BUILD_BENCH := build/bench
# Every bench/*.cpp is one benchmark program of the same name.
BENCHES := $(basename $(notdir $(wildcard bench/*.cpp)))
JOBS ?= $(shell nproc)

.PHONY: play release test bench gallery deps

deps:
	@scripts/install-deps

play: release
	@scripts/play $(BUILD_RELEASE)/app/tobrel

# The game as players run it (-O3 warns of things -O2 does not, so CI builds it too).
release: deps
	@cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOBREL_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_RELEASE) --target tobrel -j $(JOBS)

test: deps
	@cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBREL_TESTS=ON >/dev/null
	@cmake --build $(BUILD_TEST) -j $(JOBS)
	@cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)

# Release, as players run it; each program prints its own table (figures are noisy on a busy machine).
bench: deps
	@cmake -S . -B $(BUILD_BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOBREL_TESTS=ON >/dev/null
	@cmake --build $(BUILD_BENCH) --target $(BENCHES) -j $(JOBS)
	@set -e; for b in $(BENCHES); do echo "== $$b"; $(BUILD_BENCH)/bench/$$b; done

# Every page and popup shot headless in two languages into build/gallery (open its index.html);
# the test build, for the loopback servers that the online boards are shot against.
gallery: deps
	@cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBREL_TESTS=ON >/dev/null
	@cmake --build $(BUILD_TEST) --target tobrel loopback_servers -j $(JOBS)
	@scripts/gallery build/gallery --tobrel $(BUILD_TEST)/app/tobrel
