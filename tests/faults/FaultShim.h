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
};

// Fails the nth call (counted from 1) of the system call named `call` from now on; nth 0 only counts.
typedef void (*QvFaultArmFn)(const char* call, long nth, enum QvFault fault);
// Stops failing and gives the number of calls of the armed name seen since arming.
typedef long (*QvFaultDisarmFn)(void);

#ifdef __cplusplus
}
#endif
