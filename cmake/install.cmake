# What `cmake --install` lays out, under any prefix: the program in bin/, what it was shipped with under
# share/games/duvodoved/ (where the program looks for it), and what a desktop needs to list it. share/duvodoved/ is
# left to the player's progress, which is there by default under a prefix of ~/.local. `cpack -G DEB` packs the same
# under /usr.

set(APP_ID games.fernwick.duvodoved)
set(ICON_SIZES 16 22 24 32 48 64 128 256 512)

# The icon theme's pictures, drawn by the engine's own rasteriser from the one in the content.
add_executable(render-icons app/icons/main.cpp)
target_link_libraries(render-icons PRIVATE engine)
set(icon_source ${CMAKE_SOURCE_DIR}/content/art/icon.svg)
set(icon_files)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND icon_files ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/${APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND render-icons ${icon_source} ${CMAKE_BINARY_DIR}/icons ${APP_ID} ${ICON_SIZES}
                   DEPENDS render-icons ${icon_source}
                   COMMENT "Drawing the icons" VERBATIM)
add_custom_target(icons ALL DEPENDS ${icon_files})

set(GAME_FILES share/games/duvodoved)
install(TARGETS duvodoved RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content DESTINATION ${GAME_FILES}
        PATTERN *.sox EXCLUDE PATTERN *.abc EXCLUDE)
foreach(sound IN LISTS sound_files)
  cmake_path(RELATIVE_PATH sound BASE_DIRECTORY ${CMAKE_BINARY_DIR} OUTPUT_VARIABLE name)
  cmake_path(GET name PARENT_PATH folder)
  install(FILES ${sound} DESTINATION ${GAME_FILES}/${folder})
endforeach()
# Earlier installs put the game's files beside the progress, in share/duvodoved/. They go; what the game wrote there
# stays, and the game writes no folder of these names.
install(CODE "
  set(old \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/duvodoved\")
  if(EXISTS \"\${old}/content/settings.yaml\")
    foreach(folder content audio)
      message(STATUS \"Removing: \${old}/\${folder}\")
      file(REMOVE_RECURSE \"\${old}/\${folder}\")
    endforeach()
  endif()
")
install(FILES ${icon_source} DESTINATION share/icons/hicolor/scalable/apps RENAME ${APP_ID}.svg)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${APP_ID}.metainfo.xml DESTINATION share/metainfo)
# The desktop entry starts the program by its full path, which is known only once the prefix is.
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/desktop/${APP_ID}.desktop\" entry)
  string(REPLACE \"@PROGRAM@\" \"\${CMAKE_INSTALL_PREFIX}/bin/duvodoved\" entry \"\${entry}\")
  file(WRITE \"${CMAKE_BINARY_DIR}/desktop/${APP_ID}.desktop\" \"\${entry}\")
  file(INSTALL \"${CMAKE_BINARY_DIR}/desktop/${APP_ID}.desktop\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
")

# The package takes its version from the settings, and its run-time libraries from what the program links
# (package.cmake).
file(STRINGS ${CMAKE_SOURCE_DIR}/content/settings.yaml version_line REGEX "^  version: ")
string(REGEX REPLACE "^  version: *" "" CPACK_PACKAGE_VERSION "${version_line}")
set(CPACK_PACKAGE_NAME duvodoved)
set(CPACK_PACKAGE_VENDOR Fernwick)
set(CPACK_PACKAGE_CONTACT Fernwick)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A fox with a lantern frees a ruined kingdom")
set(CPACK_PACKAGE_DESCRIPTION "You steer; the weapons fire by themselves. Outlast the crowds of eight lands, beat their \
bosses and bring the caged villagers home. Between runs, wear and merge what you found, do missions, and rebuild the \
kingdom.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package.cmake)
set(CPACK_LINKED_PROGRAM ${CMAKE_BINARY_DIR}/duvodoved)
# What it opens without linking it: the fonts, the certificates that https needs, and the loaders of OpenGL and EGL
# through which the window draws. Mesa's driver is only recommended, as a system may bring its own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-league-spartan, ca-certificates, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
# xz took two minutes where zstd takes seconds, and of sound that is compressed already it makes little less.
set(CPACK_DEBIAN_COMPRESSION_TYPE zstd)
include(CPack)
