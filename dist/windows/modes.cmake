# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) in the folder it is about to zip: every folder and file
# gets the mode it should have whatever the umask of the build was, folders and programs 0755,
# everything else 0644, so that the zip is the same from every build.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
                COMMAND_ERROR_IS_FATAL ANY)
