# `cpack -G DEB` in a build tree makes veltrona_<version>_<arch>.deb from the
# install rules. The Qt libraries come in as dependencies found from the
# binary; the platform plugins that show a window and the fonts the window and
# the reports are drawn with are named here.
set(CPACK_PACKAGE_NAME veltrona)
set(CPACK_PACKAGE_VENDOR "Veltrona")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Statistics calculator for students, teachers and analysts")
# The long description's lines, each of which the package's control file
# starts with one blank.
set(CPACK_PACKAGE_DESCRIPTION "Veltrona is a desktop statistics calculator: 21 procedures from
descriptive statistics to regression, four business decision tools, a
Data Manager, example data and help.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Veltrona developers <developers@veltrona.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN VELTRONA_FONT_PACKAGES ", " _font_depends)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, ${_font_depends}")
include(CPack)
