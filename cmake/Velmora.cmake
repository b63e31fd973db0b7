# Helpers shared by every folder's CMakeLists.

# Build speed. Every target made through the helpers below compiles its sources in unity
# batches and parses the heavy standard and third-party headers once, from a precompiled
# header. Both are set here and nowhere else.
#
# Unity batches put several .cpp files into one translation unit, so file-local names
# (anonymous namespaces, `static` functions) of the files in a batch share one scope. A new
# file whose helper clashes with a neighbour's fails to compile with "redefinition of ...":
# rename the helper after its file, or put it in a named namespace (`namespace detail_<file>`).
# CI builds unity, so such a clash shows up on the branch that brings it. Batches follow the
# file list, so a new file can also pair two older files anew; every target compiles clean as
# one batch (-DVELMORA_UNITY_BATCH_SIZE=0), which checks all pairings at once.
# VELMORA_UNITY=OFF compiles file by file (faster when editing one file of a big target).
# The checked build takes sixteen sources a batch: four batches of a shell target compiled as one
# took a third less processor time than apart (the headers and the templates they instantiate
# are parsed and generated once), and a clean build still has some two hundred batches for eight
# cores. The optimised build keeps eight: gcc at -O2 needs up to 3.7 GB for one of sixteen, too
# much for eight at once on a CI machine. Every batch of eight is half of one of sixteen, so each
# pairing of the optimised build is also one that the checked build compiles.
option(VELMORA_UNITY "Compile sources in unity batches" ON)
if(VELMORA_SANITIZE)
  set(velmora_default_batch 16)
else()
  set(velmora_default_batch 8)
endif()
set(VELMORA_UNITY_BATCH_SIZE ${velmora_default_batch} CACHE STRING "Sources per unity batch")
option(VELMORA_PCH "Precompile the heavy standard and third-party headers per target" ON)

set(VELMORA_PCH_STD
  <algorithm> <any> <atomic> <chrono> <cmath> <cstdint> <exception> <filesystem> <functional>
  <map> <memory> <mutex> <optional> <set> <sstream> <string> <string_view> <typeindex>
  <unordered_map> <utility> <vector>)

# velmora_unity_group(TARGET GROUP SOURCES...): batches these sources of TARGET only among
# themselves. A test program gathering the tests of several folders keeps each folder's files
# apart, so that file-local helpers of two folders never meet in one batch.
function(velmora_unity_group target group)
  if(NOT VELMORA_UNITY OR NOT TARGET ${target})
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  set(size ${VELMORA_UNITY_BATCH_SIZE})
  list(LENGTH ARGN count)
  if(size LESS_EQUAL 0)
    set(size ${count})
  endif()
  set(index 0)
  set(batch 0)
  foreach(source ${ARGN})
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group}_${batch})
    set_property(TARGET ${target} APPEND PROPERTY VELMORA_UNITY_BATCHES_${group} ${group}_${batch})
    math(EXPR index "${index} + 1")
    if(index EQUAL size)
      set(index 0)
      math(EXPR batch "${batch} + 1")
    endif()
  endforeach()
endfunction()

