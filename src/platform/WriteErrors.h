#pragma once
// What a failed file write says about the room left for files.

namespace lumvane {

// True when `error` (the C library's error number of a failed write) means
// there is no room for the file: the disk is full, a quota or a file-size
// limit is reached. Any further file of the same size would fail alike.
bool IsNoRoomError(int error);

}  // namespace lumvane
