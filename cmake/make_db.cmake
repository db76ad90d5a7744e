# Builds a database file from the schema and the sample rows; DateRnw becomes the instant of
# the build (local time, the clock the program compares it with).
file(REMOVE ${OUT} ${OUT}.tmp)
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
foreach(f ${SCHEMA} ${SAMPLES})
  execute_process(COMMAND ${SQLITE} -bail ${OUT}.tmp ".read ${f}" RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    file(REMOVE ${OUT}.tmp)
    message(FATAL_ERROR "${f}: ${err}")
  endif()
endforeach()
string(TIMESTAMP built "%Y-%m-%d %H:%M:%S")
execute_process(COMMAND ${SQLITE} ${OUT}.tmp
  "UPDATE Nastroyki SET DateRnw='${built}';"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
file(RENAME ${OUT}.tmp ${OUT})
