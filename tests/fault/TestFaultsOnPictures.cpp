// The fault matrix, picture rows: servers that misbehave while pictures
// download. Every row runs `lumvane-cli download` through the shared
// driver (FaultRig), which checks what every run must show.

#include <QTest>
#include <atomic>
#include <memory>

#include "FaultRig.h"
#include "support/FixturePlay.h"

namespace lumvane {
namespace {

// Ends the connection after `after` body bytes.
FixtureScript Cut(qint64 after, bool reset) {
  // Sets only the cut fields; callers fill in the body and any length.
  FixtureScript script;
  script.cutAfter = after;
  script.cutWithReset = reset;
  return script;
}

// Plays `make(body)` on every request for the album's pictures number
// `first` + 1 to `first` + `count`: a retry meets the same fault.
FaultSite::Hook OnPictures(FaultRig& rig, int first, int count, std::function<FixtureScript(const QByteArray&)> make) {
  // QList::mid picks `count` paths starting at index `first`, e.g. 2 and 1 pick the third picture
  // only; the paths are copied when the hook is made.
  const QList<QByteArray> paths = rig.PicturePaths().mid(first, count);
  return [&rig, paths, make](HttpRequest& request, HttpResponder& responder) {
    // Matching goes by path rather than by a counter, so every retry of a chosen picture meets the
    // same fault.
    if (KindOf(request) != RequestKind::Picture || !paths.contains(request.Path())) return false;
    // `make` gets the real bytes stored for that path.
    FixtureScript script = make(rig.BodyAt(request.Path()));
    // An image Content-Type is added only when `make` set none, so a row that sends text/html
    // keeps its own.
    if (FindHeader(script.headers, "Content-Type").isNull()) script.headers.prepend({"Content-Type", "image/jpeg"});
    PlayFixtureScript(script, responder, [] {});
    return true;
  };
}

// The fixed script is copied into the lambda, and the same answer is played for every chosen
// picture.
FaultSite::Hook OnPictures(FaultRig& rig, int first, int count, const FixtureScript& script) {
  return OnPictures(rig, first, count, [script](const QByteArray&) { return script; });
}

const std::vector<FaultRow>& Rows() {
  static const std::vector<FaultRow> rows = {
      {.name = "accepts and never answers",
       .arrange = [](FaultRig& rig) { rig.site.SetHook(OnPictures(rig, 2, 1, FixtureScript::Silent())); },
       .exitCode = 3,
       .message = "^failed: \\S+  \\(timed out"},
      {.name = "trickles below the minimal rate",
       .arrange =
           [](FaultRig& rig) {
             // The third picture is sent 64 bytes a second.
             rig.site.SetHook(OnPictures(rig, 2, 1, [](const QByteArray& body) {
               FixtureScript script;
               script.body = body;
               script.chunkSize = 64;
               script.chunkPauseMs = 1000;
               return script;
             }));
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\(timed out"},
      {.name = "resets mid-body",
       .arrange =
           [](FaultRig& rig) {
             // Pictures three to five are each cut half way through with a reset.
             rig.site.SetHook(OnPictures(rig, 2, 3, [](const QByteArray& body) {
               FixtureScript script = Cut(body.size() / 2, true);
               script.body = body;
               return script;
             }));
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\(connection failed"},
      {.name = "closes mid-body without a length",
       .arrange =
           [](FaultRig& rig) {
             rig.site.SetHook(OnPictures(rig, 2, 3, [](const QByteArray& body) {
               FixtureScript script = Cut(body.size() / 2, false);
               script.body = body;
               script.announcedLength = FixtureScript::kNoLength;
               return script;
             }));
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\("},
      {.name = "announces more than it sends",
       .arrange =
           [](FaultRig& rig) {
             rig.site.SetHook(OnPictures(rig, 2, 3, [](const QByteArray& body) {
               // The whole body is sent, but 1000 more bytes are announced.
               FixtureScript script = Cut(body.size(), false);
               script.body = body;
               script.announcedLength = body.size() + 1000;
               return script;
             }));
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\(connection failed"},
      {.name = "announces less than it sends",
       .arrange =
           [](FaultRig& rig) {
             rig.site.SetHook(OnPictures(rig, 2, 3, [](const QByteArray& body) {
               FixtureScript script = Cut(body.size(), false);
               script.body = body;
               // Half the length is announced while the whole body is sent, e.g. 5000 for a
               // 10000-byte picture.
               script.announcedLength = body.size() / 2;
               return script;
             }));
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\("},
      {.name = "redirects to itself",
       .arrange =
           [](FaultRig& rig) {
             // With no counter and no path check, every picture request, retries included, is sent
             // back to its own URL.
             rig.site.SetHook([](HttpRequest& request, HttpResponder& responder) {
               if (KindOf(request) != RequestKind::Picture) return false;
               responder.Send(302, {{"Location", request.target}}, QByteArray());
               return true;
             });
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\("},
      {.name = "404",
       .arrange =
           [](FaultRig& rig) {
             rig.site.SetHook(OnPictures(rig, 1, 2, {404, {}, "<h1>gone</h1>"}));
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\(HTTP status 404\\)$"},
      {.name = "500",
       .arrange =
           [](FaultRig& rig) {
             // Starting at index 0 with a count of kPictures, every chosen picture gets a 500.
             rig.site.SetHook(OnPictures(rig, 0, kPictures, {500, {}, "<h1>oops</h1>"}));
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\(HTTP status 500\\)$"},
      {.name = "a page with status 200",
       .arrange =
           [](FaultRig& rig) {
             rig.site.SetHook(OnPictures(rig, 3, 2, {200, {{"Content-Type", "text/html"}}, "<html>sign in</html>"}));
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\(not a picture"},
      {.name = "a page served as a picture",
       .arrange =
           [](FaultRig& rig) {
             // No Content-Type is given, so OnPictures adds image/jpeg, while the body starts with
             // CR LF and HTML.
             rig.site.SetHook(OnPictures(rig, 3, 2, {200, {}, "\r\n <html>sign in</html>"}));
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\(not a picture"},
      {.name = "goes down after half an album",
       .arrange =
           [](FaultRig& rig) {
             rig.site.SetHook(
                 [seen = std::make_shared<std::atomic<int>>(0)](HttpRequest& request, HttpResponder& responder) {
                   // The first kPictures / 2 picture requests pass through; each one after that is
                   // closed with no answer.
                   if (KindOf(request) != RequestKind::Picture || seen->fetch_add(1) < kPictures / 2) return false;
                   responder.Close();
                   return true;
                 });
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\(connection failed"},
      {.name = "answers 429 and 503 half the time to 15 threads",
       .arrange =
           [](FaultRig& rig) {
             rig.site.SetHook(
                 [seen = std::make_shared<std::atomic<int>>(0)](HttpRequest& request, HttpResponder& responder) {
                   if (KindOf(request) != RequestKind::Picture) return false;
                   // Even ordinals reach the site; 1, 5, 9... get 429 and 3, 7, 11... get 503,
                   // each asking for a retry after one second.
                   const int ordinal = seen->fetch_add(1);
                   if (ordinal % 2 == 0) return false;
                   responder.Send(ordinal % 4 == 1 ? 429 : 503, {{"Retry-After", "1"}}, QByteArray("busy"));
                   return true;
                 });
           },
       .exitCode = -1,
       .threads = 15,
       .content = [] { return OneAlbum(30); }},
  };
  return rows;
}

}  // namespace

class TestFaultsOnPictures : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void faults_data();
  void faults();
};

void TestFaultsOnPictures::faults_data() {
  QTest::addColumn<int>("row");
  for (size_t i = 0; i < Rows().size(); ++i) QTest::newRow(Rows()[i].name) << int(i);
}

void TestFaultsOnPictures::faults() {
  QFETCH(int, row);
  RunFaultRow(Rows()[size_t(row)]);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestFaultsOnPictures)
#include "TestFaultsOnPictures.moc"
