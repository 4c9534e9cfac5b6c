# One precompiled header of third-party includes serves every target.
set(TARVOK_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem> <functional>
    <map> <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
    <unordered_set> <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11/algorithm.hpp>
    <glm/common.hpp> <glm/geometric.hpp> <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

function(tarvok_precompile name)
    file(CONFIGURE OUTPUT generated/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp)
    # For their flags: g++ refuses a precompiled header that was made with other definitions.
    target_link_libraries(${name} PRIVATE PkgConfig::Libraries Threads::Threads)
    target_precompile_headers(${name} PRIVATE ${TARVOK_COMMON_HEADERS} ${ARGN})
endfunction()
tarvok_precompile(common_headers)

# A static library of every source under `folder`, except the programs' main.cpp.
function(tarvok_library name folder)
    cmake_parse_arguments(ARG "" "" LINK ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/generated/empty.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

function(tarvok_program name pattern)
    cmake_parse_arguments(ARG "" "" LINK ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${pattern})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    add_dependencies(${name} assets)
endfunction()
