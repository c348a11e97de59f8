# SPDX-License-Identifier: MIT
# Run by cpack on the staged package tree, after CPACK_STRIP_FILES has
# stripped the symbols: removes the .comment section from every ELF file, as
# Debian's own packages do. It holds only the compilers' version strings,
# which a program never reads.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_RVEST_OBJCOPY}" --remove-section=.comment "${file}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
