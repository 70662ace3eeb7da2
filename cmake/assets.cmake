# The artwork and the explanation picture are made by our own tools with the
# project's graphics device and written beside the executables.
add_custom_target(divebomb_assets ALL)
file(GLOB DIVEBOMB_ASSET_RULES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.cmake)
foreach(rule ${DIVEBOMB_ASSET_RULES})
  include(${rule})
endforeach()
