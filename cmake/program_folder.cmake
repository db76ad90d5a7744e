# Copies the support files into the program folder; the database only when it is missing.
file(MAKE_DIRECTORY ${DST})
foreach(sub MTD help pictures)
  if(EXISTS ${SRC}/${sub})
    file(COPY ${SRC}/${sub} DESTINATION ${DST})
  endif()
endforeach()
# The upgrade scripts lift a database an older version made (the program deletes them once
# the versions agree).
file(GLOB scripts ${SRC}/rnw*.sql)
if(scripts)
  file(COPY ${scripts} DESTINATION ${DST})
endif()
if(EXISTS ${SRC}/settings.ini AND NOT EXISTS ${DST}/settings.ini)
  file(COPY ${SRC}/settings.ini DESTINATION ${DST})
endif()
if(NOT EXISTS ${DST}/base.db AND EXISTS ${SEED})
  file(COPY ${SEED} DESTINATION ${DST})
endif()
