# The browser build, included by the top level under emscripten (make web):
# the program's layers over the browser's front-end. Two programs come out:
#   index.html, index.js, index.wasm, index.data  the program in a page,
#       its working folder kept in the browser's IndexedDB;
#   zyl-node.js, zyl-node.wasm  the headless front-end under node, on the
#       host's files (NODERAWFS), so that the key scripts of the tests run on
#       the browser build too.
# No library of emscripten's ports is used (they download): the page draws
# the screen itself, and pictures are written without libpng.

# The program waits for keys inside its own loops; Asyncify turns each
# wait into a return to the browser's event loop.
set(ZYL_WEB_LINK_OPTIONS -fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432 -sEXIT_RUNTIME=1 -sMINIFY_HTML=0)

# Debian's header-only fmt and fast_float stand in for the floating-point
# to_chars and from_chars this libc++ lacks; only their folders are taken
# from the host's includes, none of its C library.
set(ZYL_PORTABLE_INCLUDE ${CMAKE_BINARY_DIR}/portable-include)
file(MAKE_DIRECTORY ${ZYL_PORTABLE_INCLUDE})
# Boost.Math and nlohmann's JSON are header-only as well.
foreach(library IN ITEMS fmt fast_float boost nlohmann)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR
      "/usr/include/${library} not found: install libfmt-dev, libfast-float-dev, libboost-dev, nlohmann-json3-dev")
  endif()
  file(CREATE_LINK /usr/include/${library} ${ZYL_PORTABLE_INCLUDE}/${library} SYMBOLIC)
endforeach()
target_include_directories(zyl_model SYSTEM PRIVATE ${ZYL_PORTABLE_INCLUDE})
# The batch verbs write the capability figures as JSON too, and the report
# prints them as the JSON's text does; the shell's headers carry the JSON's
# to whatever includes them (main.cpp among them).
target_include_directories(zyl_features SYSTEM PRIVATE ${ZYL_PORTABLE_INCLUDE})
target_include_directories(zyl_shell SYSTEM PUBLIC ${ZYL_PORTABLE_INCLUDE})
target_compile_definitions(zyl_model PRIVATE FMT_HEADER_ONLY)

zyl_sources(WEB_BACKEND_SOURCES src/platform/headless/*.cpp src/platform/posix/*.cpp)
# No pseudo-terminals and no terminal emulation in the browser.
list(FILTER WEB_BACKEND_SOURCES EXCLUDE REGEX "/(PtyCommandProcessor|TerminalScreen)\\.cpp$")
# No module, so no library of one to name the package of (platform/posix/ModulePackages.h).
set(ZYL_MODULE_PACKAGES ${CMAKE_BINARY_DIR}/ModulePackages.cpp)
execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT=${ZYL_MODULE_PACKAGES} -DMODULES= -P
  ${CMAKE_SOURCE_DIR}/tools/module_packages.cmake COMMAND_ERROR_IS_FATAL ANY)
add_library(zyl_backends STATIC ${WEB_BACKEND_SOURCES} ${ZYL_MODULE_PACKAGES})
target_link_libraries(zyl_backends PUBLIC zyl_platform)
# No module is ever found there: the browser build has no window and no documents.
target_compile_definitions(zyl_backends PRIVATE ZYL_INSTALLED_MODULE_DIR=".")

# The page is the window of the browser build (platform/web/WebFrontEnd.h):
# its front-ends are the page's, not the modules'.
add_library(zyl_web_frontend STATIC src/platform/web/WebFrontEnd.cpp)
target_link_libraries(zyl_web_frontend PUBLIC zyl_platform)

add_executable(zyl_page src/main.cpp)
target_link_libraries(zyl_page PRIVATE zyl_shell zyl_backends zyl_web_frontend)
target_compile_definitions(zyl_page PRIVATE ZYL_BROWSER_PAGE)
set_target_properties(zyl_page PROPERTIES OUTPUT_NAME index SUFFIX .html
  LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/index.html)
# The sample datafiles, which the page copies into a new working folder.
file(GLOB ZYL_SAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/*.ZYL)
set(ZYL_SAMPLE_FILES)
foreach(sample IN LISTS ZYL_SAMPLES)
  get_filename_component(name ${sample} NAME)
  list(APPEND ZYL_SAMPLE_FILES "SHELL:--preload-file ${sample}@/samples/${name}")
endforeach()
target_link_options(zyl_page PRIVATE ${ZYL_WEB_LINK_OPTIONS}
  --shell-file ${CMAKE_SOURCE_DIR}/src/platform/web/index.html ${ZYL_SAMPLE_FILES} -sENVIRONMENT=web)
# The page's scripts of its working folder and panel, and its icon, beside it.
configure_file(src/platform/web/folder.js folder.js COPYONLY)
configure_file(src/platform/web/panel.js panel.js COPYONLY)
configure_file(packaging/velmaris.svg favicon.svg COPYONLY)

# Under node there is no window: the module loader finds no module.
add_executable(zyl_node src/main.cpp)
target_link_libraries(zyl_node PRIVATE zyl_shell zyl_backends)
set_target_properties(zyl_node PROPERTIES OUTPUT_NAME zyl-node SUFFIX .js)
target_link_options(zyl_node PRIVATE ${ZYL_WEB_LINK_OPTIONS} -sNODERAWFS=1 -sENVIRONMENT=node
  --js-library ${CMAKE_SOURCE_DIR}/src/platform/web/node_fsync.js)
set_target_properties(zyl_node PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/node_fsync.js)

target_compile_definitions(zyl_page PRIVATE ZYL_VERSION="${PROJECT_VERSION}")
target_compile_definitions(zyl_node PRIVATE ZYL_VERSION="${PROJECT_VERSION}")