# velmora_optimise_part(LIBRARY PART OPTIONS...): compile options for the sources of one part of
# LIBRARY only (velmora_library_part), e.g. the checked build's -O1 for the renderer's pixel loops
# without the rest of the library. A source with options of its own leaves its unity batch, so in
# a unity build the options go on the part's batches instead; neither takes the library's
# precompiled header, which is made with the library's own options.
function(velmora_optimise_part library part)
  get_property(sources TARGET ${library} PROPERTY VELMORA_PART_SOURCES_${part})
  if(VELMORA_UNITY)
    get_property(batches TARGET ${library} PROPERTY VELMORA_UNITY_BATCHES_${part})
    list(REMOVE_DUPLICATES batches)
    get_target_property(dir ${library} BINARY_DIR)
    set(sources "")
    foreach(batch ${batches})
      list(APPEND sources ${dir}/CMakeFiles/${library}.dir/Unity/unity_${batch}_cxx.cxx)
    endforeach()
  endif()
  set_source_files_properties(${sources} TARGET_DIRECTORY ${library}
    PROPERTIES COMPILE_OPTIONS "${ARGN}" SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# With clang every target takes its precompiled header from one of the shared ones, made once:
# the libraries' (position-independent code), the test programs' (position-independent
# executables, GoogleTest's definitions) and the benchmarks', each holding the standard headers,
# nlohmann/json and, for the tests, GoogleTest and GoogleMock (Google Benchmark for the others). Most targets compile one to three batches: each
# parsed those headers afresh before, a quarter of a module test's processor time. clang refuses
# a header made with other code-generation options (PIC or PIE, optimisation), so the targets the
# pixel loops optimise apart (VELMORA_CHECKED_OPTIMISED) keep a header of their own. gcc checks more
# of the command line against its headers, so there each target keeps its own as before.
set(VELMORA_CHECKED_OPTIMISED engine_image engine_painting content_pack_lib)
set(VELMORA_SHARED_PCH OFF)
if(VELMORA_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(VELMORA_SHARED_PCH ON)
endif()
function(velmora_pch_hosts)
  if(NOT VELMORA_SHARED_PCH OR TARGET velmora_pch_library)
    return()
  endif()
  set(host ${CMAKE_BINARY_DIR}/generated/PrecompiledHost.cpp)
  file(CONFIGURE OUTPUT ${host} CONTENT "// Generated: compiles the shared precompiled headers.\nint main() { return 0; }\n")
  # A static library compiles as the project's libraries do (position-independent where they are).
  add_library(velmora_pch_library STATIC ${host})
  target_precompile_headers(velmora_pch_library PRIVATE ${VELMORA_PCH_STD} <nlohmann/json.hpp>)
  if(VELMORA_TESTS)
    add_executable(velmora_pch_tests ${host})
    target_link_libraries(velmora_pch_tests PRIVATE GTest::gmock GTest::gtest)
    target_precompile_headers(velmora_pch_tests PRIVATE ${VELMORA_PCH_STD} <nlohmann/json.hpp> <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  # The benchmark programs, one source each, parsed those headers and Google Benchmark's afresh.
  if(VELMORA_BENCH)
    add_executable(velmora_pch_bench ${host})
    target_link_libraries(velmora_pch_bench PRIVATE benchmark::benchmark)
    target_precompile_headers(velmora_pch_bench PRIVATE ${VELMORA_PCH_STD} <nlohmann/json.hpp> <benchmark/benchmark.h>)
  endif()
endfunction()

# velmora_speed_up(TARGET [JSON] [TESTS] [HEADERS ...]): unity batches and a precompiled header
# holding the standard headers, plus nlohmann/json (JSON) and GoogleTest/GoogleMock (TESTS). A
# target with HEADERS (the project's own, included by most of its many translation units) makes
# a header of its own holding them too.
function(velmora_speed_up target)
  cmake_parse_arguments(A "JSON;TESTS" "" "HEADERS" ${ARGN})
  if(VELMORA_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELMORA_UNITY_BATCH_SIZE})
    # GCC warns about file-local types inside coroutine frames of any file that is not the
    # main file; in a batch no source is, so the warning would fire for every such routine.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  # A precompiled header costs about five batches' worth of parsing to make, so only
  # targets compiling at least four translation units get one.
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources units)
  if(VELMORA_UNITY AND VELMORA_UNITY_BATCH_SIZE GREATER 0)
    math(EXPR units "(${units} + ${VELMORA_UNITY_BATCH_SIZE} - 1) / ${VELMORA_UNITY_BATCH_SIZE}")
  elseif(VELMORA_UNITY)
    set(units 1)
  endif()
  if(VELMORA_PCH AND A_HEADERS)
    set(headers ${VELMORA_PCH_STD} <nlohmann/json.hpp>)
    if(A_TESTS)
      list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers} ${A_HEADERS})
  elseif(VELMORA_SHARED_PCH AND NOT target IN_LIST VELMORA_CHECKED_OPTIMISED)
    velmora_pch_hosts()
    if(A_TESTS)
      target_precompile_headers(${target} REUSE_FROM velmora_pch_tests)
    else()
      target_precompile_headers(${target} REUSE_FROM velmora_pch_library)
    endif()
  elseif(VELMORA_PCH AND units GREATER_EQUAL 4)
    set(headers ${VELMORA_PCH_STD})
    if(A_JSON)
      list(APPEND headers <nlohmann/json.hpp>)
    endif()
    if(A_TESTS)
      list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

