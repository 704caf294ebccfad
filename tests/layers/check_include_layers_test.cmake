# The include check itself, on a small tree (sample/) holding each kind of include that runs
# against the layers beside includes that are fine: it must fail and name exactly the wrong ones.
#
#   cmake -DCHECK=<check_include_layers.cmake> -DSAMPLE=<sample tree> -P check_include_layers_test.cmake

execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${SAMPLE} -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(APPEND out "${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree whose includes run back up:\n${out}")
endif()

set(expected
    "app/window.h includes \"tests/host/host.h\": tests/ stands on top of the program"
    "games/one/one.cpp includes \"games/two/two.h\": one game includes another, and only app/ knows which games exist"
    "games/two/two.cpp includes \"app/window.h\": app/ stands above games/"
    "games/two/two.h includes \"platform/sdl/backend.h\": only app/main.cpp picks a backend"
    "platform/p.h includes \"media/m.h\": media/ stands above platform/"
    "shell/s.h includes \"games/one/one.h\": games/ stands above shell/"
    "6 include(s) run against the layers")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report\n  ${line}\nIt said:\n${out}")
  endif()
endforeach()
message("${out}")
