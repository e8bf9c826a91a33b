/*
 * Reports through isatty whether standard error is a terminal.
 */
#include "platform/Console.h"

#include <unistd.h>

namespace lumvane {

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace lumvane
