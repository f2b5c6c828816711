# The everyday commands. CMake does the building; see CMakePresets.json.

FUZZ_SECONDS ?= 60

build-preset = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build --preset $(1)

.PHONY: run build test bench fuzz lint

run: build
	@scripts/run build/release

build:
	@scripts/install-packages build
	$(call build-preset,release)

test:
	@scripts/install-packages build test
	$(call build-preset,debug)
	ctest --preset debug --parallel $(shell nproc)

bench:
	@scripts/install-packages build test bench
	$(call build-preset,bench)
	@for bench in build/bench/bin/*_bench; do $$bench || exit; done

fuzz:
	@scripts/install-packages build test fuzz
	$(call build-preset,fuzz)
	scripts/fuzz $(FUZZ_SECONDS)

lint:
	@scripts/install-packages build lint
	scripts/lint
