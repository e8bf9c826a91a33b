#pragma once
// The three commands of lumvane-cli. Each returns the exit status.

#include "cli/CliOptions.h"

namespace lumvane {

class CliInterruption;

int RunList(const CliOptions& options, CliInterruption& interruption);
int RunDownload(const CliOptions& options, CliInterruption& interruption);
int RunDemo(const CliOptions& options, CliInterruption& interruption);

}  // namespace lumvane
