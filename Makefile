# The two commands a new machine needs: `make run` and `make test`.
# Both install any missing Debian packages first (scripts/setup-debian.sh).

JOBS ?= $(shell nproc)
# The book the program opens on `make run`: the shipped sample, so a new user sees recipes at once.
ARGS ?= data/samples/sample.rcp
GENERATOR := -G Ninja
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: setup run build package test core bench fuzz fuzz-campaign format format-check lint clean

setup:
	@./scripts/setup-debian.sh

build: setup
	cmake -S . -B build/release $(GENERATOR) $(LAUNCHER) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSB_BUILD_TESTS=OFF
	cmake --build build/release -j $(JOBS)

# The Debian package of the three programs (cmake/Packaging.cmake), written to build/release.
package: build
	cd build/release && cpack -G DEB

run: build
	./build/release/bin/Savorbridge $(ARGS)

test: setup
	cmake -S . -B build/test $(GENERATOR) $(LAUNCHER) -DCMAKE_BUILD_TYPE=Debug -DSB_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS) --timeout 600

# The core and the command-line program with their tests, built without Qt. Qt
# is made unfindable: a find_package(Qt6) or a Qt6:: link reached outside the
# shell and the setup launcher stops the configuration (when none is, CMake
# calls the variable unused, hence --no-warn-unused-cli). Same compiler flags
# as `make test`, so ccache hands the objects on to it.
core: setup
	cmake -S . -B build/core $(GENERATOR) $(LAUNCHER) --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Debug -DSB_SANITIZE=ON \
		-DSB_BUILD_SHELL=OFF -DSB_BUILD_SETUP=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
	cmake --build build/core -j $(JOBS)

bench: setup
	cmake -S . -B build/bench $(GENERATOR) $(LAUNCHER) -DCMAKE_BUILD_TYPE=Release -DSB_BUILD_TESTS=OFF -DSB_BUILD_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bin/bench_*; do $$b; done

fuzz: setup
	cmake -S . -B build/fuzz $(GENERATOR) $(LAUNCHER) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DSB_FUZZ=ON -DSB_BUILD_TESTS=OFF -DSB_BUILD_SHELL=OFF -DSB_BUILD_SETUP=OFF
	cmake --build build/fuzz -j $(JOBS)

# Every fuzz target in turn for FUZZ_SECONDS each, then a table of runs,
# coverage and findings; a crashing input becomes a seed of its target.
FUZZ_SECONDS ?= 600
fuzz-campaign: fuzz
	./scripts/fuzz-campaign.sh build/fuzz $(FUZZ_SECONDS)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

format-check: setup
	git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run -Werror

# clang-tidy with the checks of .clang-tidy over every source and test. It
# needs only the compile commands, so the lint build folder is configured,
# never built; clang's own flags keep clang-tidy from tripping over GCC's.
# About 25 minutes of processor time (15 on two cores), too long for CI.
lint: setup
	cmake -S . -B build/lint $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
	run-clang-tidy -p build/lint -j $(JOBS) -quiet '$(CURDIR)/(src|tests|bench|tools)/'

clean:
	rm -rf build
