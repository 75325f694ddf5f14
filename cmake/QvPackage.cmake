# What an installation holds beside the shared libraries (which qv_add_shared_library installs): the public
# headers, the host program, the documentation, the CMake and pkg-config packages for hosts, and the
# Debian package made from all of it.
include(CMakePackageConfigHelpers)

set(QV_INSTALL_INCLUDE_DIR include)
set(QV_INSTALL_PACKAGE_DIR lib/cmake/QvConfigAvc)
set(QV_INSTALL_PKGCONFIG_DIR lib/pkgconfig)
set(QV_INSTALL_DOC_DIR share/doc/qv-config-avc)
set(QV_MODULE_FILE qv_config_avc${CMAKE_SHARED_LIBRARY_SUFFIX})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/qv_config_avc DESTINATION ${QV_INSTALL_INCLUDE_DIR}
        COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${QV_INSTALL_DOC_DIR} COMPONENT runtime)

# The headers' interface target, as hosts see it.
install(TARGETS qv_public_headers EXPORT QvConfigAvcTargets COMPONENT development)
install(EXPORT QvConfigAvcTargets NAMESPACE QvConfigAvc:: DESTINATION ${QV_INSTALL_PACKAGE_DIR}
        COMPONENT development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/package/QvConfigAvcConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/package/QvConfigAvcConfig.cmake
                              INSTALL_DESTINATION ${QV_INSTALL_PACKAGE_DIR}
                              PATH_VARS QV_INSTALL_INCLUDE_DIR QV_INSTALL_MODULE_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/QvConfigAvcConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/QvConfigAvcConfig.cmake
              ${PROJECT_BINARY_DIR}/package/QvConfigAvcConfigVersion.cmake
        DESTINATION ${QV_INSTALL_PACKAGE_DIR} COMPONENT development)

# The pkg-config file finds the prefix from its own place, so the installation can move.
file(RELATIVE_PATH QV_PC_PREFIX_FROM_PC_DIR /prefix/${QV_INSTALL_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" QV_PC_PREFIX_FROM_PC_DIR ${QV_PC_PREFIX_FROM_PC_DIR})
list(TRANSFORM CMAKE_DL_LIBS PREPEND -l OUTPUT_VARIABLE qv_pc_loader_libs)
string(JOIN " " QV_PC_LOADER_LIBS ${qv_pc_loader_libs})
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/qv_config_avc.pc.in ${PROJECT_BINARY_DIR}/package/qv_config_avc.pc
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/qv_config_avc.pc DESTINATION ${QV_INSTALL_PKGCONFIG_DIR}
        COMPONENT development)

# The Debian package: everything above under /usr, its dependencies read from the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qv-config-avc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration module of the AVC/H.264 encoder, its companion libraries and avcconfig")
# One text (separate strings would make a list, whose separators the control file would show).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "qv_config_avc.so reads and writes the encoder's config files and lets users edit its settings in a\n"
    "dialog. The package holds it with its encoder, localization and importer libraries and translations\n"
    "in /usr/lib/qv_config_avc, the avcconfig command, and the headers and CMake and pkg-config packages\n"
    "for hosts.")
set(QV_PACKAGE_CONTACT "qv_config_avc maintainers" CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT ${QV_PACKAGE_CONTACT})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
