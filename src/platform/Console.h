#pragma once
// What the command line needs to know about its console.

namespace lumvane {

// True when standard error is a terminal (progress may then be redrawn in
// place), false when it goes to a file or a pipe.
bool StandardErrorIsTerminal();

}  // namespace lumvane
