# Read by cpack as it makes the .deb. The libraries that the programs are linked with, by the packages that
# hold them, less those that CMakeLists.txt asks for at the version of Qt they were built with: dpkg-shlibdeps
# would name those a second time, with a bound of its own.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
# dpkg-shlibdeps works in a source package's folder, and wants its control file there.
set(work ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps)
file(MAKE_DIRECTORY ${work}/debian)
file(TOUCH ${work}/debian/control)
list(TRANSFORM CPACK_SETTEE_PINNED PREPEND -x OUTPUT_VARIABLE excluded)
execute_process(COMMAND dpkg-shlibdeps -O ${excluded} ${CPACK_SETTEE_PROGRAMS} WORKING_DIRECTORY ${work}
    OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed)
    message(FATAL_ERROR "dpkg-shlibdeps: ${errors}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${found}")
