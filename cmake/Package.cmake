# `cpack -G DEB` in a build folder makes the Debian package of what
# `cmake --install` lays out (scripts/package does the whole build).
# Library dependencies are read from the linked libraries (dpkg-shlibdeps);
# the fonts are found at run time, so they are named here.
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VENDOR "Vantorel")
set(CPACK_PACKAGE_CONTACT "Vantorel maintainers <maintainers@vantorel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "music game that flies your songs at you")
set(CPACK_PACKAGE_DESCRIPTION "A song plays and its notes fly at you in lanes, each on a beat.
Steer a cross-hair and an aircraft and shoot them; every pass replays the
song faster until your third heart is gone. Plays your own mp3 and wav files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
include(CPack)
