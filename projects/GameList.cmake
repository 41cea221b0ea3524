# games.txt in the build folder: one line per program under projects/ that
# starts on the console's entry (links platform_main), with its name and its
# executable. The soak and thread-check scripts run what it lists.
function(write_game_list)
  set(lines "")
  get_property(folders DIRECTORY ${PROJECT_SOURCE_DIR}/projects PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(libraries ${target} LINK_LIBRARIES)
      if(type STREQUAL "EXECUTABLE" AND "${libraries}" MATCHES "platform_main")
        string(APPEND lines "$<TARGET_FILE_NAME:${target}> $<TARGET_FILE:${target}>\n")
      endif()
    endforeach()
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/games.txt CONTENT "${lines}")
endfunction()
