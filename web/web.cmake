# The browser build, configured with Emscripten's emcmake (scripts/web.sh):
# the same game sources as the desktop program, the browser back end instead
# of SDL's, and the page around the canvas. The data comes from a desktop
# build's tools (KORVANE_NATIVE_BUILD: its data/ and its demonstration
# replay) and is packed beside the program.
set(KORVANE_NATIVE_BUILD "" CACHE PATH "A desktop build folder whose data/ the page ships")
if(NOT EXISTS "${KORVANE_NATIVE_BUILD}/data" OR NOT EXISTS "${KORVANE_NATIVE_BUILD}/option/mihon.rpy")
  message(FATAL_ERROR "KORVANE_NATIVE_BUILD must name a desktop build with data/ and option/mihon.rpy")
endif()

file(GLOB_RECURSE KORVANE_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
# SDL's back end and key table stay on the desktop.
list(FILTER KORVANE_WEB_SOURCES EXCLUDE REGEX ".*/src/platform/(backend_sdl|keymap)\\.cpp$")
list(APPEND KORVANE_WEB_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/stb_vorbis.c)

# Replays must play back bit for bit: the same plain IEEE arithmetic as the
# desktop build.
add_compile_options(-ffp-contract=off -fno-fast-math)
add_executable(korvane ${KORVANE_WEB_SOURCES})
# Debian's stb_vorbis (libstb-dev), on its own: the rest of /usr/include is
# the desktop's, not WebAssembly's.
set(KORVANE_STB_VORBIS /usr/include/stb/stb_vorbis.h CACHE FILEPATH "stb_vorbis.h from Debian's libstb-dev")
configure_file(${KORVANE_STB_VORBIS} ${CMAKE_BINARY_DIR}/stb-include/stb/stb_vorbis.h COPYONLY)
target_include_directories(korvane PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/stb-include)
target_compile_options(korvane PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra>)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/stb_vorbis.c PROPERTIES COMPILE_OPTIONS "-w")
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/files.cpp PROPERTIES
  COMPILE_DEFINITIONS KORVANE_INSTALLED_FILES="../share/games/korvane")
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/app/options.cpp PROPERTIES
  COMPILE_DEFINITIONS KORVANE_VERSION="${PROJECT_VERSION}")
set_target_properties(korvane PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(korvane PRIVATE
  -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=262144
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','allocateUTF8']" "-sEXPORTED_FUNCTIONS=['_main','_malloc']"
  "SHELL:--preload-file ${KORVANE_NATIVE_BUILD}/data@/korvane/data"
  "SHELL:--preload-file ${KORVANE_NATIVE_BUILD}/option/mihon.rpy@/korvane/ship/mihon.rpy")
# Packed again whenever the desktop build's tools make the data anew.
file(GLOB KORVANE_WEB_DATA CONFIGURE_DEPENDS ${KORVANE_NATIVE_BUILD}/data/*)
set_property(TARGET korvane APPEND PROPERTY LINK_DEPENDS ${KORVANE_NATIVE_BUILD}/option/mihon.rpy ${KORVANE_WEB_DATA})

# The page itself.
foreach(page_file index.html page.js)
  configure_file(${CMAKE_SOURCE_DIR}/web/${page_file} ${CMAKE_BINARY_DIR}/${page_file} COPYONLY)
endforeach()

# The maths probe (tests/web/math_probe.cpp), for the browser tests: the
# page's results of the game's floating-point tables, to hold against the
# desktop's.
add_executable(math_probe ${CMAKE_SOURCE_DIR}/tests/web/math_probe.cpp ${CMAKE_SOURCE_DIR}/src/play/game_math.cpp)
target_include_directories(math_probe PRIVATE ${CMAKE_SOURCE_DIR}/src)
set_target_properties(math_probe PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(math_probe PRIVATE -sENVIRONMENT=web)
configure_file(${CMAKE_SOURCE_DIR}/tests/web/math_probe.html ${CMAKE_BINARY_DIR}/math_probe.html COPYONLY)
