# SPDX-License-Identifier: MIT
# The install-time half of qv_config_avc.pc: the prefix being installed under, normalised (no `..`, no
# doubled or trailing slash), fills in QV_PC_TEMPLATE's @QV_PC_PREFIX@. Under /usr the file goes to the
# architecture's folder (lib/<triplet>/pkgconfig), as Debian's multiarch layout wants for a file that names
# architecture-specific paths; elsewhere to QV_PC_DIR. Expects QV_PC_TEMPLATE, QV_PC_DIR, QV_PC_MULTIARCH.
cmake_path(SET QV_PC_PREFIX NORMALIZE "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/$" "\\1" QV_PC_PREFIX "${QV_PC_PREFIX}")
if(QV_PC_PREFIX STREQUAL "/usr" AND QV_PC_MULTIARCH)
    set(QV_PC_DIR lib/${QV_PC_MULTIARCH}/pkgconfig)
endif()
set(qv_pc_file "$ENV{DESTDIR}${QV_PC_PREFIX}/${QV_PC_DIR}/qv_config_avc.pc")
message(STATUS "Installing: ${qv_pc_file}")
configure_file(${QV_PC_TEMPLATE} ${qv_pc_file} @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${qv_pc_file})
