# The browser build (Emscripten): the libraries come from the WebAssembly cache that
# scripts/install-deps-web fills, under the target names the desktop build finds them by, so the
# rest of CMakeLists.txt is the same for both.
execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/install-deps-web --prefix
  OUTPUT_VARIABLE PRANKHOUSE_WEB_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS "${PRANKHOUSE_WEB_PREFIX}/.key")
  message(FATAL_ERROR "no WebAssembly libraries in ${PRANKHOUSE_WEB_PREFIX}: run scripts/install-deps-web")
endif()
set(WEB_INCLUDE "${PRANKHOUSE_WEB_PREFIX}/include")
set(WEB_LIB "${PRANKHOUSE_WEB_PREFIX}/lib")

# Content is preloaded into the page's file system at /content.
set(PRANKHOUSE_CONTENT_DIR "/content")

function(web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set(includes)
  foreach(dir ${ARG_INCLUDES})
    list(APPEND includes "${WEB_INCLUDE}/${dir}")
  endforeach()
  set(libs)
  foreach(lib ${ARG_LIBS})
    list(APPEND libs "${WEB_LIB}/lib${lib}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${libs}" INTERFACE_COMPILE_OPTIONS "${ARG_OPTIONS}")
endfunction()

add_library(Threads::Threads INTERFACE IMPORTED)
web_library(nlohmann_json::nlohmann_json INCLUDES .)
web_library(SQLite::SQLite3 INCLUDES . LIBS sqlite3)
web_library(PkgConfig::BULLET INCLUDES bullet LIBS BulletDynamics BulletCollision LinearMath)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  web_library(RecastNavigation::${lib} INCLUDES recastnavigation LIBS ${lib})
endforeach()
web_library(SDL2::SDL2 INCLUDES . SDL2 LIBS SDL2)
web_library(PkgConfig::SDL2_MIXER INCLUDES SDL2 LIBS SDL2_mixer vorbisfile vorbis ogg)
web_library(PkgConfig::IMGUI INCLUDES imgui . LIBS imgui stb)
# No video decoder and no desktop notification service in a page.
add_library(PkgConfig::FFMPEG INTERFACE IMPORTED)
add_library(PkgConfig::LIBNOTIFY INTERFACE IMPORTED)

# What stays out of the page: the FFmpeg decoder and the desktop's own services, whose
# counterparts live in src/web.
set(PRANKHOUSE_WEB_EXCLUDE_PLATFORM "/services/video/Ffmpeg(VideoDecoder|Library)\\.cpp$")
set(PRANKHOUSE_WEB_EXCLUDE_DESKTOP "/desktop/services/(LibnotifyNotifications|LibnotifyLibrary|XdgUrlOpener|DesktopServices)\\.cpp$")

# Every object of the page uses SDL from the cache, never Emscripten's downloaded ports. Routines
# hand over to each other by tail calls (symmetric transfer), which WebAssembly has as a feature.
# The compiler's <coroutine> is its experimental one (warned about), and its warnings differ.
add_compile_options(-sUSE_SDL=0 -mtail-call)
# EM_ASM's $0 arguments are not pedantic C++.
list(APPEND PRANKHOUSE_WARNINGS -Wno-deprecated-experimental-coroutine -Wno-unknown-warning-option
  -Wno-dollar-in-identifier-extension)
add_link_options(-mtail-call)

function(prankhouse_web_executable)
  file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/web/*.cpp)
  add_executable(prankhouse ${WEB_SOURCES})
  target_compile_options(prankhouse PRIVATE ${PRANKHOUSE_WARNINGS})
  target_link_libraries(prankhouse PRIVATE desktop_runner)
  set(fonts /usr/share/fonts/truetype/dejavu)
  target_link_options(prankhouse PRIVATE
    -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
    -sMINIFY_HTML=0  # this emscripten calls its HTML minifier wrongly
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/web/library-functions.json  # SDL's audio calls back through these
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/web/page.js"
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/src/web/shell.html"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--exclude-file *.mp4"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_target_properties(prankhouse PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    LINK_DEPENDS "${CMAKE_SOURCE_DIR}/src/web/page.js;${CMAKE_SOURCE_DIR}/src/web/shell.html")
endfunction()
