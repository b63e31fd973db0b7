# The temporary folder of a run of the suite (every test's TMPDIR, made by ctest as the run begins:
# TestRunFolder.cmake.in), before the run's first test and after its last:
#   cmake -DMODE=fresh [-DFOLDER=<folder>] [-DMACHINE=<folders>] -P TestTemporary.cmake
#     finds it empty, and notes what stands in the machine's own temporary folders (the in-memory
#     one, /tmp, and the one the run's folder is in, or the MACHINE list);
#   cmake -DMODE=check [-DFOLDER=<folder>] [-DMACHINE=<folders>] [-DSETTLE=<seconds>] -P TestTemporary.cmake
#     fails naming whatever the run left in it, or left new in the machine's folders (once what
#     another program has there while it runs has had SETTLE seconds, 30 by default, to go), and
#     removes it.
# FOLDER is the run's own, VELMORA_TEST_RUN by default; the folder of another run (of this build
# or another, "velmora-suite-") is never its business. A test program's own folder in it is
# "velmora-tests-<pid>-<random>": one left names the program that did not end by itself (killed,
# crashed), and what it held.
if(NOT DEFINED FOLDER)
  set(FOLDER "$ENV{VELMORA_TEST_RUN}")
endif()
get_filename_component(run_name "${FOLDER}" NAME)
if(NOT IS_ABSOLUTE "${FOLDER}" OR NOT run_name MATCHES "^velmora-suite-")
  message(FATAL_ERROR "The run's temporary folder is not known (\"${FOLDER}\"): ctest names it as a run begins "
                      "(VELMORA_TEST_RUN), or FOLDER does")
endif()
get_filename_component(machine_temporary "${FOLDER}" DIRECTORY)
if(NOT DEFINED MACHINE)
  set(MACHINE /dev/shm /tmp "${machine_temporary}")
endif()
set(machine_folders ${MACHINE})
list(REMOVE_DUPLICATES machine_folders)
# Never this run's: the folder of a run of the suite and its note (this build's or another's),
# and a test program's given the machine's own folder (one run by hand).
set(not_this_runs "velmora-suite-*" "velmora-tests-*")
set(noted "${FOLDER}.before")

# Everything in `folder`, each by its path (a glob's "*" takes hidden names too).
function(entries_of folder out)
  file(GLOB found LIST_DIRECTORIES true "${folder}/*")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(in_machine_folders out)
  set(found "")
  foreach(place ${machine_folders})
    if(IS_DIRECTORY "${place}")
      entries_of("${place}" made)
      set(others "")
      foreach(name ${not_this_runs})
        file(GLOB not_this_run LIST_DIRECTORIES true "${place}/${name}")
        list(APPEND others ${not_this_run})
      endforeach()
      if(others AND made)
        list(REMOVE_ITEM made ${others})
      endif()
      list(APPEND found ${made})
    endif()
  endforeach()
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# What was made in the machine's folders since the run began and is still there.
function(new_in_machine_folders out)
  set(before "")
  if(EXISTS "${noted}")
    file(STRINGS "${noted}" before)
  endif()
  in_machine_folders(now)
  if(before AND now)
    list(REMOVE_ITEM now ${before})
  endif()
  set(${out} "${now}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "fresh")
  if(NOT IS_DIRECTORY "${FOLDER}" OR IS_SYMLINK "${FOLDER}")
    message(FATAL_ERROR "The run's temporary folder ${FOLDER} is not there: ctest makes it as the run begins")
  endif()
  entries_of("${FOLDER}" there)
  if(there)
    list(JOIN there "\n  " there)
    message(FATAL_ERROR "The run's temporary folder ${FOLDER} is not empty as the run begins:\n  ${there}")
  endif()
  in_machine_folders(before)
  string(REPLACE ";" "\n" before "${before}")
  file(WRITE "${noted}" "${before}\n")
  return()
endif()
if(NOT MODE STREQUAL "check")
  message(FATAL_ERROR "MODE is fresh or check, not \"${MODE}\"")
endif()

set(left "")
entries_of("${FOLDER}" entries)
foreach(entry ${entries})
  file(RELATIVE_PATH name "${FOLDER}" "${entry}")
  set(held "")
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    file(GLOB inside LIST_DIRECTORIES true "${entry}/*")
    foreach(thing ${inside})
      get_filename_component(thing "${thing}" NAME)
      list(APPEND held "${thing}")
    endforeach()
  endif()
  if(held)
    list(JOIN held ", " held)
    list(APPEND left "${name} (holding ${held})")
  else()
    list(APPEND left "${name}")
  endif()
endforeach()

# Another program on the machine may have something there while it runs: what it removes as it
# ends, within this bound, is not this run's.
if(NOT DEFINED SETTLE)
  set(SETTLE 30)
endif()
new_in_machine_folders(outside)
string(TIMESTAMP until "%s")
math(EXPR until "${until} + ${SETTLE}")
while(outside)
  string(TIMESTAMP now "%s")
  if(now GREATER until)
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
  new_in_machine_folders(outside)
endwhile()

file(REMOVE_RECURSE "${FOLDER}")
file(REMOVE "${noted}")
if(left OR outside)
  set(said "")
  if(left)
    list(JOIN left "\n  " left)
    string(APPEND said "The run left in its temporary folder ${FOLDER} (a velmora-tests-<pid>-<random> is the folder "
                       "of a test program that did not end by itself):\n  ${left}\n")
  endif()
  if(outside)
    list(JOIN outside "\n  " outside)
    string(APPEND said "Made during the run where the temporary folder is not read (or by another program on the "
                       "machine meanwhile), and left:\n  ${outside}\n")
  endif()
  message(FATAL_ERROR "${said}")
endif()
message("The run left nothing in its temporary folder ${FOLDER}")
