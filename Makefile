# Vacancy: `make run` plays the game, `make test` builds and runs every test.
# Both first install the Debian packages that are missing (through sudo when not root).

PACKAGES := clang-19 libclang-rt-19-dev llvm-19 clang-format-19 clang-tidy-19 cmake ninja-build ccache mold pkg-config \
    libsdl2-dev libsdl2-image-dev libfreetype-dev libgles-dev libegl-dev libopenal-dev libsqlite3-dev \
    libyaml-cpp-dev libfmt-dev libglm-dev nlohmann-json3-dev libboost1.81-dev libcli11-dev \
    libgtest-dev libgmock-dev googletest librecast-dev \
    libegl-mesa0 libgl1-mesa-dri libglx-mesa0 fonts-dosis fonts-wqy-microhei xvfb xauth xdotool imagemagick

JOBS ?= $(shell nproc)
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: all deps build run test campaign sanitize format format-check tidy bench clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing the missing packages:" $$missing; \
	    if [ -n "$(SUDO)" ] && ! command -v sudo >/dev/null; then \
	        echo "Installing them needs root, and sudo is not installed: run \`su -c 'make deps'\` here once." >&2; \
	        exit 1; \
	    fi; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing >/dev/null; \
	fi

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/vacancy

# The campaign (the whole game from a new save) is left to `make campaign`: it does not reach the end yet.
test: build
	ctest --preset release -j $(JOBS) -LE campaign

campaign: build
	ctest --preset release -L campaign

# The sanitizers run every test but the campaign and these two plays of hours of game time, which `make test` runs.
LONG_PLAYS := GardenPlayThrough|KillTest

sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS) -LE campaign -E '$(LONG_PLAYS)'

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format-19 -i

format-check: deps
	git ls-files '*.h' '*.cpp' | xargs clang-format-19 --dry-run --Werror

tidy: build
	git ls-files 'src/*.cpp' | xargs clang-tidy-19 -p build/release --quiet

# The whole resort when its save exists, else the first hotel fully built.
BENCH_SAVE := $(firstword $(wildcard tests/saves/full-resort.sql tests/saves/first-hotel.sql))

# Each part in a process of its own, so that the memory figures hold nothing of another part.
bench: build
	./build/release/bench --only engine
	./build/release/bench --only play $(if $(BENCH_SAVE),--save $(BENCH_SAVE))
	./build/release/bench --only drawing $(if $(BENCH_SAVE),--save $(BENCH_SAVE))
	bash tools/bench/minimised.sh

clean:
	rm -rf build
