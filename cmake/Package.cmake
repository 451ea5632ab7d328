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
# Each line of the description within 80 characters, as Debian's tools show it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Sets the six outputs of a Q417 or a Fluke 6003, 6100 or 6105 calibrator\n\
for DC and AC power, harmonics with modulation, interharmonics, dips and\n\
swells and flicker, over GPIB or RS-232, and shows what the instrument\n\
reads back. Comes with a calibrator simulator (orvanta-sim).")
# The Debian revision of the package; packaging/changelog names the same version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Library dependencies come from what the binaries link; the rest is used at run time only.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-open shows the manuals; the Chinese texts need a font that covers them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-wqy-zenhei | fonts-noto-cjk")

# What Debian asks of every package: the copyright file, the changelog and a manual page for each
# program on the PATH, compressed as Debian compresses them (no name or time in the gzip header).
set(ORVANTA_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(ORVANTA_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(ORVANTA_GZIPPED)
foreach(entry orvanta.1:orvanta.1.gz orvanta-sim.1:orvanta-sim.1.gz changelog:changelog.Debian.gz)
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 source)
  list(GET entry 1 gzipped)
  add_custom_command(OUTPUT ${ORVANTA_PACKAGING_OUT}/${gzipped}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANTA_PACKAGING_OUT}
    COMMAND sh -c "gzip -9n -c '${ORVANTA_PACKAGING_DIR}/${source}' > '${ORVANTA_PACKAGING_OUT}/${gzipped}'"
    DEPENDS ${ORVANTA_PACKAGING_DIR}/${source}
    VERBATIM)
  list(APPEND ORVANTA_GZIPPED ${ORVANTA_PACKAGING_OUT}/${gzipped})
endforeach()
add_custom_target(package-docs ALL DEPENDS ${ORVANTA_GZIPPED})
install(FILES ${ORVANTA_PACKAGING_OUT}/orvanta.1.gz ${ORVANTA_PACKAGING_OUT}/orvanta-sim.1.gz
        DESTINATION share/man/man1)
install(FILES ${ORVANTA_PACKAGING_DIR}/copyright ${ORVANTA_PACKAGING_OUT}/changelog.Debian.gz
        DESTINATION share/doc/orvanta)
install(FILES ${ORVANTA_PACKAGING_DIR}/lintian-overrides DESTINATION share/lintian/overrides RENAME orvanta)

include(CPack)
