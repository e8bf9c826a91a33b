// A response as the transfer hands it over (header lines, then the body in
// pieces of any size), taken in for a page or for a picture file, and then
// turned into text as the readers get it: inflated, cut at the markers and
// decoded by the headers' character set.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzInput.h"
#include "text/HtmlText.h"
#include "web/AtomicFile.h"
#include "web/BodyCharset.h"
#include "web/BodyMarkers.h"
#include "web/Inflate.h"
#include "web/ResponseReceiver.h"

namespace lumvane {
namespace {

// A 1 MiB cap passed to every inflation here; the checks confirm the output never grows past it.
constexpr qsizetype kInflateLimit = qsizetype(1) << 20;

// Function-local statics create the folder once, on first use, and share it across runs.
const QString& SaveFolder() {
  static QTemporaryDir folder;
  static const QString path = folder.path() + u'/';
  return path;
}

// What GetText does with a page body.
void TakeAsText(const ResponseReceiver& receiver, const UrlRequest& request, unsigned mode) {
  // An uncompressed body skips the markers and goes straight to character-set decoding.
  QByteArray bytes = receiver.body;
  if (receiver.gzip || receiver.deflate) {
    QByteArray inflated;
    // A body that fails to inflate yields no text, so the run stops here.
    if (!DecodeCompressedBody(receiver.body, receiver.deflate, inflated, kInflateLimit)) return;
    FuzzCheck(inflated.size() <= kInflateLimit, "inflation keeps to its limit");
    // Without TEXT_INFLATE the compressed bytes are kept, yet they are still cut at the markers.
    if (mode & TEXT_INFLATE) bytes = inflated;
    DropThroughStartMarker(bytes, request.startMarker);
    CutAtEndMarker(bytes, request.endMarker);
  }
  QString text = DecodeBodyCharset(std::move(bytes), receiver.responseHeaders, mode);
  DecodeEntities(text);
}

}  // namespace
}  // namespace lumvane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumvane;
  FuzzInput input(data, size);
  const quint8 choice = input.Byte();
  // Bits 0-1 give minSizeKB (0-3), bits 2-4 maxSizeKB (0-7), bits 5-7 minBodyLength (0-7).
  const quint8 limits = input.Byte();
  const bool toFile = choice & 1;
  UrlRequest request(QStringLiteral("http://www.renren.com/"), {}, 20000);
  if (toFile) request.outFile = SaveFolder() + QStringLiteral("picture.jpg");
  request.minSizeKB = limits & 3;
  request.maxSizeKB = limits >> 2 & 7;
  request.minBodyLength = limits >> 5;
  request.startMarker = input.Piece();
  request.endMarker = input.Piece();
  request.requiredText = input.Piece();
  const QByteArray headers = input.Piece();

  {
    ResponseReceiver receiver(request, choice & 2);
    bool bodyStarted = false;
    bool refused = false;
    // split drops the newline, so each line gets it back; feeding stops at a refusal or at the end
    // of the final header block.
    for (const QByteArray& line : headers.split('\n')) {
      const HeaderEvent event = receiver.OnHeaderLine(QByteArray(line + '\n'));
      refused = event == HeaderEvent::Fail;
      bodyStarted = event == HeaderEvent::FinalEnd;
      if (refused || bodyStarted) break;
    }
    // When the header lines never ended, a blank line closes them so the body can still be fed.
    if (!refused && !bodyStarted) bodyStarted = receiver.OnHeaderLine("\r\n") == HeaderEvent::FinalEnd;
    bool good = bodyStarted;
    // Every remaining piece is one body chunk of whatever size the input gives; Fail or Done stops
    // feeding.
    while (good && !input.AtEnd()) {
      const BodyEvent event = receiver.OnBodyData(input.Piece());
      good = event != BodyEvent::Fail;
      if (event == BodyEvent::Done) break;
    }
    // Finish is called only when headers and body all went through.
    const bool placed = good && receiver.Finish();
    FuzzCheck(!placed || !toFile || QFile(request.outFile).size() == receiver.receivedLength,
              "a placed file holds every byte received");
    // The bits above bit 1 of choice become the text mode.
    if (!toFile && placed) TakeAsText(receiver, request, choice >> 2);
  }
  // After a file run, no temporary file may remain whether placing succeeded or not; the picture
  // is removed so the next run starts without it.
  if (toFile) {
    const QStringList left = QDir(SaveFolder()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : left) FuzzCheck(!IsTemporaryFileName(name), "no temporary file stays behind");
    QFile::remove(request.outFile);
  }

  QByteArray out;
  // The raw input itself also goes through InflateStream, with bit 2 of choice as its flag.
  InflateStream(QByteArrayView(data, qsizetype(size)), out, choice & 4, kInflateLimit);
  FuzzCheck(out.size() <= kInflateLimit, "inflation keeps to its limit");
  return 0;
}
