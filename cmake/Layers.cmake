# stonewheel_layer(<target> [USES <targets>...] [PRIVATE <targets>...])
#
# Makes one static library of every source under the calling folder, except a program's main.cpp.
# USES names what the layer's headers show; PRIVATE names what only its sources see.
function(stonewheel_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

add_custom_target(check-layers ALL
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh
    COMMENT "Checking that no folder includes one above it"
    VERBATIM)
