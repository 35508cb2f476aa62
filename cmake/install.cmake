# Installs the three libraries, their C headers and the package `treasury`, whose targets are
# treasury::treasury, treasury::runtime and treasury::suite; and, for a C++ host, the record
# layouts and the typed adapters of `platform/` over them, as treasury::adapters.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(header_folder ${CMAKE_INSTALL_INCLUDEDIR}/treasury)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/treasury)

# Built with its installed search path, so that it holds no path of the build machine.
set_target_properties(treasury runtime suite PROPERTIES INSTALL_RPATH $ORIGIN
  BUILD_WITH_INSTALL_RPATH ON)
set_target_properties(adapters PROPERTIES OUTPUT_NAME treasury_adapters)
install(TARGETS treasury runtime suite adapters EXPORT treasury
  INCLUDES DESTINATION ${header_folder})
install(FILES include/treasury.h platform/runtime.h standin/suite/suite.h
  DESTINATION ${header_folder})
install(DIRECTORY records platform DESTINATION ${header_folder} FILES_MATCHING PATTERN "*.h")

install(EXPORT treasury NAMESPACE treasury:: FILE treasury-config.cmake
  DESTINATION ${package_folder})
write_basic_package_version_file(treasury-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/treasury-config-version.cmake DESTINATION ${package_folder})
