/* SPDX-License-Identifier: MIT */
// Preloaded into a test, this library fails the Nth call of one system call while it is armed, the way a
// full disk, a failing device, a signal or a network file system would. Disarmed, it only passes calls on.

#define _GNU_SOURCE
#include "FaultShim.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static struct {
    int refuseUnnamed; // every unnamed temporary file refused, as on a file system without them
    int armed;
    const char* call;
    long nth;
    enum QvFault fault;
    long seen;
} state;

// True when this call is the one to fail; counts every call of the armed name.
static int strikes(const char* call) {
    if (!state.armed || strcmp(call, state.call) != 0)
        return 0;
    return ++state.seen == state.nth;
}

static int failure(void) {
    switch (state.fault) {
    case QV_FAULT_NO_SPACE:
        errno = ENOSPC;
        break;
    case QV_FAULT_INTERRUPTED:
        errno = EINTR;
        break;
    case QV_FAULT_NOT_SUPPORTED:
        errno = EOPNOTSUPP;
        break;
    case QV_FAULT_NO_LOCKS:
        errno = ENOLCK;
        break;
    default:
        errno = EIO;
        break;
    }
    return -1;
}

// The next definition of a function of this name, normally the C library's.
static void* nextDefinition(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

#define NEXT(name) ((__typeof__(&name))(__extension__(__typeof__(&name)) nextDefinition(#name)))

__attribute__((visibility("default"))) void qvFaultArm(const char* call, long nth, enum QvFault fault) {
    state.call = call;
    state.nth = nth;
    state.fault = fault;
    state.seen = 0;
    state.armed = 1;
}

__attribute__((visibility("default"))) long qvFaultDisarm(void) {
    state.armed = 0;
    return state.seen;
}

__attribute__((visibility("default"))) void qvFaultRefuseUnnamedFiles(int refuse) {
    state.refuseUnnamed = refuse;
}

// A process that cannot call the functions above (a child of a test, killed at random) is told by its
// environment.
__attribute__((constructor)) static void readEnvironment(void) {
    const char* refuse = getenv("QV_FAULT_REFUSE_UNNAMED_FILES");
    state.refuseUnnamed = refuse && strcmp(refuse, "1") == 0;
}

// Only an unnamed temporary file can be refused as not supported; other opens fail as asked. Both names
// reach the system's openat.
static int openIn(const char* call, int folder, const char* path, int flags, va_list modes) {
    const int unnamed = (flags & __O_TMPFILE) == __O_TMPFILE;
    const mode_t mode = (flags & O_CREAT) || unnamed ? va_arg(modes, mode_t) : 0;
    if (strikes(call) && (state.fault != QV_FAULT_NOT_SUPPORTED || unnamed))
        return failure();
    if (unnamed && state.refuseUnnamed) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return NEXT(openat)(folder, path, flags, mode);
}

__attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
    va_list modes;
    va_start(modes, flags);
    const int result = openIn("open", AT_FDCWD, path, flags, modes);
    va_end(modes);
    return result;
}

__attribute__((visibility("default"))) int openat(int folder, const char* path, int flags, ...) {
    va_list modes;
    va_start(modes, flags);
    const int result = openIn("openat", folder, path, flags, modes);
    va_end(modes);
    return result;
}

// On 64-bit systems the two names are one function.
__attribute__((visibility("default"), alias("open"))) int open64(const char* path, int flags, ...);
__attribute__((visibility("default"), alias("openat"))) int openat64(int folder, const char* path, int flags,
                                                                     ...);

// Short transfers move half of what was asked, at least one byte.
__attribute__((visibility("default"))) ssize_t read(int fd, void* buffer, size_t size) {
    if (strikes("read")) {
        if (state.fault != QV_FAULT_SHORT)
            return failure();
        size = size > 1 ? size / 2 : size;
    }
    return NEXT(read)(fd, buffer, size);
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void* buffer, size_t size) {
    if (strikes("write")) {
        if (state.fault != QV_FAULT_SHORT)
            return failure();
        size = size > 1 ? size / 2 : size;
    }
    return NEXT(write)(fd, buffer, size);
}

#define FAILING(result, name, parameters, arguments)                                                         \
    __attribute__((visibility("default"))) result name parameters {                                          \
        if (strikes(#name))                                                                                  \
            return failure();                                                                                \
        return NEXT(name) arguments;                                                                         \
    }

// The system releases the descriptor even when close reports a failure.
__attribute__((visibility("default"))) int close(int fd) {
    const int result = NEXT(close)(fd);
    return strikes("close") ? failure() : result;
}

FAILING(int, fsync, (int fd), (fd))
FAILING(int, renameat, (int fromFolder, const char* from, int toFolder, const char* to),
        (fromFolder, from, toFolder, to))
FAILING(int, linkat, (int fromFolder, const char* from, int toFolder, const char* to, int flags),
        (fromFolder, from, toFolder, to, flags))
FAILING(int, unlinkat, (int folder, const char* path, int flags), (folder, path, flags))
FAILING(int, fstat, (int fd, struct stat* info), (fd, info))
FAILING(int, fstatat, (int folder, const char* path, struct stat* info, int flags),
        (folder, path, info, flags))
FAILING(int, fchmod, (int fd, mode_t mode), (fd, mode))
FAILING(int, fchown, (int fd, uid_t owner, gid_t group), (fd, owner, group))
FAILING(ssize_t, readlinkat, (int folder, const char* path, char* buffer, size_t size),
        (folder, path, buffer, size))
FAILING(ssize_t, pread, (int fd, void* buffer, size_t size, off_t offset), (fd, buffer, size, offset))
FAILING(ssize_t, pwrite, (int fd, const void* buffer, size_t size, off_t offset), (fd, buffer, size, offset))

// Every command's argument is passed on as the word it was given in.
__attribute__((visibility("default"))) int fcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (strikes("fcntl"))
        return failure();
    return NEXT(fcntl)(fd, command, argument);
}
