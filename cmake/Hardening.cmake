# SPDX-License-Identifier: MIT
# The hardening Debian builds its packages with: position-independent
# programs, checked string and memory functions, a stack protector, and the
# relocations resolved at start and then made read-only.
#
# Only the Release configuration, the one `make package` ships, gets the
# compile and link flags; the sanitizer and fuzz builds (RelWithDebInfo) keep
# their own instrumentation alone. Position independence is the toolchain's
# default on Debian anyway and costs the other builds nothing.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(rvest_release $<CONFIG:Release>)
# A distributor's own _FORTIFY_SOURCE level in CMAKE_CXX_FLAGS wins; else the
# level is set here, undefined first so that a compiler that predefines
# another level does not warn of the redefinition.
if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}" MATCHES "_FORTIFY_SOURCE")
  add_compile_options($<${rvest_release}:-U_FORTIFY_SOURCE> $<${rvest_release}:-D_FORTIFY_SOURCE=2>)
endif()
add_compile_options($<${rvest_release}:-fstack-protector-strong>)
add_link_options($<${rvest_release}:LINKER:-z,relro,-z,now>)
