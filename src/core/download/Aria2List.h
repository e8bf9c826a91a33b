#pragma once
// The input list for aria2c that an album may get beside its pictures or its
// ".lst" list: every picture with the folder and name Lumvane gives it and
// the headers Lumvane sends, so that aria2c saves the same files.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace lumvane {

class DownloadBatch;

inline constexpr char16_t kAria2ListExtension[] = u".aria2.txt";

// The Cookie header value for a picture address; empty for none.
using CookieLookup = std::function<QString(const QString& address)>;

// UTF-8 without a byte-order mark. Per picture the address (a TAB and the
// fall-back address when there is one), then indented "dir=" (the absolute
// folder), "out=" (the file name), a "header=" line per header line of the
// batch, "header=Cookie: …" when the jar has cookies for the address, and
// "header=User-Agent: …". Pictures already complete on disk and addresses
// that are no http or https address are left out. Nothing when a folder or
// name could not stand on one line of the list.
std::optional<QByteArray> Aria2ListText(const DownloadBatch& batch, const CookieLookup& cookieFor);

// Writes the list to `path` in one step; false when nothing was written.
bool WriteAria2List(const DownloadBatch& batch, const QString& path, const CookieLookup& cookieFor);

}  // namespace lumvane
