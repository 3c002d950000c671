# Solves a shipped example with korvi-cli and compares what it prints (the iteration count, the
# method line without its time, the side-flow table) with the committed expectation, so a change
# in any printed number shows. Variables: CLI, KVD (the example), GOLDEN (the expected output),
# WORK (a scratch file prefix). To accept a deliberate change, run with UPDATE=1 or copy
# WORK.solve.txt over GOLDEN.
execute_process(COMMAND ${CLI} solve ${KVD} -o ${WORK}.solved.kvd --quiet
                OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "korvi-cli solve ${KVD} failed with ${status}")
endif()
string(REGEX REPLACE "(\nMethod: [^\n]*), [0-9.]+ s\n" "\\1\n" output "\n${output}")
string(SUBSTRING "${output}" 1 -1 output)
file(WRITE ${WORK}.solve.txt "${output}")
if(UPDATE)
  file(WRITE ${GOLDEN} "${output}")
endif()
if(NOT EXISTS ${GOLDEN})
  message(FATAL_ERROR "no expected output ${GOLDEN}; check ${WORK}.solve.txt and commit it there")
endif()
file(READ ${GOLDEN} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "korvi-cli solve ${KVD} printed\n${output}\nexpected (${GOLDEN})\n${expected}")
endif()
