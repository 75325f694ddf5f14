/* SPDX-License-Identifier: MIT */
#pragma once
// The interface of the fault-injection library that a test preloads; the test finds it with dlsym, so
// the test also starts (and lists its cases) without it.

#ifdef __cplusplus
extern "C" {
#endif

enum QvFault {
    QV_FAULT_IO_ERROR,      // EIO
    QV_FAULT_NO_SPACE,      // ENOSPC
    QV_FAULT_INTERRUPTED,   // EINTR
    QV_FAULT_SHORT,         // read or write moves only half of what was asked
    QV_FAULT_NOT_SUPPORTED, // EOPNOTSUPP for an unnamed temporary file
    QV_FAULT_NO_LOCKS,      // ENOLCK, as from a file system without locks
};

// Fails the nth call (counted from 1) of the system call named `call` from now on; nth 0 only counts.
typedef void (*QvFaultArmFn)(const char* call, long nth, enum QvFault fault);
// Stops failing and gives the number of calls of the armed name seen since arming.
typedef long (*QvFaultDisarmFn)(void);
// While refuse is non-zero, every unnamed temporary file (O_TMPFILE) is refused with EOPNOTSUPP, as a file
// system without them does; the environment variable QV_FAULT_REFUSE_UNNAMED_FILES=1 sets it at start.
typedef void (*QvFaultRefuseUnnamedFilesFn)(int refuse);

#ifdef __cplusplus
}
#endif
