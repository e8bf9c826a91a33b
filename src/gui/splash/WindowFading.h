#pragma once
// Whether windows can fade in and out: their opacity shows only where the
// platform composites windows.

namespace lumvane {

bool WindowsCanFade();

}  // namespace lumvane
