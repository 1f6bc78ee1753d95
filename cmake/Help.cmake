# The program's user guide: the HTML pages of data/help compiled into the help
# file Savorbridge.chm with chmcmd (Debian package fp-utils), placed beside the
# other shipped files in <build>/data and installed with them.
find_program(SB_CHMCMD chmcmd)
if(NOT SB_CHMCMD)
    message(FATAL_ERROR "chmcmd was not found; it compiles the help file. Install the Debian package fp-utils "
        "(scripts/setup-debian.sh does) or build without the program shell (-DSB_BUILD_SHELL=OFF).")
endif()

set(help_source ${PROJECT_SOURCE_DIR}/data/help)
set(help_work ${CMAKE_BINARY_DIR}/help)
set(SB_HELP_FILE ${SB_DATA_BUILD_DIR}/Savorbridge.chm)
file(GLOB_RECURSE help_inputs CONFIGURE_DEPENDS ${help_source}/*)

# chmcmd names the pages in its id table by the full paths they had when it
# read them (the reader copes, see core/help/HelpTopicName), so it works in a
# folder of the build tree of its own.
file(MAKE_DIRECTORY ${help_work})
add_custom_command(OUTPUT ${SB_HELP_FILE}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${help_source} -DOUT=${help_work} -P ${PROJECT_SOURCE_DIR}/cmake/HelpProject.cmake
    COMMAND ${SB_CHMCMD} --no-html-scan ${help_work}/Savorbridge.hhp
    COMMAND ${CMAKE_COMMAND} -E copy ${help_work}/Savorbridge.chm ${SB_HELP_FILE}
    WORKING_DIRECTORY ${help_work}
    DEPENDS ${help_inputs} ${PROJECT_SOURCE_DIR}/cmake/HelpProject.cmake
    COMMENT "Compiling the help file Savorbridge.chm")
add_custom_target(sb_help_file ALL DEPENDS ${SB_HELP_FILE})
add_dependencies(sb_data sb_help_file)
install(FILES ${SB_HELP_FILE} DESTINATION ${SB_DATA_INSTALL_DIR})
