# The page's program: the live window's code with a loop the browser drives (web_main.cpp).
# Linked to plinkerton.js and plinkerton.wasm; scripts/web.sh lays out the page around them.
add_executable(plinkerton web_main.cpp web_save.cpp ${PLINK_LIVE_SOURCES})
target_link_libraries(plinkerton PRIVATE plink_app)
target_include_directories(plinkerton PRIVATE ${SDL2_MIXER_INCLUDE_DIRS})
set_target_properties(plinkerton PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLINK_RUNTIME_DIR})
target_link_options(plinkerton PRIVATE
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=64MB"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','callMain','ccall','UTF8ToString']"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s ENVIRONMENT=web"
  # SDL's audio for the browser calls these from its JavaScript (a file: CMake and make
  # would each take the names' dollar signs for their own).
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web_js_functions.json"
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web_pre.js"
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web_save.js")
set_property(TARGET plinkerton APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web_pre.js
                                                            ${CMAKE_CURRENT_SOURCE_DIR}/web_save.js)
# EM_ASM's JavaScript names its arguments $0, $1...
set_source_files_properties(web_main.cpp web_save.cpp PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)
