#pragma once
// The folder of the file this code was loaded from: the module itself, or the program it is linked into.

#include <QString>

namespace qv::host {

// Empty when the system cannot tell.
QString moduleFolder();

} // namespace qv::host
