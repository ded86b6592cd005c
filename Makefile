# Build, test and run Vorlane. Every target installs what the machine lacks first;
# the work is done by tools/build.sh, which needs only bash.
BUILD_TEST    ?= build/test
BUILD_RELEASE ?= build/release
BUILD_BENCH   ?= build/bench
JOBS          ?= $(shell nproc)
export BUILD_TEST BUILD_RELEASE BUILD_BENCH JOBS

.PHONY: deps deps-run test run bench format-check clean

deps:
	bash tools/install-deps.sh test

deps-run:
	bash tools/install-deps.sh run

test:
	bash tools/build.sh test

run:
	bash tools/build.sh run

bench:
	bash tools/build.sh bench

# The C++ files of the newest commit against .clang-format (tools/check-format.sh --all for the tree).
format-check: deps
	bash tools/check-format.sh

clean:
	rm -rf build
