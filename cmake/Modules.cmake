# The core is split into one static library per subsystem folder of src/core/,
# so that a folder and its tests build without the rest of the tree.

# sb_core_module(name [DEPENDS other ...]): library sb_<name> from src/core/<name>/.
# DEPENDS names the modules whose headers the folder includes, nothing more.
function(sb_core_module name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/core/${name}/*.cpp)
    set(target sb_${name})
    if(files)
        add_library(${target} STATIC ${files})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        sb_warnings(${target})
        set(scope PUBLIC)
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        set(scope INTERFACE)
    endif()
    foreach(dep IN LISTS ARG_DEPENDS)
        target_link_libraries(${target} ${scope} sb_${dep})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY SB_CORE_MODULES ${name})
endfunction()
