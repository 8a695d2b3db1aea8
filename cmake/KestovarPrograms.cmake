# The programs a user runs: built together into bin/ of the build folder, so that kestovar-convert
# finds kestovar-map beside it there as it does where they are installed. On Windows each carries
# the application's icon, its manifest and its version (packaging/windows/).
include(GNUInstallDirs)
if(WIN32)
  enable_language(RC)
endif()

# Who makes Kestovar, as the programs' version resources and the installer name it.
set(KESTOVAR_PUBLISHER "Kestovar developers")
set(KESTOVAR_COPYRIGHT "Copyright (C) 2026 Kestovar developers")

# On Windows, the resources of target: the icon, the manifest and the version resource, which
# names the program and says what it is (description). Elsewhere nothing. The test programs that
# make windows take them too, so that they run as the programs do (themed, aware of the display's
# scaling).
function(kestovar_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(KESTOVAR_PROGRAM ${target})
  set(KESTOVAR_DESCRIPTION "${description}")
  set(KESTOVAR_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  set(KESTOVAR_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/Kestovar.ico)
  set(folder ${PROJECT_BINARY_DIR}/resources)
  set(KESTOVAR_MANIFEST ${folder}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Program.manifest.in ${KESTOVAR_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Program.rc.in ${folder}/${target}.rc @ONLY)
  set_source_files_properties(${folder}/${target}.rc PROPERTIES OBJECT_DEPENDS "${KESTOVAR_MANIFEST};${KESTOVAR_ICON}")
  target_sources(${target} PRIVATE ${folder}/${target}.rc)
  set_property(TARGET ${target} PROPERTY KESTOVAR_DESCRIPTION "${description}")
endfunction()

function(kestovar_program name description)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  kestovar_windows_resources(${name} "${description}")
endfunction()
