find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(desktop REQUIRED IMPORTED_TARGET sdl2 librsvg-2.0 pangocairo openal sndfile sqlite3)
# Only its headers: the game opens the library itself when it first talks to its backend.
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(test_server REQUIRED IMPORTED_TARGET cpp-httplib)
# The benchmarks, and the check of what a window shows, read a window's pixels off its display.
pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
