# add_build_tool(NAME SOURCES source... [LIBRARIES lib...] [INCLUDES dir...])
#
# A program the build runs on the build machine (an art generator, the
# embedder): compiled like any other program, except in a cross build, where
# the target's compiler cannot make it. There NAME is the build machine's
# program of a host build of the tools:
#
#   - by default the build's own host-tools/ folder: an external project of
#     this tree configured with HOST_TOOLS_ONLY=ON and the build machine's
#     compilers, built before every other target, and again whenever a tool's
#     source changes;
#   - with HOST_TOOLS_DIR=<build> the tools of a build of this tree for the
#     build machine that already exists (scripts/build-arm64.sh takes
#     build/'s, which the test command has just built; scripts/web.sh makes
#     one of the tools alone for the web build).
#
# Either way a custom command runs it as COMMAND NAME and depends on it as
# DEPENDS NAME, as in a native build, and no emulator is needed to build.
set(HOST_TOOLS_DIR "" CACHE PATH "Cross builds: a build of this tree for the build machine whose tools/ to run (default: one of its own)")

function(add_build_tool name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;INCLUDES" ${ARGN})
  if(NOT CMAKE_CROSSCOMPILING)
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    return()
  endif()
  if(HOST_TOOLS_DIR)
    set(location "${HOST_TOOLS_DIR}/tools/${name}")
    if(NOT EXISTS "${location}")
      message(FATAL_ERROR "HOST_TOOLS_DIR: ${location} is missing (build the tools in ${HOST_TOOLS_DIR} first)")
    endif()
  else()
    set(location "${CMAKE_BINARY_DIR}/host-tools/tools/${name}")
  endif()
  add_executable(${name} IMPORTED GLOBAL)
  # Run as they are, never through the target's emulator or JavaScript runner.
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${location}" CROSSCOMPILING_EMULATOR "")
  set_property(GLOBAL APPEND PROPERTY HOST_TOOL_FILES "${location}")
endfunction()

# Every target of the directory DIR and of its subdirectories, into OUT.
function(collect_build_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    collect_build_targets("${subdir}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# Cross builds without HOST_TOOLS_DIR, once every tool is known: the host
# build of the tools, and every target of this build after it (a custom
# command of any target may run a tool, and make knows no file-level order
# between targets).
function(add_host_tools_build)
  include(ExternalProject)
  get_property(files GLOBAL PROPERTY HOST_TOOL_FILES)
  ExternalProject_Add(host_tools
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${CMAKE_BINARY_DIR}/host-tools"
    CMAKE_ARGS -DHOST_TOOLS_ONLY=ON -DCMAKE_BUILD_TYPE=Release
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${files})
  collect_build_targets("${CMAKE_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    if(NOT target STREQUAL "host_tools")
      add_dependencies(${target} host_tools)
    endif()
  endforeach()
endfunction()
if(CMAKE_CROSSCOMPILING AND NOT HOST_TOOLS_DIR)
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL add_host_tools_build)
endif()
