# The browser build's libraries (Emscripten): the same target names as the desktop's packages, made
# from the cache that scripts/web-libs.sh fills from Debian's sources. The engine's folders link them
# exactly as on the desktop; the browser's own backends replace what has no library here (ICU's case
# mapping, libcurl).
set(TESS_WEB_PREFIX "$ENV{HOME}/.cache/tessaroon-web/prefix" CACHE PATH "Libraries built for the browser")
if(NOT EXISTS ${TESS_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "no browser libraries in ${TESS_WEB_PREFIX}; run scripts/web-libs.sh first")
endif()

# LLVM 14's libc++ has coroutines only as std::experimental; a header of ours gives C++20's <coroutine>.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-include)

# Exceptions are part of the game's error handling (bad records, driver commands): keep them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(tess_web_lib target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(l ${ARGN})
    list(APPEND libs ${TESS_WEB_PREFIX}/lib/${l})
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${TESS_WEB_PREFIX}/include;${TESS_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

tess_web_lib(PkgConfig::SDL2 libSDL2_ttf.a libfreetype.a libSDL2_mixer.a libvorbisfile.a libvorbis.a
  libogg.a libSDL2_image.a libSDL2.a)
tess_web_lib(spdlog::spdlog)
set_property(TARGET spdlog::spdlog PROPERTY INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
tess_web_lib(nlohmann_json::nlohmann_json)
tess_web_lib(CLI11::CLI11)
tess_web_lib(pugixml::pugixml libpugixml.a)
tess_web_lib(SQLite::SQLite3 libsqlite3.a)
tess_web_lib(box2d::box2d libbox2d.a)
tess_web_lib(Threads::Threads)
tess_web_lib(PkgConfig::ICU)    # the browser's Intl does the case mapping (platform/data/WebText.cpp)
tess_web_lib(CURL::libcurl)     # the browser's fetch (platform/services/WebRemoteConfig.cpp)
tess_web_lib(PkgConfig::HUNSPELL)

# Desktop backends that the browser's replace; Web*.cpp files are built only here.
set(TESS_DESKTOP_ONLY ".*/src/(platform/data/Text|platform/services/HttpFetch|app/App|app/WebMain)\\.cpp$")

# The page: the game's module and script, its data (the assets, at the path the engine reads them
# from, and the fonts), then the static files.
function(tess_web_page target)
  set(out ${CMAKE_BINARY_DIR}/site)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out} OUTPUT_NAME tessaroon SUFFIX .js)
  set(font /usr/share/fonts/truetype/dejavu)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','cwrap','UTF8ToString','addRunDependency','removeRunDependency']"
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_tess_command','_tess_save']"
    # SDL's browser audio resumes the sound on the first gesture with these of Emscripten's (their
    # names start with '$', so they come from a file rather than through the shell).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-funcs.json"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${CMAKE_SOURCE_DIR}/assets"
    "SHELL:--preload-file ${font}/DejaVuSans.ttf@${font}/DejaVuSans.ttf"
    "SHELL:--preload-file ${font}/DejaVuSans-Bold.ttf@${font}/DejaVuSans-Bold.ttf"
    "SHELL:--exclude-file *.md")
  # A library built again from its sources (web-libs.sh) or a changed asset links the page again
  # (the assets are packed into its data file at the link).
  file(GLOB libs ${TESS_WEB_PREFIX}/lib/*.a)
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${libs} ${assets})
  # The page's own files are copied whenever one changes, also when the game itself is unchanged.
  file(GLOB statics CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
  set(copies "")
  foreach(f ${statics})
    get_filename_component(name ${f} NAME)
    add_custom_command(OUTPUT ${out}/${name} COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND ${CMAKE_COMMAND} -E copy ${f} ${out}/${name}
      DEPENDS ${f} VERBATIM)
    list(APPEND copies ${out}/${name})
  endforeach()
  add_custom_target(${target}_page DEPENDS ${copies} COMMENT "web page in ${out}")
  add_dependencies(${target} ${target}_page)
endfunction()

# The browser's own case mapping and text conversions against the desktop's table of cases:
# tests/platform/data/TextTest.cpp built with Debian's GoogleTest sources, run in Chromium by
# tests/web/browser_test.py (its page is tests/web/text.html).
function(tess_web_tests)
  set(gt /usr/src/googletest/googletest)
  if(NOT EXISTS ${gt}/src/gtest-all.cc)
    message(STATUS "no GoogleTest sources in ${gt} (libgtest-dev); the browser's text test is not built")
    return()
  endif()
  add_library(web_gtest STATIC ${gt}/src/gtest-all.cc ${gt}/src/gtest_main.cc)
  target_include_directories(web_gtest SYSTEM PUBLIC ${gt}/include)
  target_include_directories(web_gtest PRIVATE ${gt})
  target_compile_definitions(web_gtest PUBLIC GTEST_HAS_PTHREAD=0)
  set(out ${CMAKE_BINARY_DIR}/web-tests)
  add_executable(test_web_text ${CMAKE_SOURCE_DIR}/tests/platform/data/TextTest.cpp)
  target_link_libraries(test_web_text PRIVATE tess_data web_gtest)
  set_target_properties(test_web_text PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out} SUFFIX .js)
  target_link_options(test_web_text PRIVATE -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
  add_custom_command(TARGET test_web_text POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/tests/web/text.html ${out})
endfunction()
