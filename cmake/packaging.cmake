# What is installed beside the program (manual page, bash completion, copyright and changelog;
# for the windows also the desktop entry, icons and software-centre entry) and the Debian
# packages made of it with `cpack -G DEB` (scripts/package.sh): `quillet`, the program with the
# terminal and replay, which needs no window toolkit, and `quillet-gtk`, the windows' module
# with what a desktop shows of it. Dependencies of each come from its binaries.
include(GNUInstallDirs)

# The builder is the maintainer of a package built here, as Debian's tools take it: DEBFULLNAME
# and DEBEMAIL, else the identity of git, else the account on this machine.
function(quillet_default_maintainer out)
  set(name "$ENV{DEBFULLNAME}")
  set(mail "$ENV{DEBEMAIL}")
  find_package(Git QUIET)
  foreach(field IN ITEMS name mail)
    if("${${field}}" STREQUAL "" AND GIT_FOUND)
      set(key user.name)
      if(field STREQUAL "mail")
        set(key user.email)
      endif()
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} config ${key}
                      OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endforeach()
  if(mail STREQUAL "")
    cmake_host_system_information(RESULT host QUERY FQDN)
    set(mail "$ENV{USER}@${host}")
  endif()
  if(name STREQUAL "")
    set(name "$ENV{USER}")
  endif()
  set(${out} "${name} <${mail}>" PARENT_SCOPE)
endfunction()

set(QUILLET_MAINTAINER "" CACHE STRING
    "The Debian packages' maintainer, as name <address> (empty: the builder)")
set(maintainer "${QUILLET_MAINTAINER}")
if(maintainer STREQUAL "")
  quillet_default_maintainer(maintainer)
endif()
set(QUILLET_HOMEPAGE "" CACHE STRING
    "Where Quillet is published (https://...), if anywhere: the packages' home page; the \
software-centre screenshot lies below it")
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
    install(FILES ${png} COMPONENT gtk
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(WARNING "rsvg-convert (librsvg2-bin) not found: only the SVG icon is installed")
endif()

# The manual page and the changelog carry the version and maintainer (the page also the
# module directory, its hyphens as the page writes them); both are installed
# compressed, as Debian wants them (gzip -9n: no name or time stamp inside).
set(QUILLET_VERSION ${PROJECT_VERSION})
set(QUILLET_PACKAGE_MAINTAINER "${maintainer}")
string(REPLACE "-" "\\-" QUILLET_MODULE_PAGE_DIR "${QUILLET_MODULE_DIR}")
foreach(page IN ITEMS quillet.1 changelog)
  configure_file(${data}/${page} ${made}/${page} @ONLY)
  add_custom_command(OUTPUT ${made}/${page}.gz
                     COMMAND gzip -9nf -k ${made}/${page}
                     DEPENDS ${made}/${page} VERBATIM)
  list(APPEND made_files ${made}/${page}.gz)
endforeach()
# The software-centre entry links the home page and the screenshot below it, where there is one.
set(QUILLET_METAINFO_LINKS "")
if(QUILLET_HOMEPAGE)
  string(CONCAT QUILLET_METAINFO_LINKS
         "  <url type=\"homepage\">${QUILLET_HOMEPAGE}</url>\n"
         "  <screenshots>\n"
         "    <screenshot type=\"default\">\n"
         "      <caption>The start page: a new library or application</caption>\n"
         "      <image type=\"source\" width=\"550\" height=\"369\">"
         "${QUILLET_HOMEPAGE}/screenshots/start-page.png</image>\n"
         "    </screenshot>\n"
         "  </screenshots>\n")
endif()
configure_file(${data}/quillet.metainfo.xml.in ${made}/${QUILLET_APPSTREAM_ID}.metainfo.xml @ONLY)
add_custom_target(quillet_data ALL DEPENDS ${made_files})

install(FILES ${made}/quillet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT quillet)
install(FILES ${data}/quillet.bash-completion COMPONENT quillet
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quillet)
# The windows' package starts the program by a name of its own, quillet-gtk (a link to quillet),
# with a manual page of that name; so its desktop entry runs a command of the package.
file(CREATE_LINK quillet ${made}/quillet-gtk SYMBOLIC)
file(CREATE_LINK quillet.1.gz ${made}/quillet-gtk.1.gz SYMBOLIC)
install(FILES ${made}/quillet-gtk DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT gtk)
install(FILES ${made}/quillet-gtk.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT gtk)
install(FILES ${data}/quillet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT gtk)
install(FILES ${data}/quillet.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT gtk)
install(FILES ${made}/${QUILLET_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT gtk)
# Each package has its copyright (the licence, LICENSE's text) and changelog.
install(FILES ${data}/copyright ${made}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillet COMPONENT quillet)
install(FILES ${data}/copyright ${made}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillet-gtk COMPONENT gtk)

# A stripped install keeps no compiler notes in the binaries either (.comment, .note), as
# Debian's packages do not.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(binary IN ITEMS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quillet\"
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUILLET_MODULE_DIR}/quillet-wx.so\")
      if(EXISTS \"\${binary}\")
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                --remove-section=.note \"\${binary}\" COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()" ALL_COMPONENTS)

# The Debian packages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "The Quillet developers")
set(CPACK_PACKAGE_CONTACT ${maintainer})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL quillet)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${maintainer})
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(QUILLET_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLET_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# The long descriptions, in lines short enough for an 80-column terminal.
set(about
    "Quillet asks in a chain of pages for the kind of project, the target
system, the C tool chain, the GUI library, the compiler switches and the
object directory, walks the project's directory tree, lets the user pick
the sources and resource scripts, and writes one make file in the Borland
make dialect. Sessions can be recorded and replayed without any window.")
set(CPACK_DEBIAN_QUILLET_PACKAGE_NAME quillet)
set(CPACK_DEBIAN_QUILLET_DESCRIPTION
    "wizard that writes make files for Velmor xBase projects
${about}

This package runs the wizard in the terminal and replays sessions; the
windows are in quillet-gtk.")
if(TARGET quillet_wx_module)
  list(APPEND CPACK_COMPONENTS_ALL gtk)
  set(CPACK_DEBIAN_QUILLET_PACKAGE_SUGGESTS quillet-gtk)
  set(CPACK_DEBIAN_GTK_PACKAGE_NAME quillet-gtk)
  set(CPACK_COMPONENT_GTK_DEPENDS quillet)
  set(CPACK_DEBIAN_GTK_DESCRIPTION
      "make-file wizard for Velmor xBase projects, in windows (GTK)
${about}

This package shows the wizard in windows on the desktop, with its desktop
entry and icons.")
  # The pages' texts fit their boxes in a narrow sans; without one they fall back to a wider face.
  set(CPACK_DEBIAN_GTK_PACKAGE_RECOMMENDS "fonts-liberation2 | fonts-croscore")
endif()
include(CPack)
