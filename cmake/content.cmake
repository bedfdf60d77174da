# The programs find their content beside them: "assets" as written, and "rendered" for what the build makes of it.
function(link_into_build folder name)
  file(RELATIVE_PATH way ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/${folder})
  file(CREATE_LINK ${way} ${PROJECT_BINARY_DIR}/${name} SYMBOLIC)
endfunction()
link_into_build(assets assets)
link_into_build(tests/fixtures fixtures)

add_custom_target(kobalune_content ALL)

install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATADIR}/kobalune PATTERN sound EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/rendered DESTINATION ${CMAKE_INSTALL_DATADIR}/kobalune OPTIONAL)
