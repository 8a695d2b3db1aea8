# The programs a user runs: built together into bin/ of the build folder, so that kestovar-convert
# finds kestovar-map beside it there as it does where they are installed.
include(GNUInstallDirs)

function(kestovar_program name)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
