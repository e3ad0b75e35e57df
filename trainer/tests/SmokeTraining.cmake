# Trains a tiny network for a few thousand steps, resumes the run for a few more, and checks
# that the export loads as the game policy (the evaluation games play it as "Normal").
file(REMOVE_RECURSE "${RUN}")

include("${CMAKE_CURRENT_LIST_DIR}/RunTrainer.cmake")

run_trainer(train --config "${CONFIG}" --run "${RUN}" --steps 3000)
foreach(file log.csv model.zmlp best.zmlp checkpoint/state.json checkpoint/network.pt)
  if(NOT EXISTS "${RUN}/${file}")
    message(FATAL_ERROR "the run has no ${file}")
  endif()
endforeach()

# Outside a terminal the bar is a line per iteration; every evaluation adds its summary.
if(NOT OUT MATCHES "\\[[#-]+\\] +[0-9.]+%  [0-9.kM]+/[0-9.kM]+ steps  [0-9.kM]+ steps/s  [0-9hms ]+ left")
  message(FATAL_ERROR "no progress bar in the output")
endif()
if(NOT OUT MATCHES "it [0-9]+  steps [^\n]* length [0-9.]+ [^\n]* vs Easy [0-9.]+")
  message(FATAL_ERROR "no evaluation summary in the output")
endif()
file(STRINGS "${RUN}/log.csv" header LIMIT_COUNT 1)
if(NOT header MATCHES "^iteration,steps,episodes,.*,easy_score,elapsed_s,mean_episode_length$")
  message(FATAL_ERROR "log.csv has the header ${header}")
endif()

run_trainer(train --config "${CONFIG}" --run "${RUN}" --steps 6000 --export "${RUN}/final.zmlp")
if(NOT OUT MATCHES "resumed at step")
  message(FATAL_ERROR "the second run did not resume from the checkpoint")
endif()

run_trainer(evaluate --model "${RUN}/final.zmlp" --earlier "${RUN}/best.zmlp" --games 2
            --opponents Easy --threads 2)
if(NOT OUT MATCHES "\\| Easy \\| white \\| 2 \\|")
  message(FATAL_ERROR "the evaluation table is missing")
endif()
