# SPDX-License-Identifier: MIT
# Installation and the Debian package.
#
# `cmake --install` puts the two programs in bin, their manual pages in
# man1 (the window's also in German, in de/man1), the bash completion of
# rvest-cli and, with the window, the launcher, the icon and the AppStream
# metadata where desktops look for them. `cpack` (make package) turns the same
# tree, under /usr, into rvest_<version>_<arch>.deb.
include(GNUInstallDirs)

# The application id (RVEST_APP_ID) is set in the top-level CMakeLists.txt:
# the window names itself by it too.
# The release date of PROJECT_VERSION, for the metadata, the manual pages and
# the package's changelog.
set(RVEST_RELEASE_DATE 2026-01-01)
set(RVEST_HOMEPAGE https://${RVEST_HERSTELLER_WEBSEITE}/)
set(RVEST_MAINTAINER "RV ESt developers <rvest@rvest.example>")
execute_process(COMMAND date --utc --rfc-email --date=${RVEST_RELEASE_DATE}
  OUTPUT_VARIABLE RVEST_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)

# The licence, as SPDX names it for the metadata and the copyright file, and
# its holder come from LICENSE alone (cmake/Hersteller.cmake reads it): the
# copyright file carries the text after the "Copyright (c)" line, indented by
# one blank with " ." for the blank lines, as the machine-readable copyright
# format wants it.
string(REPLACE "\n\n" "\n.\n" RVEST_LICENSE_TEXT "${RVEST_LICENSE_BODY}")
string(REPLACE "\n" "\n " RVEST_LICENSE_TEXT " ${RVEST_LICENSE_TEXT}")

set(rvest_packaging_src ${PROJECT_SOURCE_DIR}/packaging)
set(rvest_packaging_bin ${PROJECT_BINARY_DIR}/packaging)

# rvest_install_configured(TEMPLATE DESTINATION [NAME name] [GZIP])
# Fills the @VARIABLES@ of packaging/TEMPLATE and installs the result as
# NAME (default: TEMPLATE's name without .in). GZIP compresses it as Debian
# wants manual pages and changelogs; -n keeps name and time stamp out, so that
# two builds give the same bytes.
find_program(RVEST_GZIP gzip REQUIRED)
add_custom_target(rvest_packaging_files ALL)
function(rvest_install_configured template destination)
  cmake_parse_arguments(ARG "GZIP" "NAME" "" ${ARGN})
  if(NOT ARG_NAME)
    get_filename_component(ARG_NAME ${template} NAME_WLE)
  endif()
  set(file ${rvest_packaging_bin}/${ARG_NAME})
  configure_file(${rvest_packaging_src}/${template} ${file} @ONLY)
  if(ARG_GZIP)
    add_custom_command(OUTPUT ${file}.gz
      COMMAND ${RVEST_GZIP} -9 -n -k -f ${file}
      DEPENDS ${file})
    target_sources(rvest_packaging_files PRIVATE ${file}.gz)
    set(file ${file}.gz)
  endif()
  install(FILES ${file} DESTINATION ${destination})
endfunction()

foreach(program rvest rvest-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    rvest_install_configured(${program}.1.in ${CMAKE_INSTALL_MANDIR}/man1 GZIP)
  endif()
endforeach()
# The window's page in German too, where `man -L de rvest` (or a German
# locale) looks for it.
if(TARGET rvest)
  rvest_install_configured(de/rvest.1.in ${CMAKE_INSTALL_MANDIR}/de/man1 NAME de/rvest.1 GZIP)
endif()

# The bash completion of rvest-cli, where bash-completion loads it when the
# command is first completed.
install(FILES ${rvest_packaging_src}/rvest-cli.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME rvest-cli)

# The launcher, the metadata and the icon belong to the window, and so does
# the module it writes SVG files with, in a folder of its own where the
# program looks for it (src/app/svgmodul.h).
if(TARGET rvest)
  install(TARGETS rvest_svg LIBRARY DESTINATION ${RVEST_SVG_MODULE_DIR})
  rvest_install_configured(rvest.desktop.in ${CMAKE_INSTALL_DATADIR}/applications
    NAME ${RVEST_APP_ID}.desktop)
  rvest_install_configured(rvest.metainfo.xml.in ${CMAKE_INSTALL_DATADIR}/metainfo
    NAME ${RVEST_APP_ID}.metainfo.xml)
  # icons/rvest-32.png is rendered from the drawing by icons/render-png.
  install(FILES ${rvest_packaging_src}/icons/rvest.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${RVEST_APP_ID}.svg)
  install(FILES ${rvest_packaging_src}/icons/rvest-32.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
    RENAME ${RVEST_APP_ID}.png)
endif()

# The browser edition: one page that opens from disk.
if(RVEST_WEB_SEITE)
  install(FILES ${RVEST_WEB_SEITE} DESTINATION ${CMAKE_INSTALL_DATADIR}/rvest)
endif()

# The changelog and the copyright notice that Debian asks of every package.
rvest_install_configured(debian/changelog.in ${CMAKE_INSTALL_DOCDIR} GZIP)
rvest_install_configured(debian/copyright.in ${CMAKE_INSTALL_DOCDIR})

# The Debian package. Its dependencies come from dpkg-shlibdeps (dpkg-dev),
# which reads the libraries the installed programs link (Qt's SVG library
# among them, libqt6svg6); the architecture is the build machine's, as dpkg
# reports it. Qt's German translations are files the window loads, not a
# library it links, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rvest)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RVEST_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/StripComment.cmake)
set(CPACK_PACKAGE_CONTACT ${RVEST_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German personal income tax calculator")
set(CPACK_PACKAGE_DESCRIPTION
  "RV ESt computes the German income tax of a taxable income by the basic
table and by the splitting table, with the average rates and the marginal
rates, for the tax years from 1995 on. The window shows the results as the
income is typed; the command rvest-cli gives them as text, CSV or JSON.
Where it was built with its browser edition, the package also holds the
same calculator as one web page, /usr/share/rvest/rvest.html, which opens
in a browser from disk and works offline.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${RVEST_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET rvest)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
endif()
# The window's fonts are Arial; Liberation Sans has the same metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
include(CPack)
