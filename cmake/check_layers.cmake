# Fails the build when a source file includes a header of a layer it may not use.
# Run with -DROOT=<source dir>. Each folder of src/ lists the folders its includes may name.
#
#   platform <- rules <- app <- registries <- calc, shell <- printing, exchange
#
# One known exception remains: shell, calc, printing and exchange are one target (vltcore).
# calc and shell include each other (the main window holds the tabs and some of its routines
# are the tabs'), and the main window's frame and start-up reach printing and exchange, which
# read the tabs. Within it, calc still may not reach printing, and printing and exchange not
# each other.
set(allowed_platform "platform")
set(allowed_rules "rules;platform/text.h")
set(allowed_installer "installer;platform")
set(allowed_app "app;rules;platform")
set(allowed_registries "registries;app;rules;platform")
set(allowed_calc "calc;shell;exchange/underwriter_mail.h;registries;app;rules;platform")
set(allowed_shell "shell;calc;printing;exchange;registries;app;rules;platform")
set(allowed_printing "printing;shell;calc;registries;app;rules;platform")
set(allowed_exchange "exchange;shell;calc;registries;app;rules;platform")

cmake_policy(SET CMP0057 NEW)
set(errors "")
foreach(layer platform rules installer app registries calc shell printing exchange)
  file(GLOB_RECURSE files "${ROOT}/src/${layer}/*.cpp" "${ROOT}/src/${layer}/*.h")
  foreach(f ${files})
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    set(allowed ${allowed_${layer}})
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
      if(NOT inc MATCHES "/")
        continue()  # a header beside the file
      endif()
      set(ok FALSE)
      foreach(a ${allowed})
        if(inc STREQUAL a OR inc MATCHES "^${a}/")
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        string(APPEND errors "  ${rel}: ${inc}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "Includes across layers that are not allowed:\n${errors}")
endif()
