# Functions that declare targets. A "kind" (engine, game or test) picks the flags of compiler.cmake.

function(hg_glob result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(hg_configure target kind)
  target_compile_options(${target} PRIVATE ${${kind}_FLAGS} ${WARNING_FLAGS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  if(kind STREQUAL "engine")
    target_include_directories(${target} SYSTEM PRIVATE ${THIRD_PARTY_INCLUDE_DIRS})
  elseif(kind STREQUAL "test")
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${target} PRIVATE ${HTTPLIB_CFLAGS_OTHER})
  endif()
endfunction()

# Object libraries, because a linker would drop the self-registering types of an archive.
function(hg_add_objects target kind)
  add_library(${target} OBJECT ${ARGN})
  hg_configure(${target} ${kind})
endfunction()

# One target for each folder of src/<layer>, named <layer>_<folder>.
function(hg_add_folders layer result)
  file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/src/${layer}/*)
  set(targets "")
  foreach(folder ${folders})
    hg_glob(sources ${folder})
    if(sources)
      get_filename_component(name ${folder} NAME)
      hg_add_objects(${layer}_${name} ${layer} ${sources})
      list(APPEND targets ${layer}_${name})
    endif()
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# hg_add_program(name [KIND kind] SOURCES ... LINK ...). Only what is asked for by name is built.
function(hg_add_program name)
  cmake_parse_arguments(arg "" KIND "SOURCES;LINK" ${ARGN})
  if(NOT arg_KIND)
    set(arg_KIND game)
  endif()
  add_executable(${name} EXCLUDE_FROM_ALL ${arg_SOURCES})
  hg_configure(${name} ${arg_KIND})
  target_link_libraries(${name} PRIVATE ${arg_LINK} ${THIRD_PARTY_LINK_LIBRARIES})
endfunction()
