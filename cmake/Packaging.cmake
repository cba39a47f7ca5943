# The installed game and its Debian package (`make install PREFIX=…`, `make package`).
# Layout under the prefix: games/prankhouse, its content in share/prankhouse (found beside the
# binary at run time), the desktop entry, icons, metainfo, manual page and copyright.
set(PRANKHOUSE_APP_ID org.prankhouse.Prankhouse)
set(PRANKHOUSE_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# Dates of the release follow SOURCE_DATE_EPOCH when set, so the package builds reproducibly.
string(TIMESTAMP PRANKHOUSE_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP PRANKHOUSE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PACKAGING_DIR}/${PRANKHOUSE_APP_ID}.metainfo.xml.in
  ${PACKAGING_OUT}/${PRANKHOUSE_APP_ID}.metainfo.xml @ONLY)
configure_file(${PACKAGING_DIR}/changelog ${PACKAGING_OUT}/changelog @ONLY)

# The icons, from the firecracker of the game's pictures.
add_executable(make_icons tools/icons/make_icons.cpp)
target_compile_options(make_icons PRIVATE ${PRANKHOUSE_WARNINGS} -Wno-missing-field-initializers -Wno-unused-function)
set(icon_source ${CMAKE_SOURCE_DIR}/content/pictures/items/Firecracker.png)
set(icon_files "")
foreach(size ${PRANKHOUSE_ICON_SIZES})
  list(APPEND icon_files ${PACKAGING_OUT}/icons/${size}x${size}/apps/${PRANKHOUSE_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND make_icons ${icon_source} ${PACKAGING_OUT}/icons ${PRANKHOUSE_APP_ID} ${PRANKHOUSE_ICON_SIZES}
  DEPENDS make_icons ${icon_source} COMMENT "Making the application icons")

# The manual page from the binary's own --help; gzip -n keeps no time stamp in it.
add_custom_command(OUTPUT ${PACKAGING_OUT}/prankhouse.6.gz ${PACKAGING_OUT}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:prankhouse> -DOUT=${PACKAGING_OUT}/prankhouse.6
    -P ${PACKAGING_DIR}/make_manpage.cmake
  COMMAND gzip -9nf ${PACKAGING_OUT}/prankhouse.6
  COMMAND gzip -9nc ${PACKAGING_OUT}/changelog > ${PACKAGING_OUT}/changelog.gz
  DEPENDS prankhouse ${PACKAGING_DIR}/make_manpage.cmake ${PACKAGING_OUT}/changelog
  COMMENT "Writing the manual page")
add_custom_target(packaging_files ALL DEPENDS ${icon_files} ${PACKAGING_OUT}/prankhouse.6.gz)

install(TARGETS prankhouse RUNTIME DESTINATION games)
install(DIRECTORY content/ DESTINATION share/prankhouse)
install(FILES ${PACKAGING_DIR}/${PRANKHOUSE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PACKAGING_OUT}/${PRANKHOUSE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PACKAGING_OUT}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${PACKAGING_OUT}/prankhouse.6.gz DESTINATION share/man/man6)
install(FILES ${PACKAGING_DIR}/copyright ${PACKAGING_OUT}/changelog.gz DESTINATION share/doc/prankhouse)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME prankhouse)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Prankhouse developers <games@prankhouse.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The linked libraries' packages come from dpkg-shlibdeps. What is loaded at run time is named
# here: the font, the GL driver, and the video and notification libraries (opened when first
# used, so dpkg-shlibdeps does not see them), by the packages that hold the ones built against.
set(PRANKHOUSE_RUNTIME_DEPENDS fonts-dejavu-core libgl1)
foreach(library ${FFMPEG_LINK_LIBRARIES} ${LIBNOTIFY_LINK_LIBRARIES})
  get_filename_component(name ${library} NAME)
  if(NOT name MATCHES "^lib(av|sw|notify)")
    continue()  # GLib and the like come with libnotify's own package
  endif()
  get_filename_component(real ${library} REALPATH)
  execute_process(COMMAND dpkg-query --search ${real} OUTPUT_VARIABLE owner RESULT_VARIABLE status
    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "[:,].*" "" owner "${owner}")
  if(status EQUAL 0 AND owner)
    list(APPEND PRANKHOUSE_RUNTIME_DEPENDS ${owner})
  else()
    message(WARNING "no Debian package holds ${real}: the package will not depend on it")
  endif()
endforeach()
list(REMOVE_DUPLICATES PRANKHOUSE_RUNTIME_DEPENDS)
list(JOIN PRANKHOUSE_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "first-person stealth-prank game
A child sneaks through a scientist's house and, level by level, pulls
a prank on him: find items, use them on the right things in the right
order, and do not get caught while he roams, hears, sees and chases.
Twenty levels: a tutorial and nineteen missions.")
include(CPack)