# True in OUT when the listed link items bring nlohmann/json: directly, or through httx,
# whose public headers carry it.
function(velmora_uses_json out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(dep ${ARGN})
    if(dep STREQUAL "nlohmann_json::nlohmann_json" OR dep STREQUAL "httx")
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# Disk. Some two hundred and fifty test and benchmark programs each link most of the app: in the
# checked build (sanitized, unoptimised) their static copies took some 20 GB, more than a CI
# machine may have free. There the project's libraries are shared objects, linked once; the
# optimised build stays static, as the app ships. GoogleTest lives in exactly one copy per test
# program, so the test-support libraries that link it stay static (built position-independent).
if(VELMORA_SHARED_LIBS)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
function(velmora_library_kind out)
  set(kind STATIC)
  if(VELMORA_SHARED_LIBS)
    set(kind SHARED)
    foreach(dep ${ARGN})
      if(dep MATCHES "^GTest::")
        set(kind STATIC)
      endif()
    endforeach()
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# velmora_library(NAME SOURCES ... DEPS ...): a library (static, or shared as above) whose public
# headers are reached from the repository root (#include "engine/core/SceneObject.h").
function(velmora_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  velmora_library_kind(kind ${A_DEPS} ${A_PRIVATE_DEPS})
  add_library(${name} ${kind} ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  velmora_uses_json(json ${A_DEPS} ${A_PRIVATE_DEPS})
  if(json)
    velmora_speed_up(${name} JSON)
  else()
    velmora_speed_up(${name})
  endif()
endfunction()

# velmora_library_part(LIBRARY PART SOURCES ... DEPS ... PRIVATE_DEPS ...): the sources of one
# folder added to LIBRARY, made on its first part, with PART an alias of it. For folders whose code
# calls each other in a ring; the parts' batches stay apart, as a test program's folders do.
# velmora_speed_up(LIBRARY) follows once every part is in.
function(velmora_library_part library part)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT TARGET ${library})
    velmora_library_kind(kind ${A_DEPS} ${A_PRIVATE_DEPS})
    add_library(${library} ${kind})
    target_include_directories(${library} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  endif()
  target_sources(${library} PRIVATE ${A_SOURCES})
  set(part_sources "")
  foreach(source ${A_SOURCES})
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND part_sources ${source})
  endforeach()
  set_property(TARGET ${library} PROPERTY VELMORA_PART_SOURCES_${part} ${part_sources})
  # The other parts are this library itself.
  set(deps "")
  foreach(dep ${A_DEPS})
    if(TARGET ${dep})
      get_target_property(aliased ${dep} ALIASED_TARGET)
      if(aliased STREQUAL library)
        continue()
      endif()
    endif()
    list(APPEND deps ${dep})
  endforeach()
  target_link_libraries(${library} PUBLIC ${deps} PRIVATE ${A_PRIVATE_DEPS})
  add_library(${part} ALIAS ${library})
  velmora_unity_group(${library} ${part} ${A_SOURCES})
endfunction()

# LeakSanitizer leaves alone what system libraries keep for the process's life (the file says
# which); the tests and scripts/run name it in LSAN_OPTIONS.
set(VELMORA_LSAN_OPTIONS "suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan-suppressions.txt:print_suppressions=0")

# The run's temporary folder and the fixture that checks it, named after the build folder.
string(MD5 build_tag "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${build_tag}" 0 12 build_tag)
set(VELMORA_TEST_RUN_PREFIX velmora-suite-${build_tag})
include(${CMAKE_CURRENT_LIST_DIR}/TestRunFixture.cmake)

# velmora_test(NAME SOURCES ... DEPS ... [LABELS ...] [PCH_HEADERS ...]): a GoogleTest program
# registered with CTest, its tests carrying the labels given (ctest -L / -LE); PCH_HEADERS as
# velmora_speed_up's HEADERS.
# In a module's folder (GameContents/games/<type>/<module>/) the module's tests join its game
# type's one program, games_<type>_tests, which velmora_game_type(<type>) makes once the type's
# modules are in: some two hundred programs of one or two files each were a fifth of a clean
# checked build, their batches sharing nothing they instantiate, and as many links.
function(velmora_test name)
  if(NOT VELMORA_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;LABELS;PCH_HEADERS" ${ARGN})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # Game and kit tests build their scenes from the shared scene parts, often through another
  # kit's test scene, so every one of them links the parts.
  if(folder MATCHES "^GameContents/")
    list(APPEND A_DEPS engine_scene_parts)
  endif()
  if(folder MATCHES "^GameContents/games/([^/]+)/[^/]+$" AND NOT A_LABELS)
    set(type ${CMAKE_MATCH_1})
    set(sources "")
    foreach(source ${A_SOURCES})
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      list(APPEND sources ${source})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY VELMORA_TYPE_TEST_SOURCES_${type} ${sources})
    set_property(GLOBAL APPEND PROPERTY VELMORA_TYPE_TEST_DEPS_${type} ${A_DEPS})
    # The layer check lets a module's tests include what they link.
    set_property(DIRECTORY APPEND PROPERTY VELMORA_TEST_DEPS ${A_DEPS})
    return()
  endif()
  velmora_test_program(${name} SOURCES ${A_SOURCES} DEPS ${A_DEPS} LABELS ${A_LABELS} PCH_HEADERS ${A_PCH_HEADERS})
endfunction()

# velmora_game_type(TYPE): once a game type's modules are in, its library's batches and header,
# and the one test program of its modules.
function(velmora_game_type type)
  if(TARGET gamecontents_games_${type})
    velmora_speed_up(gamecontents_games_${type} JSON)
  endif()
  get_property(sources GLOBAL PROPERTY VELMORA_TYPE_TEST_SOURCES_${type})
  get_property(deps GLOBAL PROPERTY VELMORA_TYPE_TEST_DEPS_${type})
  if(NOT sources)
    return()
  endif()
  # A file two modules' tests share (a kit's test scene) is compiled once.
  list(REMOVE_DUPLICATES sources)
  list(REMOVE_DUPLICATES deps)
  velmora_test_program(games_${type}_tests SOURCES ${sources} DEPS ${deps})
endfunction()

function(velmora_test_program name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;LABELS;PCH_HEADERS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} engine_testing engine_test_main GTest::gmock GTest::gtest)
  # A program that can show a sample (a game's, a kit's, the shell's, the app's) holds its shots
  # to where the sample's art says its things belong.
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^(GameContents|shell|app|apptoolkit|content|tests)(/|$)")
    target_link_libraries(${name} PRIVATE content_shot_places)
  endif()
  velmora_uses_json(json ${A_DEPS})
  if(json)
    velmora_speed_up(${name} TESTS JSON HEADERS ${A_PCH_HEADERS})
  else()
    velmora_speed_up(${name} TESTS HEADERS ${A_PCH_HEADERS})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(labels "")
  if(A_LABELS)
    set(labels LABELS "${A_LABELS}")
  endif()
  # Its tests run in the run's temporary folder. (A property reaches discovered tests with one
  # value only: a test program's main turns its sound off itself.)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES TIMEOUT 300
      ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:${VELMORA_LSAN_OPTIONS}"
      FIXTURES_REQUIRED velmora_run_temporary ${labels})
