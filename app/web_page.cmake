# The page's program: the live window's code with a loop the browser drives (web_main.cpp).
# Linked to plinkerton.js and plinkerton.wasm; scripts/web.sh lays out the page around them.
add_executable(plinkerton web_main.cpp live_app.cpp sdl_platform.cpp window_icon.cpp)
target_link_libraries(plinkerton PRIVATE plink_app)
target_include_directories(plinkerton PRIVATE ${SDL2_MIXER_INCLUDE_DIRS})
set_target_properties(plinkerton PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLINK_RUNTIME_DIR})
target_link_options(plinkerton PRIVATE
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=64MB"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','callMain']"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s ENVIRONMENT=web"
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web_pre.js")
set_property(TARGET plinkerton APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web_pre.js)
