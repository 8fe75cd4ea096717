# Two commands: `make play` plays the game, `make test` runs every test.
BUILD_RELEASE := build/release
BUILD_TEST := build/test
JOBS ?= $(shell nproc)

.PHONY: play test deps

deps:
	@scripts/install-deps

play: deps
	@cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOBREL_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_RELEASE) --target tobrel -j $(JOBS)
	@scripts/play $(BUILD_RELEASE)/app/tobrel

test: deps
	@cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBREL_TESTS=ON >/dev/null
	@cmake --build $(BUILD_TEST) -j $(JOBS)
	@cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)
