# SPDX-License-Identifier: MIT
# Debian's hardening flags as dpkg-buildflags gives them with every feature on (fortified functions, the
# stack protector, read-only relocations bound at load time), so the binaries the tests run are the ones
# the Debian package ships. The build type keeps its own optimisation and debug options, so those and the
# path mapping (which would hide the sources from a debugger) are left out; the sanitizer and fuzz builds
# and the Windows build keep their own flags.
find_program(QV_DPKG_BUILDFLAGS dpkg-buildflags)
if(QV_DPKG_BUILDFLAGS AND NOT WIN32 AND NOT QV_SANITIZE AND NOT QV_BUILD_FUZZ)
    set(qv_hardening_default ON)
else()
    set(qv_hardening_default OFF)
endif()
option(QV_HARDENING "Build with Debian's hardening flags (from dpkg-buildflags)" ${qv_hardening_default})

function(qv_debian_build_flags variable output)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${QV_DPKG_BUILDFLAGS} --get ${variable}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g.*|O.*|f(file|debug|macro)-prefix-map=.*)$")
    set(${output} ${flags} PARENT_SCOPE)
endfunction()

if(QV_HARDENING)
    if(NOT QV_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "QV_HARDENING needs dpkg-buildflags (from dpkg-dev)")
    endif()
    qv_debian_build_flags(CPPFLAGS qv_cppflags)
    qv_debian_build_flags(CFLAGS qv_cflags)
    qv_debian_build_flags(CXXFLAGS qv_cxxflags)
    qv_debian_build_flags(LDFLAGS qv_ldflags)
    # Fortification needs the optimiser; without it the C library warns on every file.
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${qv_cppflags}>" "$<$<COMPILE_LANGUAGE:C>:${qv_cflags}>"
                        "$<$<COMPILE_LANGUAGE:CXX>:${qv_cxxflags}>")
    add_link_options(${qv_ldflags})
endif()
