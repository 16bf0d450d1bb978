# The two commands a user needs: `make demo` and `make test`. Both install what is missing,
# configure and build first.
BUILD := build
SANITIZE_BUILD := build-sanitize
JOBS := $(shell nproc)

.PHONY: all setup build demo test test-release test-sanitize bench install clean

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

PREFIX ?= /usr/local
install: build
	@install -d $(PREFIX)/bin
	@install -m 755 $(BUILD)/bin/* $(PREFIX)/bin/
	@install -d $(PREFIX)/lib/xa
	@install -m 644 $(BUILD)/lib/xac*.lib $(BUILD)/lib/xac0*.obj $(PREFIX)/lib/xa/

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD)
