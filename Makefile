# Zelbar: the two everyday commands are `make run` and `make test`.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
WERROR := $(if $(filter true 1,$(CI)),ON,OFF)

.PHONY: all deps configure build run test bench train clean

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
	@echo "== matchmaking: 1 000 players searching at once"
	@$(BUILD_DIR)/backend/zelbar_pairing_bench --server $(BUILD_DIR)/backend/zelbar-backend --players 1000
	@echo "== match scene frame intervals: 540x1170, 20 animated moves, software OpenGL"
	@xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl \
		QSG_RENDER_LOOP=basic QT_QPA_PLATFORM=xcb $(BUILD_DIR)/client/tests/board_frame_bench --moves 20
	@echo "== cold start to the title screen against a local backend, software OpenGL"
	@xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl \
		QT_QPA_PLATFORM=xcb $(BUILD_DIR)/client/tests/start_up_bench --runs 5

# The full self-play training of the Normal opponent's policy (an hour or more); not part of CI.
train: configure
	@cmake --build $(BUILD_DIR) --target zelbar-trainer
	@OMP_WAIT_POLICY=PASSIVE $(BUILD_DIR)/trainer/zelbar-trainer train \
		--config trainer/configs/normal.json --run $(BUILD_DIR)/runs/normal --steps 50000000 \
		--export models/normal.zmlp

clean:
	@rm -rf $(BUILD_DIR)
