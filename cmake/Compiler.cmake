# Language level, warnings, sanitizers and where the results land.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(STONEWHEEL_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
add_compile_options(-fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports an overlap inside std::string concatenation that cannot happen.
    add_compile_options(-Wno-restrict)
endif()
# Rows of tables are written with designated initialisers that leave the defaults out.
add_compile_options(-Wno-missing-field-initializers)

option(STONEWHEEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(STONEWHEEL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
    add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})

    add_library(sw_leak_suppressions INTERFACE)
    target_sources(sw_leak_suppressions INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp>)
    link_libraries(sw_leak_suppressions)
endif()

option(STONEWHEEL_FUZZ "Trace the code for libFuzzer and build stonewheel-fuzzer; needs Clang" OFF)
if(STONEWHEEL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    # Clang 14 cannot compile the range views that the baker uses, so the fuzzer reads the release build's pack.
    set(STONEWHEEL_ASSET_DIR ${PROJECT_SOURCE_DIR}/build/release/assets)
endif()
