# Shared build settings and the small functions every folder uses.

set(HUB_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
get_filename_component(HUB_ROOT ${HUB_ROOT} ABSOLUTE)

add_library(hub_options INTERFACE)
target_compile_options(hub_options INTERFACE -Wall -Wextra)
# g++ 12 at -O3 reports overlapping copies inside std::string that cannot happen (a known false
# positive of that release); everything else stays an error.
target_compile_options(hub_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(HUB_WERROR)
    target_compile_options(hub_options INTERFACE -Werror)
endif()
if(HUB_SANITIZE)
    target_compile_options(hub_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
    target_link_options(hub_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(hub_options INTERFACE HUB_ASSET_ROOT="${HUB_ROOT}/assets")

# hub_library(NAME DIR <dir> [DEPS ...]): a static library from every .cpp under DIR
# (not descending into tests/ or scenes/ unless listed), headers included from the project root.
function(hub_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS;SOURCES" ${ARGN})
    set(srcs ${ARG_SOURCES})
    foreach(dir ${ARG_DIRS})
        file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND srcs ${found})
    endforeach()
    if(srcs)
        add_library(${name} STATIC ${srcs})
        target_include_directories(${name} PUBLIC ${HUB_ROOT})
        target_link_libraries(${name} PUBLIC hub_options ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${HUB_ROOT})
        target_link_libraries(${name} INTERFACE hub_options ${ARG_DEPS})
    endif()
endfunction()

# hub_tests(NAME DIRS <dir>... DEPS ...): one GoogleTest executable from every .cpp in DIRS,
# registered in CTest. Does nothing while the folders hold no sources yet.
function(hub_tests name)
    cmake_parse_arguments(ARG "STANDALONE" "" "DIRS;DEPS" ${ARGN})
    set(srcs)
    foreach(dir ${ARG_DIRS})
        file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND srcs ${found})
    endforeach()
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs})
    if(ARG_STANDALONE)
        # Pure code with no runtime to reset.
        target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_DEPS} hub_test_support GTest::gtest GTest::gmock)
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
