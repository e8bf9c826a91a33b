#include "splash/WindowFading.h"

namespace lumvane {

// Windows and macOS desktops composite.
bool WindowsCanFade() { return true; }

}  // namespace lumvane
