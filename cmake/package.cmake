# Read by cpack as it starts on a package. The Debian package depends on the packages of the libraries that the
# program links, which dpkg-shlibdeps finds. cpack could run it too, but first asks `file` about each of the thousand
# files of the content, for longer than all the rest of the packing takes.

if(CPACK_GENERATOR STREQUAL "DEB")
  message(STATUS "Finding the packages of the libraries that the program links")
  find_program(SHLIBDEPS dpkg-shlibdeps)
  if(NOT SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps is missing (./test installs it)")
  endif()
  # It works only inside a source package, and the program's path there does not matter.
  set(folder ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps)
  file(WRITE ${folder}/debian/control "")
  execute_process(COMMAND ${SHLIBDEPS} -O ${CPACK_LINKED_PROGRAM} WORKING_DIRECTORY ${folder}
                  OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE failed)
  if(failed OR NOT found MATCHES "^shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${errors}")
  endif()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
endif()
