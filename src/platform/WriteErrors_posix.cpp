/*
 * Treats ENOSPC, EDQUOT and EFBIG as no-room errors.
 */
#include "platform/WriteErrors.h"

#include <cerrno>

namespace lumvane {

bool IsNoRoomError(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

}  // namespace lumvane
