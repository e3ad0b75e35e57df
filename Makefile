# Zelbar: the two everyday commands are `make run` and `make test`.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
WERROR := $(if $(filter true 1,$(CI)),ON,OFF)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DZELBAR_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

# The backend with its seeded store, then the most complete form of the game so far.
run: build
	@BUILD_DIR=$(BUILD_DIR) bash scripts/run.sh

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS) --timeout 600

LOAD := $(BUILD_DIR)/backend/zelbar_backend_load --server $(BUILD_DIR)/backend/zelbar-backend

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do \
		echo "== $$b"; $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; \
	done
	@echo "== backend load (loopback)"
	@$(LOAD) --connections 100 --writes 20
	@$(LOAD) --connections 1000 --writes 20
	@$(LOAD) --connections 1000 --writes 20 --pause-ms 200

clean:
	@rm -rf $(BUILD_DIR)
