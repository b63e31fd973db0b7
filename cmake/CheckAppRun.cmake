# Runs the app headless from an empty working folder, as a new user would start it with the
# maker's services reachable (a devserver serving MAKER), and fails when it does not finish,
# writes no screenshot or prints any error line. With -DWINDOW=ON it runs in a window, which
# needs a display (xvfb-run in CI); without one it skips, its reason said as GoogleTest says a
# skip's (CI's summary reads it so), under the test's NAME.
#   cmake -DAPP=<velmora> -DDEVSERVER=<velmora-devserver> -DMAKER=<folder> -DWORK=<folder> -DFRAMES=600
#         [-DWINDOW=ON -DNAME=<test name>] -P CheckAppRun.cmake
set(window_args "")
if(WINDOW)
  if(NOT DEFINED ENV{DISPLAY} AND NOT DEFINED ENV{WAYLAND_DISPLAY})
    message("${CMAKE_CURRENT_LIST_FILE}:${CMAKE_CURRENT_LIST_LINE}: Skipped\n"
            "no display for a window (run it under xvfb-run -a)\n[  SKIPPED ] ${NAME}")
    return()
  endif()
  set(window_args --window)
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/with-services.sh" "${DEVSERVER}" "${MAKER}"
          "${APP}" --frames ${FRAMES} ${window_args} --data "${WORK}/data" --screenshot "${WORK}/last.png"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 280)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "velmora ended with ${status}:\n${out}\n${err}")
endif()
if(NOT EXISTS "${WORK}/last.png")
  message(FATAL_ERROR "velmora wrote no screenshot:\n${out}\n${err}")
endif()
string(REGEX MATCHALL "[^\n]*[Ee][Rr][Rr][Oo][Rr][^\n]*" errors "${out}\n${err}")
if(errors)
  string(REPLACE ";" "\n" errors "${errors}")
  message(FATAL_ERROR "a normal start logged errors:\n${errors}")
endif()
if(WINDOW AND NOT "${out}${err}" MATCHES "Window opened")
  message(FATAL_ERROR "velmora opened no window:\n${out}\n${err}")
endif()
