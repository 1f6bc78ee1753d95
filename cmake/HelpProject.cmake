# Writes the help file's project from the help sources, for chmcmd to compile.
# Run at build time with -DSOURCE=<data/help> -DOUT=<folder to write in>.
#
# topics.txt is the one list of pages: "<id> <page> <title>" per page ("-"
# for a page no help id opens), "== <heading>" before each part of the
# contents. From it come the project's [FILES], [ALIAS] and [MAP] (chmcmd
# turns these into the "#IVB" and "#STRINGS" id table), the contents for help
# viewers (.hhc) and the program's own contents page, contents_000.html.

cmake_minimum_required(VERSION 3.25)

# A page dropped from the list must not linger in the next file.
file(GLOB stale "${OUT}/*")
if(stale)
    file(REMOVE_RECURSE ${stale})
endif()

file(STRINGS "${SOURCE}/topics.txt" lines ENCODING UTF-8)

set(files "")
set(aliases "")
set(defines "")
set(hhc "")
set(contents "")
set(seen_ids "")
set(seen_pages "")
set(in_section FALSE)

function(escape_html text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#|$)")
        continue()
    endif()
    if(line MATCHES "^== (.+)$")
        escape_html("${CMAKE_MATCH_1}" heading)
        if(in_section)
            string(APPEND hhc "    </UL>\n")
            string(APPEND contents "</ul>\n")
        endif()
        string(APPEND hhc "  <LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"${heading}\"></OBJECT>\n    <UL>\n")
        string(APPEND contents "<h2>${heading}</h2>\n<ul>\n")
        set(in_section TRUE)
        continue()
    endif()
    if(NOT line MATCHES "^([0-9]+|-)[ \t]+([A-Za-z0-9_]+\\.htm)[ \t]+(.+)$")
        message(FATAL_ERROR "topics.txt: cannot read the line \"${line}\" (want: <id or -> <page>.htm <title>)")
    endif()
    set(id "${CMAKE_MATCH_1}")
    set(page "${CMAKE_MATCH_2}")
    escape_html("${CMAKE_MATCH_3}" title)
    if(NOT EXISTS "${SOURCE}/pages/${page}")
        message(FATAL_ERROR "topics.txt names ${page}, which is not in ${SOURCE}/pages")
    endif()
    if(page IN_LIST seen_pages)
        # chmcmd keeps one help id per page: a second id would drop the first.
        message(FATAL_ERROR "topics.txt lists ${page} twice; give each help id a page of its own")
    endif()
    list(APPEND seen_pages "${page}")
    list(APPEND files "${page}")
    if(NOT id STREQUAL "-")
        if(id IN_LIST seen_ids)
            message(FATAL_ERROR "topics.txt gives the help id ${id} twice")
        endif()
        list(APPEND seen_ids "${id}")
        string(APPEND aliases "IDH_${id}=${page}\n")
        string(APPEND defines "#define IDH_${id} ${id}\n")
    endif()
    if(in_section)
        string(APPEND hhc "      <LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"${title}\"><param name=\"Local\" value=\"${page}\"></OBJECT>\n")
        string(APPEND contents "<li><a href=\"${page}\">${title}</a></li>\n")
    endif()
endforeach()
if(in_section)
    string(APPEND hhc "    </UL>\n")
    string(APPEND contents "</ul>\n")
endif()

file(GLOB extras RELATIVE "${SOURCE}/pages" "${SOURCE}/pages/*.css" "${SOURCE}/pages/*.png")
foreach(page IN LISTS files extras)
    configure_file("${SOURCE}/pages/${page}" "${OUT}/${page}" COPYONLY)
endforeach()
foreach(page notopic.htm)
    configure_file("${SOURCE}/pages/${page}" "${OUT}/${page}" COPYONLY)
endforeach()

file(READ "${SOURCE}/contents_000.html.in" contents_page)
string(REPLACE "@CONTENTS@" "${contents}" contents_page "${contents_page}")
file(WRITE "${OUT}/contents_000.html" "${contents_page}")

file(WRITE "${OUT}/Savorbridge.hhc"
    "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML><HEAD></HEAD><BODY>\n<UL>\n"
    "  <LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Contents\"><param name=\"Local\" value=\"contents_000.html\"></OBJECT>\n"
    "${hhc}</UL>\n</BODY></HTML>\n")
file(WRITE "${OUT}/topics.h" "${defines}")

list(APPEND files notopic.htm contents_000.html ${extras})
list(JOIN files "\n" file_list)
file(WRITE "${OUT}/Savorbridge.hhp"
    "[OPTIONS]\n"
    "Compatibility=1.1 or later\n"
    "Compiled file=Savorbridge.chm\n"
    "Contents file=Savorbridge.hhc\n"
    "Default topic=contents_000.html\n"
    "Display compile progress=No\n"
    "Language=0x409 English (United States)\n"
    "Title=Savorbridge Help\n"
    "\n[FILES]\n${file_list}\n"
    "\n[ALIAS]\n${aliases}"
    "\n[MAP]\n#include topics.h\n")
