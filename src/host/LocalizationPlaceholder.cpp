#include "host/Localization.h"

namespace qv::host {

// English only until the translations arrive.
void setupLocalization(QCoreApplication&) {}

void releaseLocalization() {}

} // namespace qv::host
