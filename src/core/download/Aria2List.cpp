#include "download/Aria2List.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "download/DownloadBatch.h"
#include "download/PictureNaming.h"
#include "web/UserAgent.h"
#include "web/WebAddress.h"

namespace lumvane {
namespace {

// A line break or TAB in a value would start an option or an address of
// its own in the list.
bool HoldsLineBreakOrTab(QStringView text) {
  return text.contains(u'\n') || text.contains(u'\r') || text.contains(u'\t');
}

// The address as it goes out on the wire, with anything that could break
// the list's lines percent-encoded; empty when it is no web address.
QByteArray ListedAddress(const QString& address) {
  const QByteArray encoded = EncodedHttpUrl(address);
  QByteArray listed;
  for (const char c : encoded) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F)
      listed += '%' + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
    else
      listed += c;
  }
  return listed;
}

QString WithoutControls(QString text) {
  text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
  return text;
}

// The header lines of a batch entry, one per non-empty line.
QStringList HeaderLines(const QString& headers) {
  QStringList lines;
  for (const QString& line : headers.split(u'\n')) {
    if (QString clean = WithoutControls(line); !clean.isEmpty()) lines.append(clean);
  }
  return lines;
}

}  // namespace

std::optional<QByteArray> Aria2ListText(const DownloadBatch& batch, const CookieLookup& cookieFor) {
  QByteArray text;
  for (int i = 0; i < batch.Count(); ++i) {
    if (batch.IsPresent(i)) continue;
    const QString& entry = batch.Urls()[i];
    const qsizetype split = entry.indexOf(QStringLiteral("\r\n"));
    const QString address = split < 0 ? entry : entry.left(split);
    const QByteArray first = ListedAddress(address);
    if (first.isEmpty()) continue;
    const QByteArray fallBack = split < 0 ? QByteArray() : ListedAddress(entry.mid(split + 2));

    const QFileInfo file(PicturePath(batch.folder, batch.Names()[i]));
    const QString dir = QDir::cleanPath(file.absolutePath());
    if (HoldsLineBreakOrTab(dir) || HoldsLineBreakOrTab(file.fileName())) return std::nullopt;

    text += first;
    if (!fallBack.isEmpty()) text += '\t' + fallBack;
    text += "\n  dir=" + dir.toUtf8() + "\n  out=" + file.fileName().toUtf8() + '\n';
    for (const QString& line : HeaderLines(batch.Headers().value(i))) text += "  header=" + line.toUtf8() + '\n';
    const QString cookie = WithoutControls(cookieFor ? cookieFor(address) : QString());
    if (!cookie.isEmpty()) text += "  header=Cookie: " + cookie.toUtf8() + '\n';
    text += QByteArray("  header=User-Agent: ") + kUserAgent + '\n';
  }
  return text;
}

bool WriteAria2List(const DownloadBatch& batch, const QString& path, const CookieLookup& cookieFor) {
  const std::optional<QByteArray> text = Aria2ListText(batch, cookieFor);
  if (!text) return false;
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(*text) == text->size() && file.commit();
}

}  // namespace lumvane
