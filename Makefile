# Zelbar: the two everyday commands are `make run` and `make test`.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
WERROR := $(if $(filter true 1,$(CI)),ON,OFF)

.PHONY: all deps configure build run test lint lint-format lint-tidy lint-tidy-all fuzz bench train \
	train-value ladder clean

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

# Formatting of every tracked C++ file, then clang-tidy (.clang-tidy: every warning fails) on the
# C++ sources changed since LINT_BASE (see scripts/lint-tidy.sh). `make lint-tidy-all` checks
# every source of core/ and cli/ (about 20 s a file, JOBS at once). Needs a configured build.
LINT_BASE ?= $(shell git rev-parse --verify -q main >/dev/null && echo main || echo HEAD)
lint: lint-format lint-tidy

lint-format:
	@git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	@echo "clang-format: clean"

lint-tidy: configure
	@bash scripts/lint-tidy.sh $(BUILD_DIR) $(LINT_BASE) $(JOBS)

lint-tidy-all: configure
	@bash scripts/lint-tidy.sh $(BUILD_DIR) --all $(JOBS)

# The request-parser fuzzer, built with clang and libFuzzer in its own folder, for FUZZ_SECONDS.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DZELBAR_COMPONENTS="core;backend" \
		-DZELBAR_SANITIZE=OFF -DZELBAR_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) --parallel $(JOBS) --target zelbar_request_parser_fuzz
	@mkdir -p $(FUZZ_DIR)/corpus
	@$(FUZZ_DIR)/backend/zelbar_request_parser_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		$(FUZZ_DIR)/corpus backend/fuzz/seeds

LOAD := $(BUILD_DIR)/backend/zelbar_backend_load --server $(BUILD_DIR)/backend/zelbar-backend

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do \
		echo "== $$b"; $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; \
	done
	@echo "== backend load (loopback)"
	@$(LOAD) --connections 100 --writes 20
	@$(LOAD) --connections 1000 --writes 20
	@$(LOAD) --connections 1000 --writes 20 --pause-ms 200
	@echo "== one document, 1 000 listeners"
	@$(BUILD_DIR)/backend/zelbar_spectators_bench --server $(BUILD_DIR)/backend/zelbar-backend --listeners 1000
	@echo "== matchmaking: 1 000 players searching at once"
	@$(BUILD_DIR)/backend/zelbar_pairing_bench --server $(BUILD_DIR)/backend/zelbar-backend --players 1000
	@echo "== match scene frame intervals: 540x1170, 20 animated moves, software OpenGL"
	@xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl \
		QSG_RENDER_LOOP=basic QT_QPA_PLATFORM=xcb $(BUILD_DIR)/client/tests/board_frame_bench --moves 20
	@echo "== title screen's turning boards: frame cost, 390x560 at full, three quarters and half size, software OpenGL"
	@xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl \
		QSG_RENDER_LOOP=basic QT_QPA_PLATFORM=xcb $(BUILD_DIR)/client/tests/title_board_frame_bench --scale 1.0
	@xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl \
		QSG_RENDER_LOOP=basic QT_QPA_PLATFORM=xcb $(BUILD_DIR)/client/tests/title_board_frame_bench --scale 0.75
	@xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl \
		QSG_RENDER_LOOP=basic QT_QPA_PLATFORM=xcb $(BUILD_DIR)/client/tests/title_board_frame_bench --scale 0.5
	@echo "== training screen: frame times by number of boards, 1280x800, software OpenGL"
	@xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl \
		QSG_RENDER_LOOP=basic QT_QPA_PLATFORM=xcb $(BUILD_DIR)/client/tests/learning_frame_bench
	@echo "== ranking list: 10 000 ranked players, first frame and scrolling, software OpenGL"
	@xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl \
		QSG_RENDER_LOOP=basic QT_QPA_PLATFORM=xcb $(BUILD_DIR)/client/tests/ranking_list_bench --rows 10000
	@echo "== cold start to the title screen against a local backend, software OpenGL"
	@xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl \
		QT_QPA_PLATFORM=xcb $(BUILD_DIR)/client/tests/start_up_bench --runs 5
	@echo "== solo match screen from launch: 540x1170, 20 computer moves, Easy then MonteCarlo"
	@for opponent in Easy MonteCarlo; do \
		xvfb-run -a -s "-screen 0 1280x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl \
			QSG_RENDER_LOOP=basic QT_QPA_PLATFORM=xcb QT_MEDIA_BACKEND=gstreamer \
			$(BUILD_DIR)/client/tests/solo_match_bench --opponent $$opponent --moves 20; \
	done

# The full self-play training of the Normal opponent's policy (an hour or more); not part of CI.
train: configure
	@cmake --build $(BUILD_DIR) --target zelbar-trainer
	@OMP_WAIT_POLICY=PASSIVE $(BUILD_DIR)/trainer/zelbar-trainer train \
		--config trainer/configs/normal.json --run $(BUILD_DIR)/runs/normal --steps 50000000 \
		--export models/normal.zmlp

# Hard's value network from self-play of the shipped policy (about 2 minutes on 4 threads).
train-value: configure
	@cmake --build $(BUILD_DIR) --target zelbar-trainer
	@OMP_WAIT_POLICY=PASSIVE $(BUILD_DIR)/trainer/zelbar-trainer train-value \
		--policy models/normal.zmlp --out models/hard-value.zmlp --games 30000 --epochs 2 \
		--threads 4

# The opponents' full round robin (docs/benchmarks.md); about an hour on 4 threads.
LADDER_GAMES ?= 100
ladder: configure
	@cmake --build $(BUILD_DIR) --target zelbar-trainer
	@$(BUILD_DIR)/trainer/zelbar-trainer evaluate --ladder --games $(LADDER_GAMES) --threads 4

clean:
	@rm -rf $(BUILD_DIR)
