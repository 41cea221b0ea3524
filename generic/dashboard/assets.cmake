# The overlay's image: generated at build time from its source
# (art/dashboard_art.cpp and two DejaVu fonts) and embedded into the
# framework library as dashboardtexture_bin.
add_executable(dashboard_art dashboard/art/dashboard_art.cpp)
target_link_libraries(dashboard_art PRIVATE artkit)

set(DASHBOARD_PNG "${CMAKE_CURRENT_BINARY_DIR}/dashboard.png")
add_custom_command(
  OUTPUT "${DASHBOARD_PNG}"
  COMMAND dashboard_art "${DASHBOARD_PNG}"
  DEPENDS dashboard_art
  COMMENT "Drawing the overlay image"
  VERBATIM)
embed_png(generic dashboard "${DASHBOARD_PNG}")

# The framework with the fixed camera projection, for the game that uses it.
add_generic_variant(generic_fixedprojection generic DEFINITIONS GENERIC_FIXED_PROJECTION)