endfunction()

# velmora_bench(NAME SOURCES ... DEPS ...): a Google Benchmark program (not run by CTest).
function(velmora_bench name)
  if(NOT VELMORA_BENCH)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
  if(VELMORA_SHARED_PCH)
    velmora_pch_hosts()
    target_precompile_headers(${name} REUSE_FROM velmora_pch_bench)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# The layers of GameContents/: kits (kits/<kit>/) and the modules on them (games/<type>/<module>/).
# Each kit and module folder is recorded with its kind; velmora_check_layers() writes what each may
# include and checks every include of the tree against it when the app is built.
set_property(GLOBAL PROPERTY VELMORA_MODULES "")
set_property(GLOBAL PROPERTY VELMORA_LAYER_FOLDERS "")
function(velmora_layer_folder kind)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # The sample modules of content/ are checked as a folder outside GameContents/.
  if(NOT folder MATCHES "^GameContents/")
    return()
  endif()
  get_property(folders GLOBAL PROPERTY VELMORA_LAYER_FOLDERS)
  if(NOT "${kind}|${folder}" IN_LIST folders)
    set_property(GLOBAL APPEND PROPERTY VELMORA_LAYER_FOLDERS "${kind}|${folder}")
  endif()
  set_property(GLOBAL PROPERTY VELMORA_LAYER_KIND_${folder} ${kind})
endfunction()

