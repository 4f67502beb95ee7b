# Run by CPack on its staging tree before a Debian package is made from it:
# Debian wants manual pages and the changelog gzipped and a copyright file in
# the package's doc directory, none of which `cmake --install` should install.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
find_program(gzip_program gzip REQUIRED)

# -n leaves the name and time out of the header, so the package is reproducible.
function(gzip_in_place file)
  execute_process(COMMAND "${gzip_program}" -9n -f "${file}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${file} failed: ${result}")
  endif()
endfunction()

file(GLOB manual_pages "${root}/share/man/man*/*")
foreach(page IN LISTS manual_pages)
  if(NOT page MATCHES "\\.gz$")
    gzip_in_place("${page}")
  endif()
endforeach()

set(doc_dir "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc_dir}")
file(COPY_FILE "${CPACK_GLOSSATOR_DEBIAN_DIR}/copyright" "${doc_dir}/copyright")
# CPack fills CPACK_DEBIAN_PACKAGE_MAINTAINER from the contact only after this script.
set(maintainer "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
if(NOT maintainer)
  set(maintainer "${CPACK_PACKAGE_CONTACT}")
endif()
# SOURCE_DATE_EPOCH, when set, fixes the date for a reproducible build.
string(TIMESTAMP package_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file("${CPACK_GLOSSATOR_DEBIAN_DIR}/changelog.in" "${doc_dir}/changelog" @ONLY)
gzip_in_place("${doc_dir}/changelog")

# The archive keeps the staging tree's modes, which follow the umask of whoever
# built it; Debian wants 0755 for directories and programs, 0644 for the rest.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}" OR entry MATCHES "/bin/[^/]+$")
    file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()
