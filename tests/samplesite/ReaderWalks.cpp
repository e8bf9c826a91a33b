/*
 * Mirrors the program's readers on the sample site's pages. Each walker asks for pages through the
 * client, cuts them into pieces at a literal marker and takes fields out with Between, reading a
 * piece's fields in a fixed order through one shared position. The three list walkers share one
 * stopping rule through AddNew: a page that yields no picture, or only addresses already seen,
 * ends the walk, and kPageLimit caps the page count in any case. Unslash and DecodeUEscapes turn
 * escaped text into plain addresses and titles, while WalkZhanPost reads a single post page
 * instead of a list.
 */
#include "ReaderWalks.h"

#include <QSet>

namespace lumvane {

using namespace Qt::StringLiterals;

namespace {

// Caps every list walk so that a site that keeps answering with new pictures still ends: the v7
// walk asks for pages 1 to 200, the other two for pages 0 to 200.
constexpr int kPageLimit = 200;
// Each picture record starts with this key, so splitting at it gives one piece per picture.
const QString kPosition = QStringLiteral("\"position\":");

// False when a page brings nothing new: the readers stop there too.
bool AddNew(std::vector<WalkedPicture>& all, QSet<QString>& seen, const std::vector<WalkedPicture>& page) {
  // A page counts as new when at least one of its addresses is unseen; the whole page is then
  // appended, repeats included, so the result keeps each page's order and length.
  bool fresh = false;
  for (const WalkedPicture& picture : page) {
    if (seen.contains(picture.url)) continue;
    seen.insert(picture.url);
    fresh = true;
  }
  if (fresh) all.insert(all.end(), page.begin(), page.end());
  return fresh;
}

// Gives the text up to the first marker, or all of it when the marker is absent; for example,
// "a/album-1?x" with "?" gives "a/album-1".
QString Before(const QString& text, const QString& marker) {
  const qsizetype at = text.indexOf(marker);
  return at < 0 ? text : text.left(at);
}

}  // namespace

// The two empty results leave the caller in different states: with no start, *from is left alone,
// but with a start and no end, *from has already moved past start. Example: text x="ab" with start
// x=" and end " gives ab and sets *from to 3.
QString Between(const QString& text, const QString& start, const QString& end, qsizetype* from) {
  const qsizetype begin = text.indexOf(start, from ? *from : 0);
  if (begin < 0) return QString();
  const qsizetype valueAt = begin + start.size();
  if (from) *from = valueAt;
  const qsizetype stop = text.indexOf(end, valueAt);
  return stop < 0 ? QString() : text.mid(valueAt, stop - valueAt);
}

// split always yields at least one element, even for empty text, so dropping the first is always
// possible; text without the separator gives an empty list.
QStringList PiecesAfter(const QString& text, const QString& separator) {
  QStringList pieces = text.split(separator);
  pieces.removeFirst();
  return pieces;
}

QString DecodeUEscapes(const QString& text) {
  QStringList pieces = text.split(QStringLiteral("\\u"));
  QString out = pieces.takeFirst();
  for (const QString& piece : pieces) {
    out += QChar(piece.left(4).toUShort(nullptr, 16));
    out += piece.mid(4);
  }
  return out;
}

QString Unslash(QString text) { return text.replace(QStringLiteral("\\/"), QStringLiteral("/")); }

// Pages are asked 40 pictures at a time from page 1; each piece gives its url value with escaped
// slashes undone and an empty title.
std::vector<WalkedPicture> WalkV7Pages(const SiteClient& client, const QString& albumUrl) {
  std::vector<WalkedPicture> all;
  QSet<QString> seen;
  for (int page = 1; page <= kPageLimit; ++page) {
    const QStringList pieces = PiecesAfter(
        client.Page(albumUrl + u"bypage/ajax/v7?page=" + QString::number(page) + u"&pageSize=40"), kPosition);
    std::vector<WalkedPicture> found;
    for (const QString& piece : pieces)
      found.push_back({Unslash(Between(piece, QStringLiteral("url\":\""), u"\""_s)), {}});
    if (found.empty() || !AddNew(all, seen, found)) break;
  }
  return all;
}

std::vector<WalkedPicture> WalkAjaxPages(const SiteClient& client, const QString& albumUrl) {
  // Here base drops any query, and photoBase also drops the album part:
  // .../photo/240000001/album-1100000101?x gives .../photo/240000001/album-1100000101 and
  // .../photo/240000001.
  const QString base = Before(albumUrl, u"?"_s);
  const QString photoBase = Before(base, u"/album-"_s);
  const QString largeMarker = QStringLiteral("class=\"photoes-box\">");
  std::vector<WalkedPicture> all;
  QSet<QString> seen;
  for (int page = 0; page <= kPageLimit; ++page) {
    const QStringList pieces = PiecesAfter(
        client.Page(base + u"/bypage/ajax?curPage=" + QString::number(page) + u"&pagenum=65535"), kPosition);
    std::vector<WalkedPicture> found;
    for (const QString& piece : pieces) {
      // The shared position means largeUrl, title and photoId are found only in that order within
      // a piece; each search starts after the last key found.
      qsizetype at = 0;
      WalkedPicture picture{Unslash(Between(piece, QStringLiteral("\"largeUrl\":\""), u"\""_s, &at)),
                            DecodeUEscapes(Between(piece, QStringLiteral("\"title\":\""), u"\""_s, &at))};
      const QString photoId = Between(piece, QStringLiteral("\"photoId\":\""), u"\""_s, &at);
      // A large address with neither original_ nor xlarge_ is replaced by the src found after the
      // last photo box on that picture's own large page; when the large page lacks the marker, the
      // listed address stays.
      if (!picture.url.contains(u"original_"_s) && !picture.url.contains(u"xlarge_"_s)) {
        const QString large = client.Page(photoBase + u"/photo-" + photoId + u"/large?xtype=album");
        if (large.indexOf(largeMarker) > 0) {
          picture.url = Between(large.mid(large.lastIndexOf(largeMarker)), u"src=\""_s, u"\""_s);
        }
      }
      found.push_back(picture);
    }
    if (found.empty() || !AddNew(all, seen, found)) break;
  }
  return all;
}

std::vector<WalkedPicture> WalkPhotoPages(const SiteClient& client, const QString& albumUrl) {
  QString albumPage = client.Page(albumUrl);
  // The first photo page is the first href after the album info block, taken from its data-info
  // part when present; an empty href means no page is walked at all.
  albumPage = albumPage.mid(albumPage.indexOf(u"class=\"ablum-infor\">"_s));
  const qsizetype info = albumPage.indexOf(u"data-info=\"{album:'"_s);
  QString next = Between(info < 0 ? albumPage : albumPage.mid(info), u"href=\""_s, u"\""_s);
  std::vector<WalkedPicture> all;
  QSet<QString> seen;
  // Every piece read overwrites next with its link, so each round asks for the link of the last
  // piece read on the page before.
  for (int page = 0; page <= kPageLimit && !next.isEmpty(); ++page) {
    const QString text = client.Page(next);
    const qsizetype list = text.indexOf(u"\"list\":"_s);
    if (list < 0) break;
    std::vector<WalkedPicture> found;
    bool last = false;
    for (const QString& piece : PiecesAfter(text.mid(list), kPosition)) {
      // The position is the number before the first comma. Text that is not a number gives 0,
      // which then counts as the last picture.
      const uint position = Before(piece, u","_s).toUInt();
      if (position >= 6553500) continue;
      qsizetype at = 0;
      WalkedPicture picture;
      picture.title = DecodeUEscapes(Between(piece, QStringLiteral("\"originTitle\":\""), u"\""_s, &at));
      const QString large = Unslash(Between(piece, QStringLiteral("\"largeurl\":\""), u"\""_s, &at));
      next = Unslash(Between(piece, QStringLiteral("\"link\":\""), u"\""_s, &at));
      picture.url = Unslash(Between(piece, QStringLiteral("\"xLargeUrl\":\""), u"\""_s, &at));
      // xLargeUrl is preferred, and largeurl stands in only when it is empty.
      if (picture.url.isEmpty()) picture.url = large;
      found.push_back(picture);
      // A position of 1 or below marks the last picture: the rest of the page is dropped, and the
      // walk stops after this page.
      if (position <= 1) {
        last = true;
        break;
      }
    }
    if (found.empty() || !AddNew(all, seen, found) || last) break;
  }
  return all;
}

// Only the text after the last main-wrap id and before the agreement block counts. It is split at
// the photo block when one exists, else at <img, and in the first piece data-src wins over src.
QString WalkZhanPost(const SiteClient& client, const QString& postUrl) {
  QString text = client.Page(postUrl);
  const QString start = QStringLiteral("id=\"main-wrap\"");
  text = text.mid(text.lastIndexOf(start) + start.size());
  text = Before(text, u"class=\"ccagreement\">"_s);
  const QString photoBlock = QStringLiteral("class=\"photo\">");
  const QStringList pieces = PiecesAfter(text, text.contains(photoBlock) ? photoBlock : u"<img"_s);
  if (pieces.isEmpty()) return QString();
  const QString address = Between(pieces.first(), u"data-src=\""_s, u"\""_s);
  return address.isEmpty() ? Between(pieces.first(), u"src=\""_s, u"\""_s) : address;
}

}  // namespace lumvane
