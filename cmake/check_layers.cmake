# Fails the build when a source file includes a header of a layer it may not use.
# Run with -DROOT=<source dir>. Each folder of src/ lists the folders its includes may name;
# each folder is one library, and the libraries link in this order without a cycle:
#
#   platform <- rules <- app <- registries <- calc <- printing, exchange <- shell
#
# calc holds the main window and the tabs; what they need of printing, exchange or start-up
# is a hook that shell installs (calc/subsystem_hooks.h). printing and exchange do not know
# each other. The link checks (link_check_<library>) catch what includes cannot: a routine
# declared below and defined above.
set(allowed_platform "platform")
set(allowed_rules "rules;platform/text.h")
set(allowed_installer "installer;platform")
set(allowed_app "app;rules;platform")
set(allowed_registries "registries;app;rules;platform")
set(allowed_calc "calc;registries;app;rules;platform")
set(allowed_printing "printing;calc;registries;app;rules;platform")
set(allowed_exchange "exchange;calc;registries;app;rules;platform")
set(allowed_shell "shell;printing;exchange;calc;registries;app;rules;platform")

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
