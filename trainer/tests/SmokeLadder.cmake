# A short round robin of every opponent (two games a pairing), and a value network trained on a
# few games that the game's reader then accepts.
include("${CMAKE_CURRENT_LIST_DIR}/RunTrainer.cmake")

run_trainer(evaluate --ladder --games 2 --threads 2 --hard-iterations 100
            --players Easy,MonteCarlo-1k,MonteCarlo-2k,Normal,Hard)
foreach(row "| Hard | [+-][0-9]+ | \\[" "| Easy \\| \\+0 \\|" "| score of row against column \\|"
        "| Normal \\|[^\n]*\\(2\\)")
  if(NOT OUT MATCHES "${row}")
    message(FATAL_ERROR "the ladder's output has no line matching ${row}")
  endif()
endforeach()

file(REMOVE "${RUN}/value.zmlp")
run_trainer(train-value --policy "${POLICY}" --out "${RUN}/value.zmlp" --games 40 --epochs 1
            --threads 2)
if(NOT EXISTS "${RUN}/value.zmlp" OR NOT OUT MATCHES "validation loss")
  message(FATAL_ERROR "train-value wrote no value network")
endif()

execute_process(COMMAND "${TRAINER}" evaluate --ladder --games 3 RESULT_VARIABLE status
                OUTPUT_QUIET ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT err MATCHES "even --games")
  message(FATAL_ERROR "an odd game count was not refused: ${err}")
endif()
