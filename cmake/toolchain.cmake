# Compiler options shared by every target, and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers leave fields at their defaults on purpose. The last three warnings misfire inside the
# standard library of GCC 12, differently at each optimisation level.
add_compile_options(-Wall -Wextra -Wshadow -Werror -Wno-missing-field-initializers
                    -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread)

# Vectors start at zero and rotations at none, like every other field.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# Exported symbols give logged exceptions a readable trace.
set(CMAKE_ENABLE_EXPORTS ON)

# Compiles go through ccache and links through mold where they are installed. The two scripts look for them at each
# step, so that the commands are the same with or without them: ./test, which brings them, then rebuilds nothing that
# ./play has built. The settings let the precompiled header be cached, and let two checkouts share their results.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_SOURCE_DIR}/cmake/compile)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/link)

# Writes a target that only precompiles `headers`. They are named one by one, not by the path of a file that includes
# them, so that the result is the same in every checkout.
function(add_precompiled_headers name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility> <variant>
    <vector> <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
