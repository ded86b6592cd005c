# Build, test and run Vorlane. Every target installs what the machine lacks first.
BUILD_TEST    ?= build/test
BUILD_RELEASE ?= build/release
JOBS          ?= $(shell nproc)

.PHONY: deps test run bench build-test build-release format-check clean

deps:
	bash tools/install-deps.sh

build-test: deps
	cmake -S . -B $(BUILD_TEST) -DCMAKE_BUILD_TYPE=Debug -DVORLANE_SANITIZE=ON -DVORLANE_BENCH=OFF
	cmake --build $(BUILD_TEST) -j $(JOBS)

build-release: deps
	cmake -S . -B $(BUILD_RELEASE) -DCMAKE_BUILD_TYPE=Release -DVORLANE_TESTS=OFF
	cmake --build $(BUILD_RELEASE) -j $(JOBS)

test: build-test
	ctest --test-dir $(BUILD_TEST) --output-on-failure -j $(JOBS) --timeout 600

# The C++ files of the newest commit against .clang-format (tools/check-format.sh --all for the tree).
format-check: deps
	bash tools/check-format.sh

run: build-release
	$(BUILD_RELEASE)/app/vorlane

bench: build-release
	@set -e; for b in $(BUILD_RELEASE)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
