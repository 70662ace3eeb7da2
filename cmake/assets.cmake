# The artwork and the explanation picture are made by our own tools with the
# project's graphics device and written beside the executables.
add_custom_target(divebomb_assets ALL)
# The web build takes the catalogue table from a native build's assets too.
add_dependencies(divebomb_assets divebomb_catalogs)
file(GLOB DIVEBOMB_ASSET_RULES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.cmake)
foreach(rule ${DIVEBOMB_ASSET_RULES})
  include(${rule})
endforeach()
