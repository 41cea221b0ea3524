# The overlay's image: drawn at build time by its source,
# art/dashboard_art.cpp (art/CMakeLists.txt), from two DejaVu fonts (Debian: fonts-dejavu-core),
# and embedded into the framework library as dashboardtexture_bin.
set(DASHBOARD_FONTS "${DEJAVU_DIR}/DejaVuSansMono-Bold.ttf" "${DEJAVU_DIR}/DejaVuSans-Bold.ttf")
foreach(font IN LISTS DASHBOARD_FONTS)
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: install fonts-dejavu-core or set DEJAVU_DIR")
  endif()
endforeach()

set(DASHBOARD_PNG "${CMAKE_CURRENT_BINARY_DIR}/dashboard.png")
add_custom_command(
  OUTPUT "${DASHBOARD_PNG}"
  COMMAND dashboard_art "${DASHBOARD_PNG}" ${DASHBOARD_FONTS}
  DEPENDS dashboard_art ${DASHBOARD_FONTS}
  COMMENT "Drawing the overlay image"
  VERBATIM)
embed_png(generic dashboard "${DASHBOARD_PNG}")

