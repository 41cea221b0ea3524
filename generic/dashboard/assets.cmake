# The overlay's image: drawn at build time by its source,
# art/dashboard_art.cpp, from two DejaVu fonts (Debian: fonts-dejavu-core),
# and embedded into the framework library as dashboardtexture_bin.
dejavu_fonts(DASHBOARD_FONTS DejaVuSansMono-Bold.ttf DejaVuSans-Bold.ttf)

if(NOT EMSCRIPTEN)  # a web build runs the build machine's (tools/CMakeLists.txt)
  add_executable(dashboard_art dashboard/art/dashboard_art.cpp)
  target_link_libraries(dashboard_art PRIVATE artkit)
endif()

set(DASHBOARD_PNG "${CMAKE_CURRENT_BINARY_DIR}/dashboard.png")
add_custom_command(
  OUTPUT "${DASHBOARD_PNG}"
  COMMAND dashboard_art "${DASHBOARD_PNG}" ${DASHBOARD_FONTS}
  DEPENDS dashboard_art ${DASHBOARD_FONTS}
  COMMENT "Drawing the overlay image"
  VERBATIM)
embed_png(generic dashboard "${DASHBOARD_PNG}")

