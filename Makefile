# The two commands a user needs: `make demo` and `make test`. Both install what is missing,
# configure and build first.
BUILD := build
SANITIZE_BUILD := build-sanitize
JOBS := $(shell nproc)

.PHONY: all setup build demo test test-release test-sanitize bench fuzz-c fuzz-float fuzz-tools \
        fuzz-pp install clean

all: build

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

demo: build
	@scripts/demo.sh $(BUILD)

test: test-release test-sanitize

test-release: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DXA_SANITIZE=ON \
	    -DCMAKE_CXX_FLAGS=-O1 > /dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Speed and memory on generated inputs of growing size. Each benchmark folder provides a
# script `bench/<part>/run.sh <build dir>`.
bench: build
	@for script in bench/*/run.sh; do \
	    [ -x "$$script" ] || continue; "$$script" $(BUILD) || exit 1; done

# Differential testing of the C compiler: FUZZ_PROGRAMS random programs (csmith with the option
# set FUZZ_OPTIONS, default or wide, seeds from FUZZ_SEED on) built by velcor in each of
# FUZZ_MODELS (model pairs such as ss,ll, or all ten), with the velcor switches FUZZ_SWITCHES
# ("/Cnoansi", "/Pnoopt /Ar16": an option set the README offers; none by default), and compared
# with a reference compiler's build (avr-gcc on simavr), then FUZZ_MUTANTS mutants of the C
# test programs fed to the sanitizer build's velcor (0: none). Each prints its class table; findings stay in
# build/fuzz-c/ and build-sanitize/fuzz-c/.
FUZZ_PROGRAMS ?= 500
FUZZ_SEED ?= 1
FUZZ_MODELS ?= all
FUZZ_OPTIONS ?= default
FUZZ_SWITCHES ?=
FUZZ_MUTANTS ?= 2000
FUZZ_TARGETS := velcor fambry brantle nemrath quissel siltern_lib warbeck runtime_libraries \
                xasim_program

fuzz-c:
	@scripts/setup.sh fuzz
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@python3 tools/difftest/campaign.py --build $(BUILD) --programs $(FUZZ_PROGRAMS) \
	    --first-seed $(FUZZ_SEED) --models $(FUZZ_MODELS) --options $(FUZZ_OPTIONS) \
	    --switches "$(FUZZ_SWITCHES)" --jobs $(JOBS)
	@if [ "$(FUZZ_MUTANTS)" -gt 0 ]; then \
	    cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DXA_SANITIZE=ON \
	        -DCMAKE_CXX_FLAGS=-O1 > /dev/null && \
	    cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target velcor brantle nemrath quissel \
	        siltern_lib && \
	    python3 tools/difftest/mutate.py --build $(SANITIZE_BUILD) --runs $(FUZZ_MUTANTS) \
	        --jobs $(JOBS); fi

# Differential testing of the C compiler's floating-point code: FLOAT_PROGRAMS random programs
# of float and double arithmetic (seeds from FUZZ_SEED on) built by velcor in each of
# FUZZ_MODELS and compared with the host compiler's build of the same text. The class table
# ends it; findings stay in build/fuzz-c/.
FLOAT_PROGRAMS ?= 300

fuzz-float:
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@python3 tools/difftest/campaign.py --floats --build $(BUILD) --programs $(FLOAT_PROGRAMS) \
	    --first-seed $(FUZZ_SEED) --models $(FUZZ_MODELS) --jobs $(JOBS)

# Every tool of the sanitizer build under mutated input for FUZZ_MINUTES minutes, each run with
# a 1 MiB stack; the table of verdicts per tool ends it, findings stay in build-sanitize/fuzz-c/.
FUZZ_MINUTES ?= 20

fuzz-tools:
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DXA_SANITIZE=ON \
	    -DCMAKE_CXX_FLAGS=-O1 > /dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target all tool_host
	@python3 tools/difftest/fuzz_tools.py --build $(SANITIZE_BUILD) --minutes $(FUZZ_MINUTES) \
	    --jobs $(JOBS)

# The preprocessor: PP_PROGRAMS generated macro sources (seeds from FUZZ_SEED on) through
# velcor's preprocessing in the sanitizer build, each compared token by token with
# `gcc -std=c90 -pedantic -E` (a source the sanitizer build does not preprocess within its CPU
# time is tried by the release build); the table of verdicts by family of sources ends it,
# findings stay in build-sanitize/fuzz-c/.
PP_PROGRAMS ?= 1000

fuzz-pp:
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target tool_host brantle grenlow quissel
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DXA_SANITIZE=ON \
	    -DCMAKE_CXX_FLAGS=-O1 > /dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target tool_host brantle grenlow quissel
	@python3 tools/difftest/preprocessor_campaign.py --build $(SANITIZE_BUILD) \
	    --release-build $(BUILD) --sources $(PP_PROGRAMS) --first-seed $(FUZZ_SEED) \
	    --jobs $(JOBS)

PREFIX ?= /usr/local
install: build
	@install -d $(PREFIX)/bin
	@install -m 755 $(BUILD)/bin/* $(PREFIX)/bin/
	@install -d $(PREFIX)/lib/xa
	@install -m 644 $(BUILD)/lib/xac*.lib $(BUILD)/lib/xac0*.obj $(PREFIX)/lib/xa/

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD)
