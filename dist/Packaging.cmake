# What `cmake --install` puts where, and the Debian package `cpack -G DEB` makes of it.
# The layout is the one ProgramFolders looks for: bin/zuiketsu beside share/zuiketsu/.

install(TARGETS zuiketsu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The tools carry the game's name on the PATH; in the build tree they keep their own. A
# renamed copy is not a target's install, so stripping it (install --strip, cpack) is done here.
foreach(tool content-lint content-server)
  install(PROGRAMS $<TARGET_FILE:${tool}> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME zuiketsu-${tool})
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zuiketsu-${tool}\")
  endif()")
endforeach()

install(DIRECTORY assets/ DESTINATION ${ZK_SHARE_DIR}/assets)
install(DIRECTORY content/ DESTINATION ${ZK_SHARE_DIR}/content)

install(FILES dist/zuiketsu.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY dist/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES art/icon/zuiketsu.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md docs/content.md docs/content-server.md docs/art.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME zuiketsu)
set(CPACK_PACKAGE_VENDOR "Zuiketsu developers")
set(CPACK_PACKAGE_CONTACT "Zuiketsu developers <dev@zuiketsu.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "You are a detective: each case shows an illustration and asks a few questions, answered by "
    "tapping the right spot in the picture or by composing a word from ten offered characters. "
    "Comes with sample cases, the content lint and the local content server for case writers.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link against (Debian 12 names), and the Japanese font the
# game's texts are drawn with (found through fontconfig as IPAGothic).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libgcc-s1, libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0, "
    "libcurl4, libfontconfig1, libdbus-1-3, fonts-ipafont-gothic, libcpp-httplib0.11")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
include(CPack)
