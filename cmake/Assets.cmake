# Bakes assets/ into the folder that the programs load from.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED) # the one that sees Debian's modules
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* scripts/bake/*.py)
set(BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets/iPhone)

add_custom_command(
    OUTPUT assets.stamp
    COMMAND ${SYSTEM_PYTHON} -B scripts/bake ${BAKED_ASSETS}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
    DEPENDS ${asset_sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking pictures and sounds"
    VERBATIM)
add_custom_target(baked_assets ALL DEPENDS assets.stamp)
