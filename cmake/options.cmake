set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

option(KOBALUNE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

add_library(kobalune_options INTERFACE)
target_include_directories(kobalune_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# Without contraction the same seed gives the same game on every processor.
target_compile_options(kobalune_options INTERFACE
  -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-braces)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(kobalune_options INTERFACE -Wshadow "SHELL:-Xclang -fno-pch-timestamp")
else()
  # g++ 12 raises these falsely inside the standard library.
  target_compile_options(kobalune_options INTERFACE -Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
endif()

if(KOBALUNE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(kobalune_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_compile_definitions(kobalune_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(kobalune_options INTERFACE ${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  target_link_options(kobalune_options INTERFACE -fuse-ld=mold)
endif()
