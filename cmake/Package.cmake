# CPack settings for the Debian package "orvanta" (scripts/package builds it from the release build).
# What goes in is given by the install rules of each folder: the program with its command files,
# images and manuals in ${ORVANTA_INSTALL_DIR}, the launcher and the simulator in bin, the desktop
# entry and the icon under share.

# The package needs only the program, the simulator and the manuals; installing must not build the
# tests first (scripts/package builds those targets itself).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VENDOR "Orvanta")
set(CPACK_PACKAGE_CONTACT "Orvanta maintainers <maintainers@orvanta.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop control of three-phase power calibrators")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Sets the six outputs of a Q417 or a Fluke 6003, 6100 or 6105 calibrator for DC and AC power,\n\
harmonics with modulation, interharmonics, dips and swells and flicker, over GPIB or RS-232, and\n\
shows what the instrument reads back. Comes with a calibrator simulator (orvanta-sim).")
# Library dependencies come from what the binaries link; the rest is used at run time only.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-open shows the manuals; the Chinese texts need a font that covers them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-wqy-zenhei | fonts-noto-cjk")

include(CPack)
