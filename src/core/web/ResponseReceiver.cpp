/*
 * Receives one response through curl's header and body callbacks and decides whether to keep it.
 * Header lines accumulate per hop. At each blank line an interim hop is dropped, a 3xx with a
 * Location header becomes a redirect, and any other final hop goes to StartBody, which refuses
 * non-2xx statuses and HTML for file downloads and announced lengths outside the limits. Body data
 * then goes either to a page buffer, cut at the markers when the body is uncompressed, or to an
 * AtomicFile while head, tail and required-text state are tracked. Finish applies the last checks
 * and commits the file.
 */
#include "web/ResponseReceiver.h"

#include <limits>

#include "web/BodyMarkers.h"
#include "web/PictureEnd.h"
#include "web/TransferLimits.h"

namespace lumvane {
namespace {

// Cap on the page buffer reserved in advance from Content-Length, so a huge announced length
// cannot force a huge allocation.
constexpr qsizetype kMaxReserve = qsizetype(8) << 20;

int ParseStatus(QByteArrayView statusLine) {
  // "HTTP/1.1 200 OK"
  const qsizetype space = statusLine.indexOf(' ');
  // A line without a space yields status 0, which OnHeaderLine treats like an interim hop.
  if (space < 0) return 0;
  int status = 0;
  for (qsizetype i = space + 1; i < statusLine.size() && statusLine[i] >= '0' && statusLine[i] <= '9'; ++i) {
    status = status * 10 + (statusLine[i] - '0');
    // More than three digits is no status, so 0 is returned. Example: "HTTP/1.1 200 OK" gives 2,
    // 20, 200 and stops at the space.
    if (status > 999) return 0;
  }
  return status;
}

// The decimal number after the first "Content-Length:", or -1 without one.
qint64 AnnouncedLength(const QByteArray& headers) {
  constexpr QByteArrayView kName = "Content-Length:";
  // The search is case-sensitive and runs over all headers, so a lowercase "content-length:" is
  // not found and gives -1.
  qsizetype at = headers.indexOf(kName);
  if (at < 0) return -1;
  at += kName.size();
  while (at < headers.size() && (headers[at] == ' ' || headers[at] == '\t')) ++at;
  qint64 length = 0;
  for (; at < headers.size() && headers[at] >= '0' && headers[at] <= '9'; ++at) {
    const int digit = headers[at] - '0';
    // A value too large for qint64 saturates at its maximum, which OutsideLimits counts as too big
    // whenever a maximum is set.
    if (length > (std::numeric_limits<qint64>::max() - digit) / 10) return std::numeric_limits<qint64>::max();
    length = length * 10 + digit;
  }
  return length;
}

bool HasName(QByteArrayView line, QByteArrayView name) {
  return line.size() >= name.size() && line.first(name.size()).compare(name, Qt::CaseInsensitive) == 0;
}

// The value of the first header line called `name`, or empty.
QByteArray HeaderValue(const QByteArray& headers, QByteArrayView name) {
  for (const QByteArray& line : headers.split('\n')) {
    // The colon must follow the name directly, so "Content-Type :" does not match.
    if (!HasName(line, name) || line.size() <= name.size() || line[name.size()] != ':') continue;
    // trimmed also strips the line's CR LF.
    return line.sliced(name.size() + 1).trimmed();
  }
  return {};
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool OutsideLimits(quint64 size, quint64 minBytes, quint64 maxBytes) {
  // maxBytes 0 means no upper limit, and minBytes 0 means no lower one.
  return size < minBytes || (maxBytes != 0 && size > maxBytes);
}

}  // namespace

ResponseReceiver::ResponseReceiver(const UrlRequest& request, bool checkContent)
    : request_(request),
      checkContent_(checkContent),
      minBytes_(quint64(request.minSizeKB) * 1024),
      maxBytes_(quint64(request.maxSizeKB) * 1024) {}

HeaderEvent ResponseReceiver::OnHeaderLine(QByteArrayView line) {
  if (line.startsWith("HTTP/")) {
    // A status line starts a new hop, and whatever the previous redirect or 1xx hop gathered is
    // dropped.
    hopHeaders_ = line.toByteArray();
    hopStatus_ = ParseStatus(line);
    hopHasLocation_ = false;
    hopDeflate_ = false;
    return HeaderEvent::Line;
  }
  hopHeaders_ += line;
  // Once any hop sets a cookie, redirects included, setCookie stays true.
  if (HasName(line, "Set-Cookie:")) setCookie = true;
  if (HasName(line, "Location:")) hopHasLocation_ = true;
  if (HasName(line, "Content-Encoding:") && line.toByteArray().toLower().contains("deflate")) hopDeflate_ = true;
  // Only the blank line that ends a hop goes past this point.
  if (line != "\r\n" && line != "\n") return HeaderEvent::Line;

  if (hopStatus_ < 200) return HeaderEvent::InterimEnd;
  responseHeaders = hopHeaders_;
  status = hopStatus_;
  gzip = responseHeaders.contains("gzip");
  deflate = hopDeflate_;
  // Every 3xx with a Location is followed; should it not be, the transfer
  // fails anyway.
  if (hopStatus_ < 400 && hopStatus_ >= 300 && hopHasLocation_) return HeaderEvent::RedirectEnd;
  return StartBody() ? HeaderEvent::FinalEnd : HeaderEvent::Fail;
}

bool ResponseReceiver::StartBody() {
  // An error page is no picture, and neither is a page served as one; said
  // so before the size limits, which would only call it too small.
  if (!request_.outFile.isEmpty() && (hopStatus_ < 200 || hopStatus_ >= 300)) {
    failure = TransferFailure::HttpStatus;
    return false;
  }
  // The value is lowercased first, so "Text/HTML; charset=..." is refused too.
  if (!request_.outFile.isEmpty() && HeaderValue(responseHeaders, "Content-Type").toLower().startsWith("text/html")) {
    failure = TransferFailure::NotAPicture;
    return false;
  }
  const qint64 announced = AnnouncedLength(responseHeaders);
  // Only an announced length is checked here; bodies without one are checked as they arrive and
  // again in Finish.
  if (announced >= 0 && OutsideLimits(quint64(announced), minBytes_, maxBytes_)) {
    failure = TransferFailure::SizeLimit;
    return false;
  }
  if (request_.outFile.isEmpty()) {
    // Example: an announced 50 MB reserves only 8 MB, and 0 reserves nothing.
    if (announced > 0) body.reserve(std::min<qint64>(announced, kMaxReserve));
    return true;
  }
  // The file exists only once a final hop has passed, and its presence is what routes body data to
  // TakeFileData.
  file_ = std::make_unique<AtomicFile>(request_.outFile);
  if (file_->Open()) return true;
  failure = FileFailure();
  return false;
}

TransferFailure ResponseReceiver::FileFailure() const {
  return file_->NoSpaceLeft() ? TransferFailure::DiskFull : TransferFailure::NotWritable;
}

BodyEvent ResponseReceiver::Refuse(TransferFailure why) {
  failure = why;
  return BodyEvent::Fail;
}

BodyEvent ResponseReceiver::OnBodyData(QByteArrayView data) {
  receivedLength += data.size();
  if (byteCounter_) *byteCounter_ += data.size();
  return file_ ? TakeFileData(data) : TakePageData(data);
}

BodyEvent ResponseReceiver::TakePageData(QByteArrayView data) {
  const qsizetype known = body.size();
  body.append(data);
  if (!gzip && !deflate) {
    // Compressed bodies are cut once inflated. Only the new bytes and a marker's length before them can hold a new
    // occurrence.
    const bool dropped =
        DropThroughStartMarker(body, request_.startMarker, qMax<qsizetype>(0, known - request_.startMarker.size() + 1));
    // After a start-marker drop the old offsets no longer hold, so the end search starts at 0.
    // Example: 100 known bytes and a 5-byte end marker search from 96, which catches a marker
    // split across chunks.
    const qsizetype endFrom = dropped ? 0 : qMax<qsizetype>(0, known - request_.endMarker.size() + 1);
    if (CutAtEndMarker(body, request_.endMarker, endFrom)) return BodyEvent::Done;
  }
  // The cap applies to the bytes as received, compressed or not; kMaxPageBody applies even when no
  // maximum is set.
  if ((maxBytes_ != 0 && quint64(body.size()) > maxBytes_) || body.size() > kMaxPageBody)
    return Refuse(TransferFailure::SizeLimit);
  return BodyEvent::More;
}

BodyEvent ResponseReceiver::TakeFileData(QByteArrayView data) {
  // Runs first, so not one byte of a page reaches the file.
  if (LooksLikePage(data)) return Refuse(TransferFailure::NotAPicture);
  if (!file_->Write(data)) return Refuse(FileFailure());
  if (fileHead_.size() < kPictureHeadBytes)
    fileHead_.append(data.first(std::min(data.size(), kPictureHeadBytes - fileHead_.size())));
  fileTail_.append(data.last(std::min(data.size(), kPictureTailBytes)));
  // The tail keeps the last kPictureTailBytes bytes overall, even when chunks are smaller than
  // that.
  fileTail_ = fileTail_.right(kPictureTailBytes);
  if (maxBytes_ != 0 && quint64(receivedLength) > maxBytes_) return Refuse(TransferFailure::SizeLimit);
  if (checkContent_) SearchRequiredText(data);
  return BodyEvent::More;
}

// A file body whose first non-blank byte is "<" is markup (an error or
// sign-in page served with a picture's type), never a picture.
bool ResponseReceiver::LooksLikePage(QByteArrayView data) {
  // Only the first non-blank byte of the whole body decides, so an all-blank chunk leaves the
  // decision to the next chunk.
  if (contentStarted_) return false;
  for (char c : data) {
    if (IsBlank(c)) continue;
    contentStarted_ = true;
    return c == '<';
  }
  return false;
}

void ResponseReceiver::SearchRequiredText(QByteArrayView data) {
  const QByteArrayView required = request_.requiredText;
  if (required.isEmpty() || requiredFound_) return;
  // A match split across chunks needs at most size-1 bytes from each side, which requiredTail_
  // keeps. Example: required "abcd", tail "ab" and data "cdxy" give the seam "abcdx".
  const qsizetype keep = required.size() - 1;
  const QByteArray seam = requiredTail_ + data.first(std::min(data.size(), keep));
  requiredFound_ = seam.contains(required) || data.contains(required);
  requiredTail_ += data.last(std::min(data.size(), keep));
  requiredTail_ = requiredTail_.right(keep);
}

bool ResponseReceiver::Finish() {
  if (!file_) {
    // A file request without an open file fails here: StartBody refused it, or Finish already ran.
    // failure keeps its earlier reason.
    if (!request_.outFile.isEmpty()) return false;
    // A page is checked against the limits by its size after any marker cuts.
    if (!OutsideLimits(quint64(body.size()), minBytes_, maxBytes_)) return true;
    failure = TransferFailure::SizeLimit;
    return false;
  }
  bool placed = false;
  if (receivedLength == 0) {
    failure = TransferFailure::NotAPicture;  // an empty answer is no file
  } else if (OutsideLimits(quint64(receivedLength), minBytes_, maxBytes_)) {
    failure = TransferFailure::SizeLimit;
  } else if (!PictureEndsWhole(fileHead_, fileTail_)) {
    failure = TransferFailure::Truncated;
  } else if (checkContent_ && (quint64(receivedLength) <= request_.minBodyLength ||
                               (!request_.requiredText.isEmpty() && !requiredFound_))) {
    // minBodyLength is exclusive: a body of exactly that length fails the check.
    failure = TransferFailure::ContentCheck;
  } else if (!file_->Commit()) {
    failure = FileFailure();
  } else {
    placed = true;
  }
  // The file is released whatever the outcome; Commit is only reached when every check before it
  // passed.
  file_.reset();
  return placed;
}

}  // namespace lumvane
