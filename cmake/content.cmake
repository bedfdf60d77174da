# The programs find their content beside them: "assets" as written, and "rendered" for what the build makes of it.
function(link_into_build folder name)
  file(RELATIVE_PATH way ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/${folder})
  file(CREATE_LINK ${way} ${PROJECT_BINARY_DIR}/${name} SYMBOLIC)
endfunction()
link_into_build(assets assets)
link_into_build(tests/fixtures fixtures)

file(GLOB sound_sources CONFIGURE_DEPENDS assets/sound/*.abc assets/sound/*.sox)
foreach(source ${sound_sources})
  cmake_path(GET source STEM name)
  set(sound ${PROJECT_BINARY_DIR}/rendered/sound/${name}.ogg)
  add_custom_command(OUTPUT ${sound}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/render-sound ${source} ${sound}
    DEPENDS ${source} scripts/render-sound
    COMMENT "Rendering ${name}")
  list(APPEND sounds ${sound})
endforeach()
add_custom_target(kobalune_content ALL DEPENDS ${sounds})

install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATADIR}/kobalune PATTERN sound EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/rendered DESTINATION ${CMAKE_INSTALL_DATADIR}/kobalune)