# velmora_module(TARGET NAMESPACE SOURCES ... DEPS ...): one mini-game module. Its library
# exposes `void <NAMESPACE>::Register(engine::Registry&)`; the executable calls every
# module's Register through the generated list.
# Under GameContents/games/<type>/ a module's sources join its game type's one library,
# gamecontents_games_<type>, compiled in batches across the type's modules, and TARGET names it
# (an alias): two hundred and thirty libraries of one or two batches each parsed the same kit
# headers and generated the same templates again and again. Each module keeps its folder, its
# namespace, its Register and its own DEPS, which the layer check holds it to.
function(velmora_module target ns)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^GameContents/games/([^/]+)/[^/]+$")
    set(library gamecontents_games_${CMAKE_MATCH_1})
    if(NOT TARGET ${library})
      velmora_library_kind(kind)
      add_library(${library} ${kind})
      target_include_directories(${library} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
      target_link_libraries(${library} PUBLIC protocol engine_core)
    endif()
    set(sources "")
    foreach(source ${A_SOURCES})
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      list(APPEND sources ${source})
    endforeach()
    target_sources(${library} PRIVATE ${sources})
    target_link_libraries(${library} PUBLIC ${A_DEPS})
    add_library(${target} ALIAS ${library})
    set_property(GLOBAL PROPERTY VELMORA_MODULE_FOLDER_${target} ${folder})
    set_property(DIRECTORY APPEND PROPERTY VELMORA_MODULE_DEPS ${A_DEPS})
    set_property(GLOBAL APPEND PROPERTY VELMORA_MODULES "${library}|${ns}")
    velmora_layer_folder(module)
    return()
  endif()
  velmora_library(${target} SOURCES ${A_SOURCES} DEPS protocol engine_core ${A_DEPS})
  set_property(GLOBAL APPEND PROPERTY VELMORA_MODULES "${target}|${ns}")
  velmora_layer_folder(module)
endfunction()

# velmora_kit(TARGET SOURCES ... DEPS ... [REGISTER NAMESPACE]): a kit's library. A kit whose types
# the app registers once (REGISTER) joins the generated list with its `<NAMESPACE>::Register`.
function(velmora_kit target)
  cmake_parse_arguments(A "" "REGISTER" "SOURCES;DEPS" ${ARGN})
  if(A_REGISTER)
    velmora_library(${target} SOURCES ${A_SOURCES} DEPS protocol engine_core ${A_DEPS})
    set_property(GLOBAL APPEND PROPERTY VELMORA_MODULES "${target}|${A_REGISTER}")
  else()
    velmora_library(${target} SOURCES ${A_SOURCES} DEPS ${A_DEPS})
  endif()
  velmora_layer_folder(kit)
endfunction()

# The folders of the kits and modules that TARGET links, directly or through other targets.
function(velmora_linked_folders target out)
  set(seen "")
  set(queue ${target})
  set(folders "")
  while(queue)
    list(POP_FRONT queue t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    # A module is its folder and its own DEPS, not its game type's whole library.
    get_property(module_folder GLOBAL PROPERTY VELMORA_MODULE_FOLDER_${t})
    if(module_folder)
      list(APPEND folders "module:${module_folder}")
      get_property(module_deps DIRECTORY ${CMAKE_SOURCE_DIR}/${module_folder} PROPERTY VELMORA_MODULE_DEPS)
      list(APPEND queue ${module_deps})
      continue()
    endif()
    get_target_property(aliased ${t} ALIASED_TARGET)
    if(aliased)
      list(APPEND queue ${aliased})
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
    get_property(kind GLOBAL PROPERTY VELMORA_LAYER_KIND_${folder})
    if(kind)
      list(APPEND folders "${kind}:${folder}")
    endif()
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Writes layers.txt (each kit and module folder with the kit folders its targets link; a module's
# tests may also reach the modules they test) and checks the tree against it before the registry
# links: a broken rule fails the build with the file and the include.
function(velmora_check_layers)
  get_property(folders GLOBAL PROPERTY VELMORA_LAYER_FOLDERS)
  set(manifest "")
  foreach(entry ${folders})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 kind)
    list(GET parts 1 folder)
    get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR}/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(test_deps DIRECTORY ${CMAKE_SOURCE_DIR}/${folder} PROPERTY VELMORA_TEST_DEPS)
    get_property(module_deps DIRECTORY ${CMAKE_SOURCE_DIR}/${folder} PROPERTY VELMORA_MODULE_DEPS)
    set(allowed "")
    foreach(t ${targets} ${module_deps} ${test_deps})
      # The game type's library made in its first module's folder stands for every module.
      if(NOT TARGET ${t} OR t MATCHES "^gamecontents_games_")
        continue()
      endif()
      get_target_property(type ${t} TYPE)
      if(t IN_LIST test_deps)
        set(type EXECUTABLE)
      endif()
      velmora_linked_folders(${t} linked)
      foreach(l ${linked})
        string(REPLACE ":" ";" lp "${l}")
        list(GET lp 0 lkind)
        list(GET lp 1 lfolder)
        if(lkind STREQUAL "kit" OR type STREQUAL "EXECUTABLE")
          list(APPEND allowed ${lfolder})
        endif()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    list(REMOVE_ITEM allowed ${folder})
    list(JOIN allowed " " allowed)
    get_filename_component(name ${folder} NAME)
    string(APPEND manifest "${kind} ${name} ${folder} ${allowed}\n")
  endforeach()
  # content/tests play every module's packed samples, as each module's own tests play it; the
  # sample modules beside them (content/games) reach no module.
  set(outside app apptoolkit bench content/games engine fuzz httx protocol shell tests tools)
  list(JOIN outside " " outside_line)
  string(APPEND manifest "outside ${outside_line}\n")
  # The engine's concerns and the shell's features each include one another one way only.
  string(APPEND manifest "oneway engine shell\n")
  # The app's code changes and removes what stands on the disk only through the file layer.
  string(APPEND manifest "filecalls app apptoolkit engine GameContents httx protocol shell\n")
  string(APPEND manifest "filelayer engine/core/Files.cpp engine/core/FilePlaces.cpp\n")
  # It looks at the data folder only through the file layer too, which follows no link beneath it.
  # These files alone look by path, and only at what the app ships (its resources and content) or
  # at the system's own files; one that comes to look at the data folder is no longer one of them.
  set(shipped_looks
    engine/assets/ContentServer.cpp engine/assets/Resources.cpp engine/audio/AudioOutput.cpp
    engine/audio/AudioResources.cpp engine/core/Application.cpp engine/platform/Localization.cpp
    shell/startup/PackedTexts.cpp shell/services/analytics/MeasurementPartnerSettings.cpp
    apptoolkit/legacy/AssetBundleManager.cpp)
  list(JOIN shipped_looks " " shipped_looks)
  string(APPEND manifest "shippedlooks ${shipped_looks}\n")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers.txt CONTENT "${manifest}" @ONLY)
  set(globs "")
  foreach(dir GameContents ${outside})
    list(APPEND globs ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/layers.stamp
    COMMAND velmora-layer-check ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/layers.txt ${CMAKE_BINARY_DIR}/layers.stamp
    DEPENDS velmora-layer-check ${CMAKE_BINARY_DIR}/layers.txt ${sources}
    COMMENT "Checking the include layers" VERBATIM)
  add_custom_target(velmora_layers ALL DEPENDS ${CMAKE_BINARY_DIR}/layers.stamp)
  add_dependencies(velmora_modules velmora_layers)
