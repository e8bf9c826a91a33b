// The fault matrix, page rows: servers that misbehave on album-list pages
// (`lumvane-cli list`) and on an album's picture-list pages (`download`),
// run through the shared driver (FaultRig).

#include <zlib.h>
#include <QTest>
#include <atomic>
#include <memory>

#include "FaultRig.h"
#include "samplesite/Gzip.h"
#include "support/FixturePlay.h"

namespace lumvane {
namespace {

// Shared expected message for every album-list row below, kept in one place so all those rows
// check the same text.
constexpr char kNothingFound[] = "错误原因";

// Answers requests of `kind` (after the first `skip`) with `make` applied
// to the page the site would send.
FaultSite::Hook OnPages(FaultRig& rig, RequestKind kind, int skip,
                        std::function<FixtureScript(const QByteArray&)> make) {
  // The counter lives behind a shared_ptr so every copy of the returned hook counts the same
  // requests, and each call makes a new one, so every row starts from zero.
  auto seen = std::make_shared<std::atomic<int>>(0);
  // The rig is captured by reference, so the hook must not be used after the rig is gone.
  return [&rig, kind, skip, seen, make](HttpRequest& request, HttpResponder& responder) {
    // Only requests of `kind` reach fetch_add, thanks to the short-circuit, and fetch_add returns
    // the count before this one: with skip 1 the first matching request sees 0 and passes to the
    // normal site, while the second and later get the fault.
    if (KindOf(request) != kind || seen->fetch_add(1) < skip) return false;
    // The fault is built from the real page the site would send, so only the delivery is broken;
    // the Content-Type is prepended so it comes ahead of any header `make` set, such as the gzip
    // encoding from Gzipped.
    FixtureScript script = make(rig.PageText(request));
    script.headers.prepend({"Content-Type", "text/html; charset=utf-8"});
    PlayFixtureScript(script, responder, [] {});
    return true;
  };
}

// The whole page is compressed first and `damage` then edits the compressed bytes, so the header
// still says gzip while the stream itself is broken.
FixtureScript Gzipped(const QByteArray& page, const std::function<void(QByteArray&)>& damage) {
  FixtureScript script;
  script.headers = {{"Content-Encoding", "gzip"}};
  script.body = GzipCompress(page);
  damage(script.body);
  return script;
}

// Keeps the first half of the compressed stream, e.g. 1000 bytes become 500, so the deflate data
// and the gzip trailer stop part way.
void Truncate(QByteArray& body) { body.truncate(body.size() / 2); }
void Garble(QByteArray& body) {
  // Flips bits in every seventh byte of the middle third only, so the gzip header at the start is
  // left as it was; for a 900-byte body it touches 300, 307 and so on up to 594, 43 bytes in all.
  for (qsizetype i = body.size() / 3; i < body.size() * 2 / 3; i += 7) body[i] = char(body[i] ^ 0x5A);
}

// 256 MiB of zeros in about 256 KiB of gzip.
QByteArray GzipBomb() {
  // A windowBits of 31 is 15 plus 16, which makes zlib write a gzip wrapper rather than a zlib
  // one, and 9 is the largest memLevel.
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
  // One MiB of zeros, fed 256 times, gives the 256 MiB.
  const QByteArray zeros(1 << 20, '\0');
  QByteArray out;
  char buffer[1 << 16];
  for (int i = 0; i < 256; ++i) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
    stream.avail_in = uInt(zeros.size());
    // Only the last feed asks for Z_FINISH, so the stream is closed and gets its trailer exactly
    // once.
    const int flush = i == 255 ? Z_FINISH : Z_NO_FLUSH;
    // A buffer filled to the brim means deflate may have more to write, so the loop drains until
    // some space is left over.
    do {
      stream.next_out = reinterpret_cast<Bytef*>(buffer);
      stream.avail_out = sizeof buffer;
      deflate(&stream, flush);
      // Appends only the bytes deflate wrote this round: 64 KiB minus what is still free.
      out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return out;
}

// A v7 picture-list page of 40 pictures never seen before, whatever page
// was asked for.
QByteArray EndlessPage() {
  // Static, so the count runs across every call in the process, and each answer carries a new page
  // number whatever page the request named.
  static std::atomic<int> served{0};
  const int page = served.fetch_add(1);
  QByteArray text = "{\"list\":[";
  for (int i = 0; i < 40; ++i) {
    // Each URL joins the call number and the index, e.g. the third call at index 5 gives
    // .../endless/2-5.jpg; the slashes are escaped as JSON allows.
    text += "{\"position\":" + QByteArray::number(i + 1) + ",\"url\":\"http:\\/\\/fmn.rrimg.com\\/endless\\/" +
            QByteArray::number(page) + "-" + QByteArray::number(i) + ".jpg\"},";
  }
  return text + "]}";
}

// Built once on first use and kept, so faults_data and faults index the same vector, and the order
// of the rows fixes each row's number.
const std::vector<FaultRow>& Rows() {
  static const std::vector<FaultRow> rows = {
      {.name = "list page: accepts and never answers",
       .arrange = [](FaultRig& rig) { rig.site.Fail(RequestKind::AlbumList, FixtureScript::Silent(), 1); },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: trickles below the minimal rate",
       .arrange =
           [](FaultRig& rig) {
             // Skip 1 lets the first album-list page through; later ones are sent 16 bytes a
             // second, so a 4 KiB page would take 256 seconds.
             rig.site.SetHook(OnPages(rig, RequestKind::AlbumList, 1, [](const QByteArray& page) {
               FixtureScript script;
               script.body = page;
               script.chunkSize = 16;
               script.chunkPauseMs = 1000;
               return script;
             }));
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: resets mid-body",
       .arrange =
           [](FaultRig& rig) {
             // The connection ends after half the body, with cutWithReset set rather than an
             // orderly close.
             rig.site.SetHook(OnPages(rig, RequestKind::AlbumList, 1, [](const QByteArray& page) {
               FixtureScript script;
               script.body = page;
               script.cutAfter = page.size() / 2;
               script.cutWithReset = true;
               return script;
             }));
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: closes mid-body without a length",
       .arrange =
           [](FaultRig& rig) {
             // With no announced length, only the close can mark the end of the body, and the
             // close comes half way through.
             rig.site.SetHook(OnPages(rig, RequestKind::AlbumList, 1, [](const QByteArray& page) {
               FixtureScript script;
               script.body = page;
               script.cutAfter = page.size() / 2;
               script.announcedLength = FixtureScript::kNoLength;
               return script;
             }));
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: truncated gzip",
       .arrange =
           [](FaultRig& rig) {
             // The first album-list page is served plainly; later ones arrive as gzip with half
             // the compressed bytes.
             rig.site.SetHook(OnPages(rig, RequestKind::AlbumList, 1,
                                      [](const QByteArray& page) { return Gzipped(page, Truncate); }));
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: corrupt gzip",
       .arrange =
           [](FaultRig& rig) {
             // As above, but the compressed bytes are garbled in place rather than cut short.
             rig.site.SetHook(
                 OnPages(rig, RequestKind::AlbumList, 1, [](const QByteArray& page) { return Gzipped(page, Garble); }));
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: announces more than it sends",
       .arrange =
           [](FaultRig& rig) {
             // The header claims 100 bytes more than the page has, and the connection ends once
             // the whole page is sent, so the body falls short of the length.
             rig.site.SetHook(OnPages(rig, RequestKind::AlbumList, 1, [](const QByteArray& page) {
               FixtureScript script;
               script.body = page;
               script.announcedLength = page.size() + 100;
               script.cutAfter = page.size();
               return script;
             }));
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: announces less than it sends",
       .arrange =
           [](FaultRig& rig) {
             // Half the length is announced while the whole page is sent, e.g. 1000 announced for
             // a 2000-byte page.
             rig.site.SetHook(OnPages(rig, RequestKind::AlbumList, 1, [](const QByteArray& page) {
               FixtureScript script;
               script.body = page;
               script.announcedLength = page.size() / 2;
               script.cutAfter = page.size();
               return script;
             }));
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: redirects to itself",
       .arrange =
           [](FaultRig& rig) {
             // The counter sits in the lambda's own capture, so this row counts on its own; the
             // first album-list request again reaches the site.
             rig.site.SetHook(
                 [seen = std::make_shared<std::atomic<int>>(0)](HttpRequest& request, HttpResponder& responder) {
                   if (KindOf(request) != RequestKind::AlbumList || seen->fetch_add(1) < 1) return false;
                   // The Location is the request's own target, so following the redirect only asks
                   // for the same URL again.
                   responder.Send(302, {{"Location", request.target}}, QByteArray());
                   return true;
                 });
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: 404",
       .arrange =
           [](FaultRig& rig) {
             rig.site.Fail(RequestKind::AlbumList, {404, {}, "<h1>gone</h1>"}, 1);
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: 500",
       .arrange =
           [](FaultRig& rig) {
             rig.site.Fail(RequestKind::AlbumList, {500, {}, "<h1>oops</h1>"}, 1);
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: 100 MB",
       .arrange =
           [](FaultRig& rig) {
             FixtureScript script;
             // 100 << 20 is 100 MiB of 'a', with no gzip header.
             script.body = QByteArray(100 << 20, 'a');
             rig.site.Fail(RequestKind::AlbumList, script, 1);
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "list page: gzip bomb",
       .arrange =
           [](FaultRig& rig) {
             FixtureScript script;
             script.headers = {{"Content-Encoding", "gzip"}};
             // The gzip header makes the client inflate the zeros that GzipBomb packed.
             script.body = GzipBomb();
             rig.site.Fail(RequestKind::AlbumList, script, 1);
           },
       .exitCode = 2,
       .message = kNothingFound,
       .list = true},
      {.name = "picture-list page: truncated gzip",
       .arrange =
           [](FaultRig& rig) {
             // Skip 0 damages every picture-list page, the first included.
             rig.site.SetHook(OnPages(rig, RequestKind::PictureList, 0,
                                      [](const QByteArray& page) { return Gzipped(page, Truncate); }));
           },
       .exitCode = 2},
      {.name = "picture-list page: corrupt gzip",
       .arrange =
           [](FaultRig& rig) {
             rig.site.SetHook(OnPages(rig, RequestKind::PictureList, 0,
                                      [](const QByteArray& page) { return Gzipped(page, Garble); }));
           },
       .exitCode = 2},
      {.name = "picture-list page: 404",
       .arrange =
           [](FaultRig& rig) {
             rig.site.Fail(RequestKind::PictureList, {404, {}, "<h1>gone</h1>"});
           },
       .exitCode = 2},
      {.name = "picture-list page: 500",
       .arrange =
           [](FaultRig& rig) {
             rig.site.Fail(RequestKind::PictureList, {500, {}, "<h1>oops</h1>"});
           },
       .exitCode = 2},
      // After the first page the walk cannot switch readers: the album ends
      // short, says so, and keeps no marker, so the rerun reads on.
      {.name = "second picture-list page: 500",
       .arrange =
           [](FaultRig& rig) {
             // The expected message names page=2, so the row depends on the first picture-list
             // page being served whole and a later one failing.
             rig.site.Fail(RequestKind::PictureList, {500, {}, "<h1>oops</h1>"}, 1);
           },
       .exitCode = 3,
       .message = "^unread picture list: .*page=2",
       .content = [] { return OneAlbum(50); }},
      {.name = "second picture-list page: corrupt gzip",
       .arrange =
           [](FaultRig& rig) {
             // Skip 1 serves the first picture-list page intact and garbles every later one.
             rig.site.SetHook(OnPages(rig, RequestKind::PictureList, 1,
                                      [](const QByteArray& page) { return Gzipped(page, Garble); }));
           },
       .exitCode = 3,
       .message = "^下载完毕，1个图集的图片列表未能读完$",
       .content = [] { return OneAlbum(50); }},
      {.name = "picture-list page: ignores its page number",
       .arrange =
           [](FaultRig& rig) {
             // The hook edits the target and returns false, so the normal site answers with page 1
             // whatever page was asked for; e.g. "page=3" becomes "page=1&was=3".
             rig.site.SetHook([](HttpRequest& request, HttpResponder&) {
               if (KindOf(request) == RequestKind::PictureList && request.target.contains("page="))
                 request.target.replace(QByteArray("page="), QByteArray("page=1&was="));
               return false;
             });
           },
       .exitCode = 0,
       .content = [] { return OneAlbum(50); },
       .rerunCompletes = false},
      {.name = "picture-list page: a list that never ends",
       .arrange =
           [](FaultRig& rig) {
             rig.options = {QStringLiteral("--list-only")};
             rig.site.SetHook([](HttpRequest& request, HttpResponder& responder) {
               // Only paths ending in bypage/ajax/v7 get the endless page; other picture-list
               // requests still reach the site.
               if (KindOf(request) != RequestKind::PictureList || !request.Path().endsWith("bypage/ajax/v7"))
                 return false;
               // Every answer is a new EndlessPage, so the list never reaches a last page; the row
               // expects the program to stop at 100000 addresses.
               responder.Send(200, {{"Content-Type", "text/html; charset=utf-8"}}, EndlessPage());
               return true;
             });
           },
       .exitCode = 0,
       .message = "^lumvane-cli: 100000 addresses listed$"},
  };
  return rows;
}

}  // namespace

class TestFaultsOnPages : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void faults_data();
  void faults();
};

// One data row per fault row, named after it, that carries only the row's index.
void TestFaultsOnPages::faults_data() {
  QTest::addColumn<int>("row");
  for (size_t i = 0; i < Rows().size(); ++i) QTest::newRow(Rows()[i].name) << int(i);
}

// The index picks the row again from the same static list; RunFaultRow does the arranging, running
// and checking.
void TestFaultsOnPages::faults() {
  QFETCH(int, row);
  RunFaultRow(Rows()[size_t(row)]);
}

}  // namespace lumvane

// Uses QCoreApplication, since no window is needed.
QTEST_GUILESS_MAIN(lumvane::TestFaultsOnPages)
#include "TestFaultsOnPages.moc"
