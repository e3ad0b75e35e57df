# run_trainer(ARGS...): runs zelbar-trainer (TRAINER), prints what it said, fails on a non-zero
# status and leaves its standard output in OUT.
function(run_trainer)
  execute_process(COMMAND "${TRAINER}" ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zelbar-trainer ${ARGN} failed with ${status}")
  endif()
  set(OUT "${out}" PARENT_SCOPE)
endfunction()
