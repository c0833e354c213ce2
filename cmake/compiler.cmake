# Compiler flags, the compile cache and the precompiled preludes.

set(HOMEGROWN_MODE release CACHE STRING "release, debug or sanitize")
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Float arithmetic is never contracted, so that a seed gives the same career in every build. Every object is
# position-independent, because the tests link the game as one shared library (CMakeLists.txt).
set(common_flags -std=c++20 -g1 -pthread -fPIC -ffp-contract=off -fno-omit-frame-pointer
    -DGLM_FORCE_LEFT_HANDED -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL -DFMT_SHARED)
set(WARNING_FLAGS -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-deprecated-declarations)  # libstdc++ 12 uses deprecated parts of itself
# A library that a program names but never calls is not loaded at its launch. The addresses that a program's start
# must fix are packed a bit each, rather than 24 bytes: its table of them stays out of memory.
add_link_options(-fuse-ld=lld -pthread -Wl,--as-needed -Wl,-z,pack-relative-relocs)

if(HOMEGROWN_MODE STREQUAL "release")
  # Identical functions whose addresses nobody compares are kept once, and code that nothing reaches is left out, a
  # function at a time: the smaller program has fewer pages to bring into memory. In a section of its own, each
  # function can also be laid where the game wants it (CMakeLists.txt).
  add_link_options(-Wl,--icf=safe -Wl,--gc-sections)
  set(engine_FLAGS ${common_flags} -O2 -ffunction-sections)
  set(game_FLAGS ${common_flags} -O2 -ffunction-sections)
  set(test_FLAGS ${common_flags} -O0)
else()
  list(APPEND common_flags -D_GLIBCXX_ASSERTIONS)
  if(HOMEGROWN_MODE STREQUAL "sanitize")
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    list(APPEND common_flags ${sanitizers})
    add_link_options(${sanitizers})
  endif()
  set(engine_FLAGS ${common_flags} -O1)
  set(game_FLAGS ${common_flags} -O0)
  set(test_FLAGS ${game_FLAGS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_MAXSIZE=20G
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime,system_headers ${CCACHE})
endif()

# A precompiled header records the paths it was made from. Kept in the user's cache instead of the build folder,
# it is the same file for every checkout, and so the checkouts can share their compiled objects too.
function(hg_precompile_prelude kind)
  set(text "")
  foreach(header ${ARGN})
    file(READ ${PROJECT_SOURCE_DIR}/cmake/${header} piece)
    string(APPEND text "${piece}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/${header})
  endforeach()
  string(MD5 key "${CMAKE_CXX_COMPILER_VERSION} ${${kind}_FLAGS} ${text}")
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(folder $ENV{XDG_CACHE_HOME}/homegrown/${key})
  else()
    set(folder $ENV{HOME}/.cache/homegrown/${key})
  endif()
  set(pch ${folder}/prelude.pch)

  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${${kind}_FLAGS} -include-pch ${pch} -fsyntax-only -x c++ /dev/null
                  RESULT_VARIABLE stale OUTPUT_QUIET ERROR_QUIET)
  if(stale)
    file(WRITE ${folder}/prelude.h "${text}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${${kind}_FLAGS} -fpch-instantiate-templates
                    -x c++-header ${folder}/prelude.h -o ${pch} COMMAND_ERROR_IS_FATAL ANY)
    file(MD5 ${pch} sum)
    file(WRITE ${pch}.sum ${sum})
  endif()
  set(${kind}_FLAGS ${${kind}_FLAGS} "SHELL:-include-pch \"${pch}\"" PARENT_SCOPE)
endfunction()

if(HOMEGROWN_MODE STREQUAL "sanitize")
  # The fuzzer builds the readers again with coverage instrumentation, and its prelude must be built the same way.
  set(fuzz_FLAGS ${engine_FLAGS} -fsanitize=fuzzer-no-link)
  hg_precompile_prelude(fuzz prelude.h)
endif()
hg_precompile_prelude(engine prelude.h)
hg_precompile_prelude(game prelude.h)
list(APPEND test_FLAGS -DGTEST_HAS_PTHREAD=1)  # as linking GoogleTest defines it
hg_precompile_prelude(test prelude.h test_prelude.h)
