# Builds a database file from the schema and the sample rows; DateRnw becomes today.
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
string(TIMESTAMP today "%Y-%m-%d")
execute_process(COMMAND ${SQLITE} ${OUT}.tmp
  "UPDATE Nastroyki SET DateRnw='${today}';"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
file(RENAME ${OUT}.tmp ${OUT})
