# SPDX-License-Identifier: MIT
# The browser edition in the native build. Where Debian's emscripten is
# installed, the page is built by a build of its own (emcmake, in web/ of
# the build folder) as part of the whole build; it is installed into
# share/rvest and tested in Chromium (tests/web). `make web` builds the
# same page alone, in build-web/.
#
# RVEST_WEB_SEITE: the page's path once it is built, else empty, with the
# reason in RVEST_WEB_GRUND.
option(RVEST_BUILD_WEB "Build the browser edition where emscripten is installed" ON)
set(RVEST_WEB_SEITE "")
set(RVEST_WEB_GRUND "")
if(NOT RVEST_BUILD_WEB)
  set(RVEST_WEB_GRUND "RVEST_BUILD_WEB is OFF")
  return()
endif()
# A cross build's rvest-cli runs elsewhere; the browser test compares with it.
if(CMAKE_CROSSCOMPILING)
  set(RVEST_WEB_GRUND "a cross build")
  return()
endif()
find_program(RVEST_EMCMAKE emcmake)
find_program(RVEST_EMXX em++)
if(NOT RVEST_EMCMAKE OR NOT RVEST_EMXX)
  set(RVEST_WEB_GRUND "emscripten is not installed (scripts/install-deps installs it)")
  message(STATUS "Browser edition: ${RVEST_WEB_GRUND}")
  return()
endif()

# The page's build starts its compiler as the native build does (ccache,
# where CMAKE_CXX_COMPILER_LAUNCHER names it). Not on its own: a fresh
# machine's empty cache costs the page's build more than it saves.
set(rvest_web_starter ${CMAKE_CXX_COMPILER_LAUNCHER})

include(ExternalProject)
set(RVEST_WEB_SEITE ${PROJECT_BINARY_DIR}/web/rvest.html)
ExternalProject_Add(rvest_web
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${PROJECT_BINARY_DIR}/web
  CONFIGURE_COMMAND ${RVEST_EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=${rvest_web_starter}
  # The default build command: under make it is $(MAKE), which shares the
  # jobs of the build that starts it (a job count of its own made make warn
  # and reset them).
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${RVEST_WEB_SEITE}
  EXCLUDE_FROM_ALL OFF)
message(STATUS "Browser edition: ${RVEST_WEB_SEITE}")
