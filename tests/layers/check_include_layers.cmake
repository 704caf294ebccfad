# Checks that the program's folders include one way:
#   app/ above games/ above shell/ above media/ above platform/
# A file may include its own folder and the folders below it, never one above it, nor tools/,
# bench/ or tests/, which stand on top of everything. A game includes no other game (only app/
# knows which games exist), and only app/main.cpp picks a backend from platform/sdl/ or
# platform/headless/.
#
#   cmake -DROOT=<source tree> -P check_include_layers.cmake
#
# Prints every include that runs against the layers and fails when there is one.

if(NOT ROOT)
  message(FATAL_ERROR "give the source tree with -DROOT=<folder>")
endif()

set(layers platform media shell games app)
set(top tools bench tests)
set(backends platform/sdl platform/headless)

set(checked 0)
set(faults "")
foreach(layer IN LISTS layers)
  list(FIND layers ${layer} rank)
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.hpp"
       "${ROOT}/${layer}/*.c" "${ROOT}/${layer}/*.cc" "${ROOT}/${layer}/*.cpp" "${ROOT}/${layer}/*.inc")
  list(SORT files)
  foreach(file IN LISTS files)
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" target "${line}")
      string(REGEX MATCH "^[^/]+" folder "${target}")
      set(why "")
      list(FIND layers "${folder}" targetRank)
      list(FIND top "${folder}" topRank)
      if(targetRank GREATER rank)
        set(why "${folder}/ stands above ${layer}/")
      elseif(topRank GREATER -1)
        set(why "${folder}/ stands on top of the program")
      elseif(layer STREQUAL "games" AND folder STREQUAL "games")
        string(REGEX MATCH "^games/[^/]+/" ownGame "${file}")
        string(REGEX MATCH "^games/[^/]+/" otherGame "${target}")
        if(NOT ownGame STREQUAL otherGame)
          set(why "one game includes another, and only app/ knows which games exist")
        endif()
      endif()
      foreach(backend IN LISTS backends)
        string(FIND "${target}" "${backend}/" inBackend)
        string(FIND "${file}" "${backend}/" fromBackend)
        if(inBackend EQUAL 0 AND NOT fromBackend EQUAL 0 AND NOT file STREQUAL "app/main.cpp")
          set(why "only app/main.cpp picks a backend")
        endif()
      endforeach()
      if(why)
        list(APPEND faults "${file} includes \"${target}\": ${why}")
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH faults count)
if(count GREATER 0)
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  message("${count} include(s) run against the layers app > games > shell > media > platform")
  message(FATAL_ERROR "the includes do not run one way")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "no source files under ${ROOT}")
endif()
message("${checked} files checked: every include runs down the layers app > games > shell > media > platform")
