# What `cmake --install` and `cpack` deliver. The game looks for its resources in ../share/zorvanta, seen from itself.
install(TARGETS zorvanta DESTINATION bin)
install(DIRECTORY ${BAKED_ASSETS} DESTINATION share/zorvanta/assets)
install(FILES ${BAKED_ASSETS}/host/icon.png DESTINATION share/pixmaps RENAME zorvanta.png)
install(FILES packaging/zorvanta.desktop DESTINATION share/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The Zorvanta developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Seven rounds along a road, and a finale.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri") # loaded at run time, so not found by the above
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils")
include(CPack)
