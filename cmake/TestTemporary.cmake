# The temporary folder of a run of the suite (every test's TMPDIR), before the run's first test
# and after its last:
#   cmake -DFOLDER=<folder> -DMODE=fresh -P TestTemporary.cmake
#     makes it empty, and notes what stands in the machine's own temporary folders that the app
#     names whatever TMPDIR says (the in-memory one, and /tmp, its fallback);
#   cmake -DFOLDER=<folder> -DMODE=check [-DSETTLE=<seconds>] -P TestTemporary.cmake
#     fails naming whatever the run left in it, or left new in the machine's folders (once what
#     another program has there while it runs has had SETTLE seconds, 30 by default, to go), and
#     removes it.
# A test program's own folder in it is "velmora-tests-<pid>": one left names the program that
# did not end by itself (killed, crashed), and what it held.
get_filename_component(machine_temporary "${FOLDER}" DIRECTORY)
set(machine_folders /dev/shm /tmp "${machine_temporary}")
list(REMOVE_DUPLICATES machine_folders)
# The names the app gives what it makes there (its stand-in folder, its no-home data folder).
# Never this run's: a test program's given the machine's own folder ("velmora-tests-"), and the
# folder of a run of the suite, this one's or another build's ("velmora-suite-").
set(app_names "velmora-*")
set(not_this_runs "velmora-tests-*" "velmora-suite-*")
set(noted "${FOLDER}.before")

function(app_made_in_machine_folders out)
  set(found "")
  foreach(place ${machine_folders})
    if(IS_DIRECTORY "${place}")
      file(GLOB made LIST_DIRECTORIES true "${place}/${app_names}")
      set(others "")
      foreach(name ${not_this_runs})
        file(GLOB not_this_run LIST_DIRECTORIES true "${place}/${name}")
        list(APPEND others ${not_this_run})
      endforeach()
      if(others)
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
  app_made_in_machine_folders(now)
  if(before AND now)
    list(REMOVE_ITEM now ${before})
  endif()
  set(${out} "${now}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "fresh")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
  app_made_in_machine_folders(before)
  string(REPLACE ";" "\n" before "${before}")
  file(WRITE "${noted}" "${before}\n")
  return()
endif()
if(NOT MODE STREQUAL "check")
  message(FATAL_ERROR "MODE is fresh or check, not \"${MODE}\"")
endif()

set(left "")
file(GLOB entries LIST_DIRECTORIES true "${FOLDER}/*" "${FOLDER}/.*")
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

# Another program on the machine may have one of the app's folders there while it runs: what it
# removes as it ends, within this bound, is not this run's.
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
    string(APPEND said "The run left in its temporary folder ${FOLDER} (a velmora-tests-<pid> is the folder "
                       "of a test program that did not end by itself):\n  ${left}\n")
  endif()
  if(outside)
    list(JOIN outside "\n  " outside)
    string(APPEND said "Made during the run where the temporary folder is not read, and left:\n  ${outside}\n")
  endif()
  message(FATAL_ERROR "${said}")
endif()
message("The run left nothing in its temporary folder")
