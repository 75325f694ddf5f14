# SPDX-License-Identifier: MIT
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

# The pkg-config file names the prefix it is installed under, as Debian's do, so the paths it gives are
# plain absolute ones. That prefix is known only when installing (`cmake --install --prefix`, CPack), so
# the file is configured here with @QV_PC_PREFIX@ left in place, and again by the install rule.
set(QV_PC_PREFIX @QV_PC_PREFIX@)
list(TRANSFORM CMAKE_DL_LIBS PREPEND -l OUTPUT_VARIABLE qv_pc_loader_libs)
string(JOIN " " QV_PC_LOADER_LIBS ${qv_pc_loader_libs})
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/qv_config_avc.pc.in
               ${PROJECT_BINARY_DIR}/package/qv_config_avc.pc.in @ONLY)
install(CODE "set(QV_PC_TEMPLATE ${PROJECT_BINARY_DIR}/package/qv_config_avc.pc.in)
              set(QV_PC_DIR ${QV_INSTALL_PKGCONFIG_DIR})
              set(QV_PC_MULTIARCH ${CMAKE_LIBRARY_ARCHITECTURE})" COMPONENT development)
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/package/InstallPkgConfig.cmake COMPONENT development)

# The Debian packages, split as Debian splits a library: the runtime (the libraries, avcconfig, the
# translations and documentation) and -dev (headers, CMake and pkg-config packages), which needs the
# runtime of its own version. Their dependencies are read from the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qv-config-avc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(QV_PACKAGE_CONTACT "The qv_config_avc developers <qv-config-avc@example.org>"
    CACHE STRING "The Debian packages' maintainer, as \"Name <address>\"")
set(CPACK_PACKAGE_CONTACT ${QV_PACKAGE_CONTACT})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME qv-config-avc)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME qv-config-avc-dev)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION video)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# The first line is the synopsis; the control file's lines stay within 80 columns.
string(CONCAT CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "configuration module of an AVC/H.264 encoder, and avcconfig\n"
    "qv_config_avc.so reads and writes the encoder's config files and lets users\n"
    "edit its settings in a dialog. This package holds it with its encoder,\n"
    "localization and importer libraries and its translations in\n"
    "/usr/lib/qv_config_avc, and the avcconfig command, which shows, checks,\n"
    "changes and creates config files from the command line.")
string(CONCAT CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "configuration module of an AVC/H.264 encoder - development files\n"
    "The public C headers of the qv_config_avc module and its companion\n"
    "libraries, with the CMake and pkg-config packages that let a host find\n"
    "the installed module.")
set(CPACK_STRIP_FILES ON)

# What Debian wants in each package's documentation folder: the machine-readable copyright file and, the
# package being native, changelog.gz (compressed as dh_compress would: best, and without a time stamp).
# The runtime also carries lintian's overrides.
if(NOT WIN32)
    string(TIMESTAMP QV_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/package/changelog.in ${PROJECT_BINARY_DIR}/package/changelog
                   @ONLY)
    find_program(QV_GZIP gzip REQUIRED)
    execute_process(COMMAND ${QV_GZIP} -9 --no-name --stdout ${PROJECT_BINARY_DIR}/package/changelog
                    OUTPUT_FILE ${PROJECT_BINARY_DIR}/package/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
    foreach(component IN LISTS CPACK_COMPONENTS_ALL)
        string(TOUPPER ${component} upper)
        install(FILES ${PROJECT_SOURCE_DIR}/cmake/package/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
                DESTINATION share/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME} COMPONENT ${component})
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/cmake/package/lintian-overrides DESTINATION share/lintian/overrides
            RENAME ${CPACK_DEBIAN_RUNTIME_PACKAGE_NAME} COMPONENT runtime)
endif()
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
