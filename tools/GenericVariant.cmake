# add_generic_variant(NAME BASE [DEFINITIONS def...])
#
# A second build of the framework library BASE with extra compile
# definitions: the same sources, include directories and link libraries
# (embedded images included), for a game that needs a build-time variant,
# such as the fixed camera projection (GENERIC_FIXED_PROJECTION). Call it
# after BASE is complete.
function(add_generic_variant name base)
  cmake_parse_arguments(ARG "" "" "DEFINITIONS" ${ARGN})
  get_target_property(sources ${base} SOURCES)
  get_target_property(source_dir ${base} SOURCE_DIR)
  set(absolute_sources "")
  foreach(source IN LISTS sources)
    if(IS_ABSOLUTE "${source}" OR source MATCHES "^\\$<")
      list(APPEND absolute_sources "${source}")
    else()
      list(APPEND absolute_sources "${source_dir}/${source}")
    endif()
  endforeach()
  add_library(${name} STATIC ${absolute_sources})
  foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS
                   INTERFACE_COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(value ${base} ${property})
    if(value)
      set_property(TARGET ${name} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
endfunction()
