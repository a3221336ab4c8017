# Lays out the Debian package's staged files as Debian expects. CPack runs this script
# (CPACK_PRE_BUILD_SCRIPTS) after installing into its staging folder, before packing.
#  - A package in the games section keeps its programs in /usr/games (Debian Policy 11.11). The
#    launcher looks for share/tarnveil-launcher beside the folder it runs from (links resolved),
#    so /usr/games serves as well as /usr/bin. A link in /usr/bin keeps the command on the search
#    path of users and scripts whose PATH leaves /usr/games out (root's, a container's).
#  - Every package carries its copyright file and its Debian changelog in /usr/share/doc/<package>.
#  - What lintian is told to overlook, each with its reason, is in lintian-overrides.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(debian "${CPACK_TARNVEIL_DEBIAN_DIR}")
set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
set(overrides "${usr}/share/lintian/overrides")
set(folder_permissions
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(file_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(MAKE_DIRECTORY "${usr}/games" "${doc}" "${overrides}")
file(CHMOD "${usr}/games" "${usr}/share/doc" "${doc}" "${usr}/share/lintian" "${overrides}"
     PERMISSIONS ${folder_permissions})

file(GLOB programs RELATIVE "${usr}/bin" "${usr}/bin/*")
foreach(program IN LISTS programs)
    file(RENAME "${usr}/bin/${program}" "${usr}/games/${program}")
    file(CREATE_LINK "../games/${program}" "${usr}/bin/${program}" SYMBOLIC)
endforeach()

file(COPY_FILE "${debian}/copyright" "${doc}/copyright")
file(COPY_FILE "${debian}/lintian-overrides" "${overrides}/${CPACK_PACKAGE_NAME}")
# Without a name or a time stamp in its header, the same changelog packs to the same bytes.
execute_process(COMMAND gzip -9nc "${debian}/changelog"
                OUTPUT_FILE "${doc}/changelog.Debian.gz" COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${doc}/copyright" "${overrides}/${CPACK_PACKAGE_NAME}" "${doc}/changelog.Debian.gz"
     PERMISSIONS ${file_permissions})
