# The Windows release, made by `cpack` in the build directory (scripts/build-windows.sh):
#   quillet-VERSION-win64.exe  a 64-bit installer (NSIS): the program, a Start-menu entry, an
#                              uninstaller, the licence (shown before the install) and the README
#   quillet-VERSION-win64.zip  the same files to unpack anywhere
# Both hold the program, the README for users (not this repository's), the licence and the
# example project.
configure_file(${PROJECT_SOURCE_DIR}/data/windows/README.txt.in ${PROJECT_BINARY_DIR}/README.txt
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt COPYONLY)
install(TARGETS quillet RUNTIME DESTINATION .)
install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
install(DIRECTORY examples/ DESTINATION examples)

set(CPACK_GENERATOR "NSIS64;ZIP")
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "The Quillet developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Writes make files for Velmor xBase projects")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME quillet-${PROJECT_VERSION}-win64)
# The zip unpacks into a folder of its own; the installer puts the files straight into the
# folder chosen (per generator, in cpack_options.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/windows_cpack_options.cmake)

# The installer: 64-bit and Unicode (NSIS's amd64-unicode stubs), into Program Files\Quillet.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quillet)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quillet)
set(CPACK_NSIS_PACKAGE_NAME Quillet)
set(CPACK_NSIS_DISPLAY_NAME "Quillet ${PROJECT_VERSION}")
set(CPACK_NSIS_DEFINES "  Target amd64-unicode")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/src/windows_resources/quillet.ico)
set(CPACK_NSIS_MUI_UNIICON "${CPACK_NSIS_MUI_ICON}")
set(CPACK_NSIS_INSTALLED_ICON_NAME quillet.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(QUILLET_HOMEPAGE "" CACHE STRING "Where Quillet is published (https://...), if anywhere")
if(QUILLET_HOMEPAGE)
  set(CPACK_NSIS_URL_INFO_ABOUT ${QUILLET_HOMEPAGE})
endif()
# The Start-menu entry starts the wizard in the user's Documents folder, since it works in the
# directory it starts in and the program's own folder is no project.
set(CPACK_NSIS_CREATE_ICONS_EXTRA "
  SetOutPath '$DOCUMENTS'
  CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Quillet.lnk' '$INSTDIR\\\\quillet.exe'
  CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\README.lnk' '$INSTDIR\\\\README.txt'
  SetOutPath '$INSTDIR'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "
  Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Quillet.lnk'
  Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\README.lnk'")
include(CPack)
