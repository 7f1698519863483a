# Resources of the Windows program: the icon made from the project's SVG at build time
# (rsvg-convert, icotool), the application manifest and the version block.
enable_language(RC)

function(quillet_windows_program target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/windows_resources)
  set(svg ${PROJECT_SOURCE_DIR}/data/quillet.svg)
  set(QUILLET_ICON ${out}/quillet.ico)
  set(QUILLET_MANIFEST ${PROJECT_SOURCE_DIR}/data/windows/quillet.manifest)
  set(sizes 16 32 48 256)
  set(pngs)
  set(commands)
  foreach(size IN LISTS sizes)
    # The largest size is kept as PNG inside the icon, as Windows reads it.
    if(size EQUAL 256)
      list(APPEND pngs -r)
    endif()
    list(APPEND pngs ${out}/icon${size}.png)
    list(APPEND commands COMMAND rsvg-convert -w ${size} -h ${size} -o ${out}/icon${size}.png
         ${svg})
  endforeach()
  add_custom_command(OUTPUT ${QUILLET_ICON}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out} ${commands}
                     COMMAND icotool -c -o ${QUILLET_ICON} ${pngs}
                     DEPENDS ${svg} VERBATIM)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/quillet.rc.in ${out}/quillet.rc @ONLY)
  set_source_files_properties(${out}/quillet.rc PROPERTIES
                              OBJECT_DEPENDS "${QUILLET_ICON};${QUILLET_MANIFEST}")
  target_sources(${target} PRIVATE ${out}/quillet.rc)
  # A window program: no console of its own (one is attached for the command-line forms).
  target_link_options(${target} PRIVATE -mwindows)
  target_link_libraries(${target} PRIVATE quillet_win32)
endfunction()