endfunction()

# Writes generated/ModuleList.cpp with RegisterAllModules() and a target that links every module.
function(velmora_generate_module_list)
  get_property(modules GLOBAL PROPERTY VELMORA_MODULES)
  set(decls "")
  set(calls "")
  set(targets "")
  foreach(entry ${modules})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 target)
    list(GET parts 1 ns)
    string(APPEND decls "namespace ${ns} { void Register(engine::Registry&); }\n")
    string(APPEND calls "    ${ns}::Register(registry);\n")
    list(APPEND targets ${target})
  endforeach()
  list(REMOVE_DUPLICATES targets)
  set(out ${CMAKE_BINARY_DIR}/generated/ModuleList.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated by CMake from the velmora_module() calls; do not edit.
#include \"engine/core/Registry.h\"
#include \"ModuleList.h\"
@decls@
void RegisterAllModules(engine::Registry& registry)
{
    (void)registry;
@calls@}
" @ONLY)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/ModuleList.h CONTENT
"// Generated by CMake; do not edit.
#pragma once
namespace engine { class Registry; }
void RegisterAllModules(engine::Registry& registry);
" @ONLY)
  velmora_library_kind(kind)
  add_library(velmora_modules ${kind} ${out})
  target_include_directories(velmora_modules PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(velmora_modules PUBLIC engine_core ${targets})
endfunction()
