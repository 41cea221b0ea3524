# The build-time tools of a web build: built for the build machine in
# another tree (scripts/web.sh builds them there) and run from
# HOST_TOOLS_DIR, since nothing compiled for the browser runs while
# building. Each keeps its name, so the commands that run it are the same.
set(HOST_TOOLS_DIR "" CACHE PATH "Folder of the build-time tools built for the build machine")
if(NOT IS_DIRECTORY "${HOST_TOOLS_DIR}")
  message(FATAL_ERROR "A web build runs the build-time tools built for the build machine: "
                      "set HOST_TOOLS_DIR to their folder (scripts/web.sh does)")
endif()
set(host_tools
  embed objmesh fontatlas host_panel_art dashboard_art coilrun_worldbase zephloop_meshes zephloop_trackart
  zephloop_ufoart maskopol_hud maskopol_world maskopol_meshes quillmere_spritesheet)
foreach(tool IN LISTS host_tools)
  if(NOT EXISTS "${HOST_TOOLS_DIR}/${tool}")
    message(FATAL_ERROR "${HOST_TOOLS_DIR}/${tool} is missing: build the build machine's tools first")
  endif()
  add_executable(${tool} IMPORTED GLOBAL)
  # Run as they are, not through the compiler's JavaScript runner.
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION "${HOST_TOOLS_DIR}/${tool}" CROSSCOMPILING_EMULATOR "")
endforeach()
