# The Debian package of the three programs, built by `cpack -G DEB` in a
# release build folder (`make package`). The shared libraries the programs
# link are found by dpkg-shlibdeps; what they load at run time without
# linking it is declared by hand: Qt WebEngine's helper process, the SVG
# icon engine, and the caches the desktop's triggers fill.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME savorbridge)
set(CPACK_PACKAGE_VENDOR "The Savorbridge developers")
set(CPACK_PACKAGE_CONTACT "The Savorbridge developers <developers@savorbridge.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "recipe manager: recipe books, menus, shopping lists, nutrition")
# Lines of the long description stay under 80 columns, as dpkg shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Savorbridge keeps recipes in recipe books of chapters and recipes, plans"
    "menus, makes shopping lists and analyses nutrition against its food"
    "database. It imports and exports Meal-Master and MasterCook recipe texts."
    "The package holds the desktop program, savorbridge-cli for scripts and"
    "batch work, and the handheld companion's setup launcher.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.savorbridge.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Everything but the component that refreshes the desktop's caches: the
# package's triggers do that on the user's machine, and a cache built here
# would be shipped as a file of the package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6webenginecore6-bin, libqt6svg6, shared-mime-info, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion")

include(CPack)
