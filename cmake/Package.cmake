# `cpack -G DEB` in the build folder makes a Debian package of the install.
set(CPACK_PACKAGE_NAME "sector-one")
set(CPACK_PACKAGE_VENDOR "Sector One developers")
set(CPACK_PACKAGE_CONTACT "Sector One developers <developers@sectorone.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click adventure in a science-fiction town")
set(CPACK_PACKAGE_DESCRIPTION
    "A small single-player adventure in Russian, played with the mouse. You wander\n"
    "a town of 22 rooms, each a window of its own: a street of shops, a snack bar,\n"
    "an armoury, a dump of wrecked ship hulls, a guarded zone and a dock of\n"
    "spaceships. Pick things up, use them on the people and machines you meet or\n"
    "on each other, and reach one of three endings.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SECTOR_HOMEPAGE}")
# The libraries come from the executable (shlibdeps); the fonts that carry
# the game's Cyrillic text, and Qt's own catalogue that makes Qt's dialogs
# speak the game's language, it only finds at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation, qt6-translations-l10n")
# Qt's Wayland platform, for a Wayland session with no X server, where the
# game opens as one window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
