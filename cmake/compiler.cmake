set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wsuggest-override)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports overlaps and overreads that are not there in optimised std::string code.
    add_compile_options(-Wno-restrict -Wno-stringop-overread -Wno-stringop-overflow
                        $<$<CONFIG:Release>:-Wno-array-bounds>)
endif()
if(TARVOK_WERROR)
    add_compile_options(-Werror)
endif()
if(TARVOK_SANITIZE STREQUAL "address")
    set(sanitizers address,undefined)
    add_compile_options(-fno-sanitize-recover=undefined)
elseif(TARVOK_SANITIZE STREQUAL "thread")
    set(sanitizers thread)
    add_compile_definitions(TARVOK_SANITIZE_THREAD)
elseif(TARVOK_SANITIZE)
    message(FATAL_ERROR "TARVOK_SANITIZE is OFF, address or thread, not ${TARVOK_SANITIZE}")
endif()
if(TARVOK_SANITIZE)
    add_compile_options(-fsanitize=${sanitizers} -fno-omit-frame-pointer)
    # g++ says so in __SANITIZE_ADDRESS__, clang only in __has_feature: this one name serves both, and both sanitizers.
    add_compile_definitions(TARVOK_SANITIZE)
    add_link_options(-fsanitize=${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
