# Compiles a one-line file in the place of each floor, with exactly the include
# roots that floor's library gets, and checks which headers it can reach: its
# own and lower floors' resolve, a higher floor's is not found, so an upward
# include fails the build. Run by ctest with CXX, PROBE_DIR and, per floor,
# ROOTS_<floor> (that library's include directories, joined with "|").

# floor, header, whether it must resolve
set(cases
  "platform|platform/engine/Component.h|yes"
  "platform|core/GameEvent.h|no"
  "core|core/GameEvent.h|yes"
  "core|data/Catalogue.h|no"
  "data|data/Song.h|yes"
  "data|ingame/GameManager.h|no"
  "music|music/analysis/Onset.h|yes"
  "music|ingame/GameManager.h|no"
  "ingame|ingame/GameManager.h|yes"
  "ingame|ui/UiWidgets.h|no"
  "ui|ingame/GameManager.h|yes"
  "ui|rewards/EndGameUI.h|no"
  "rewards|ui/UiWidgets.h|yes"
  "rewards|app/GameSession.h|no"
)

set(failures 0)
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 floor)
  list(GET fields 1 header)
  list(GET fields 2 must_resolve)
  if(NOT DEFINED ROOTS_${floor} OR ROOTS_${floor} STREQUAL "")
    message(SEND_ERROR "no include roots given for floor ${floor}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  string(REPLACE "|" ";" roots "${ROOTS_${floor}}")
  set(flags)
  foreach(root ${roots})
    list(APPEND flags "-I${root}")
  endforeach()
  string(MAKE_C_IDENTIFIER "${floor}_${header}" probe_name)
  set(probe ${PROBE_DIR}/${probe_name}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${probe}
    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  if(must_resolve)
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${floor} cannot include its own or a lower floor's ${header}:\n${errors}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${floor} reaches the higher floor's ${header}")
    math(EXPR failures "${failures} + 1")
  elseif(NOT errors MATCHES "${header}: No such file or directory")
    message(SEND_ERROR "${floor} including ${header} failed, but not because the header is out of reach:\n${errors}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} floor include checks failed")
endif()
message(STATUS "every floor reaches its own and lower floors' headers and no higher one")
