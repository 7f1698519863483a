# What is installed beside the program (desktop entry, icons, manual page, software-centre entry,
# bash completion, copyright and changelog) and the Debian package made of it with
# `cpack -G DEB` in the build directory. Dependencies of the package come from its binaries.
include(GNUInstallDirs)

set(QUILLET_HOMEPAGE "https://quillet.example.org" CACHE STRING
    "Where Quillet is published: the package's home page; the software-centre screenshot lies below it")
set(QUILLET_MAINTAINER "Quillet developers <quillet@example.org>" CACHE STRING
    "The Debian package's maintainer, as name <address>")
set(QUILLET_APPSTREAM_ID org.quillet.quillet)

set(data ${PROJECT_SOURCE_DIR}/data)
set(made ${PROJECT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${made})
set(made_files)

# The icon as PNG in every size a desktop asks for, rendered from the SVG at build time.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  foreach(size IN ITEMS 16 24 32 48 64 128 256)
    set(png ${made}/icons/${size}/quillet.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${made}/icons/${size}
                       COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${data}/quillet.svg
                       DEPENDS ${data}/quillet.svg VERBATIM)
    list(APPEND made_files ${png})
    install(FILES ${png}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(WARNING "rsvg-convert (librsvg2-bin) not found: only the SVG icon is installed")
endif()

# The manual page and the changelog carry the version and maintainer (the page also the
# module directory, its hyphens as the page writes them); both are installed
# compressed, as Debian wants them (gzip -9n: no name or time stamp inside).
set(QUILLET_VERSION ${PROJECT_VERSION})
string(REPLACE "-" "\\-" QUILLET_MODULE_PAGE_DIR "${QUILLET_MODULE_DIR}")
foreach(page IN ITEMS quillet.1 changelog)
  configure_file(${data}/${page} ${made}/${page} @ONLY)
  add_custom_command(OUTPUT ${made}/${page}.gz
                     COMMAND gzip -9nf -k ${made}/${page}
                     DEPENDS ${made}/${page} VERBATIM)
  list(APPEND made_files ${made}/${page}.gz)
endforeach()
configure_file(${data}/quillet.metainfo.xml.in ${made}/${QUILLET_APPSTREAM_ID}.metainfo.xml @ONLY)
add_custom_target(quillet_data ALL DEPENDS ${made_files})

install(FILES ${data}/quillet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data}/quillet.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${made}/quillet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${made}/${QUILLET_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data}/quillet.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quillet)
install(FILES ${data}/copyright ${made}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "The Quillet developers")
set(CPACK_PACKAGE_CONTACT ${QUILLET_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wizard that writes make files for Velmor xBase projects")
# The long description, in lines short enough for an 80-column terminal.
set(CPACK_PACKAGE_DESCRIPTION
    "Quillet asks in a chain of pages for the kind of project, the target
system, the C tool chain, the GUI library, the compiler switches and the
object directory, walks the project's directory tree, lets the user pick
the sources and resource scripts, and writes one make file in the Borland
make dialect. Sessions can be recorded and replayed without windows.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILLET_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLET_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pages' texts fit their boxes in a narrow sans; without one they fall back to a wider face.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2 | fonts-croscore")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
