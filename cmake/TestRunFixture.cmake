# The run's temporary folder: every test's TMPDIR, so whatever a test, its program and every
# program it starts make in the temporary folder lies in one folder of the run's own (in the
# machine's temporary folder, whose file system the tests have always written on). ctest makes it
# as each run begins (cmake/TestRunFolder.cmake.in, a test include file), so two runs of one build
# side by side never share one; the fixture "velmora_run_temporary" notes what the machine's
# temporary folders hold before the run's first test and checks the run's folder and them after
# its last (velmora_run_temporary_fixture).
set(velmora_test_run_scripts ${CMAKE_CURRENT_LIST_DIR})

# velmora_run_temporary_fixture(): the fixture's two tests, and every test the calling folder
# adds (add_test) in it, once the folder has added them all. A test program's tests join it as
# they are discovered (velmora_test_program); a test added anywhere else has no place in it, and
# stops the configure. The run's folder is "${VELMORA_TEST_RUN_PREFIX}-<ctest's pid>-<random>";
# VELMORA_TEST_RUN_CHECK holds arguments for the fixture's two (-DMACHINE=, -DSETTLE=: see
# TestTemporary.cmake).
function(velmora_run_temporary_fixture)
  configure_file(${velmora_test_run_scripts}/TestRunFolder.cmake.in ${CMAKE_BINARY_DIR}/TestRunFolder.cmake @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/TestRunFolder.cmake)
  # Both take the run's folder from the environment ctest gives them (VELMORA_TEST_RUN).
  add_test(NAME TheRunsTemporaryFolderIsMadeFresh
    COMMAND ${CMAKE_COMMAND} -DMODE=fresh ${VELMORA_TEST_RUN_CHECK} -P ${velmora_test_run_scripts}/TestTemporary.cmake)
  add_test(NAME TheRunLeavesNothingInTheTemporaryFolder
    COMMAND ${CMAKE_COMMAND} -DMODE=check ${VELMORA_TEST_RUN_CHECK} -P ${velmora_test_run_scripts}/TestTemporary.cmake)
  set_tests_properties(TheRunsTemporaryFolderIsMadeFresh PROPERTIES FIXTURES_SETUP velmora_run_temporary TIMEOUT 120)
  set_tests_properties(TheRunLeavesNothingInTheTemporaryFolder PROPERTIES FIXTURES_CLEANUP velmora_run_temporary TIMEOUT 120)
  cmake_language(DEFER CALL velmora_join_run_temporary)
endfunction()

function(velmora_join_run_temporary)
  get_property(tests DIRECTORY PROPERTY TESTS)
  list(REMOVE_ITEM tests TheRunsTemporaryFolderIsMadeFresh TheRunLeavesNothingInTheTemporaryFolder)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED velmora_run_temporary)
  endif()
  get_property(folders DIRECTORY PROPERTY SUBDIRECTORIES)
  while(folders)
    list(POP_FRONT folders folder)
    get_property(tests DIRECTORY ${folder} PROPERTY TESTS)
    if(tests)
      message(FATAL_ERROR "${folder} adds tests of its own (${tests}): add them in the top folder, or as a "
                          "test program (velmora_test), so that the run's check of its temporary folder comes after them")
    endif()
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${below})
  endwhile()
endfunction()
