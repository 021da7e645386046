# The browser build (scripts/web): the same engine and game sources as the desktop, compiled
# with emscripten against the libraries scripts/web-libs builds from Debian's sources. The
# desktop's back ends that need a system service the page does not have (libcurl, fontconfig)
# are replaced by the *Web.cpp files beside them; everything else is shared.
set(ZK_WEB_LIBS "" CACHE PATH "Prefix of the browser build's libraries (scripts/web-libs prints it)")
if(NOT EXISTS "${ZK_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "ZK_WEB_LIBS must name the prefix scripts/web-libs built (no libSDL2.a under '${ZK_WEB_LIBS}')")
endif()
find_file(ZK_WEB_FONT ipag.ttf PATHS /usr/share/fonts/opentype/ipafont-gothic NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ZK_WEB_FONT)
  message(FATAL_ERROR "the Japanese font the page carries is missing: install fonts-ipafont-gothic")
endif()

# Exceptions are caught in the game (a malformed document, a failed share) as on the desktop.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX ".*/engine/(net/HttpClient|net/HttpRequest|render/FontFamilyLookup|platform/ShareTarget|platform/Reachability|platform/DesktopNotifier|audio/MixerLibrary)\\.cpp$")
add_library(zk_engine STATIC ${ENGINE_SOURCES})
target_include_directories(zk_engine BEFORE PUBLIC ${CMAKE_SOURCE_DIR}/web/compat)
target_include_directories(zk_engine PUBLIC ${CMAKE_SOURCE_DIR})
# Not as system folders: emscripten's own (older) SDL headers are on its system path, and
# these must be found first.
target_include_directories(zk_engine PUBLIC ${ZK_WEB_LIBS}/include/SDL2 ${ZK_WEB_LIBS}/include)
target_compile_definitions(zk_engine PUBLIC ZK_SHARE_FROM_BIN=".")

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
list(FILTER GAME_SOURCES EXCLUDE REGEX ".*/game/main\\.cpp$")
add_library(zk_game STATIC ${GAME_SOURCES})
target_link_libraries(zk_game PUBLIC zk_engine)

# Most of a file's compile time is the JSON library's header and the standard headers: they are
# compiled once for both libraries (the build on two cores takes about half as long).
target_precompile_headers(zk_engine PRIVATE <nlohmann/json.hpp> <string> <vector> <memory> <functional> <map>
                          <optional> <algorithm>)
target_precompile_headers(zk_game REUSE_FROM zk_engine)

add_executable(zuiketsu web/WebMain.cpp)
set_target_properties(zuiketsu PROPERTIES SUFFIX ".js")
set(libs SDL2_mixer SDL2_ttf SDL2_image png16 freetype z SDL2)
foreach(lib ${libs})
  target_link_libraries(zuiketsu PRIVATE ${ZK_WEB_LIBS}/lib/lib${lib}.a)
endforeach()
target_link_libraries(zuiketsu PRIVATE zk_game)
target_link_options(zuiketsu PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_zk_command,_zk_fetch_done"
  "-sEXPORTED_RUNTIME_METHODS=FS,ccall,addRunDependency,removeRunDependency"
  # What SDL's sound needs of emscripten's JavaScript (web/library.js).
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js"
  # The assets and the font are one package the page downloads beside the program.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets" "SHELL:--preload-file ${ZK_WEB_FONT}@/fonts/ipag.ttf")
set_property(TARGET zuiketsu APPEND PROPERTY LINK_DEPENDS ${ZK_WEB_FONT} ${CMAKE_SOURCE_DIR}/web/library.js)
