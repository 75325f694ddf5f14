#include "host/ShowDialog.h"

namespace qv::host {

// A build without the toolkit has no dialog to show.
int32_t showDialog(AVCEncoderSettings*, uint32_t, void*) {
    return QV_AVC_DLG_NOT_STARTED;
}

} // namespace qv::host
