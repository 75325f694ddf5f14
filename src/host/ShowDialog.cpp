#include "host/ShowDialog.h"

namespace qv::host {

// The dialog is not built yet: every call reports that it could not be started.
int32_t showDialog(AVCEncoderSettings*, uint32_t, void*) {
    return QV_AVC_DLG_NOT_STARTED;
}

} // namespace qv::host
