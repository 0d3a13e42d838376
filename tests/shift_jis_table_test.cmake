# Runs the table generator on the index and fails unless its output is the
# checked-in table, byte for byte. Called by CTest with GENERATOR, INDEX,
# CHECKED_IN and OUTPUT set.
execute_process(COMMAND ${GENERATOR} ${INDEX} ${OUTPUT}
                RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
  message(FATAL_ERROR "the generator failed on ${INDEX}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${CHECKED_IN}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${CHECKED_IN} is not what the generator makes of "
          "${INDEX}; run: make_shift_jis_table ${INDEX} ${CHECKED_IN}")
endif()
