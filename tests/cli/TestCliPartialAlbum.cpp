// End to end over real HTTP: the sample site stops answering after half of
// an album. lumvane-cli saves that half, names every missing picture on
// standard error, exits 3 and leaves no marker; a skip-old rerun against the
// whole album fetches exactly the missing pictures and exits 0.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "CliRun.h"
#include "download/DownloadLists.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"

namespace lumvane {
namespace {

constexpr int kPictures = 10;

// A site with no demo content and just one made-up album of kPictures pictures, owned by the
// synthetic user.
SampleSiteContent OneAlbum() {
  SampleSiteOptions options;
  options.demoContent = false;
  options.syntheticAlbums.push_back({QStringLiteral("半途"), kPictures, 5000});
  return BuildSampleSiteContent(options);
}

// "<missing>" never equals a picture body, so an absent file fails the byte comparison visibly.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

class TestCliPartialAlbum : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void rerunFetchesExactlyWhatIsMissing();
};

void TestCliPartialAlbum::rerunFetchesExactlyWhatIsMissing() {
  SampleSite site(OneAlbum());
  QVERIFY(site.Start());
  const SampleAlbum& album = site.Content().FindUser(kSyntheticUserId)->albums.front();
  QTemporaryDir folder;
  const QString albumFolder = folder.filePath(QStringLiteral("out/基准用户/半途/"));
  const QStringList download =
      QStringList{"download", "http://www.renren.com/jizhun", "out", "--skip-old", "--threads", "3"} +
      ConnectToArgs(site.Port());

  // The site serves only five pictures; the requests after that fail, leaving the album half done.
  site.LimitPictures(kPictures / 2);
  const CliResult partial = RunCli(folder.path(), download);
  QCOMPARE(partial.exitCode, 3);
  QCOMPARE(site.PicturesServed(), kPictures / 2);
  QStringList saved;
  QStringList missing;
  // Splits the pictures by whether i+1.jpg exists: saved files must match the site's bytes, and
  // absent ones are kept by URL.
  for (int i = 0; i < kPictures; ++i) {
    const QString name = QString::number(i + 1) + u".jpg";
    const QString url = album.pictures[static_cast<size_t>(i)].Url();
    if (QFile::exists(albumFolder + name)) {
      saved.append(name);
      QCOMPARE(ReadAll(albumFolder + name), *site.PictureBody(album.pictures[static_cast<size_t>(i)]));
    } else {
      missing.append(url);
    }
  }
  QCOMPARE(saved.size(), kPictures / 2);
  QStringList named;
  // Captures the URL from lines such as "failed: URL  (connection failed ..."; two spaces come
  // before the reason.
  static const QRegularExpression failedLine(QStringLiteral("^failed: (\\S+)  \\(connection failed"));
  for (const QString& line : partial.errLines) {
    const QRegularExpressionMatch match = failedLine.match(line);
    if (match.hasMatch()) named.append(match.captured(1));
  }
  // With three threads the failures are reported in any order, so both lists are sorted before
  // comparing.
  named.sort();
  missing.sort();
  QCOMPARE(named, missing);
  QVERIFY(partial.errLines.contains(QStringLiteral("下载完毕，5张图片下载失败")));
  // An incomplete album gets no marker and keeps no .part leftovers, hidden ones included.
  QCOMPARE(ReadDownloadMarker(albumFolder), QString());
  QCOMPARE(QDir(albumFolder).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden), QStringList{});

  site.LimitPictures(-1);
  const CliResult rerun = RunCli(folder.path(), download);
  QCOMPARE(rerun.exitCode, 0);
  // Still five: with --skip-old the saved half is left alone and only the missing pictures are
  // asked for.
  QCOMPARE(site.PicturesServed(), kPictures / 2);
  for (int i = 0; i < kPictures; ++i) {
    const QString name = QString::number(i + 1) + u".jpg";
    QVERIFY2(ReadAll(albumFolder + name) == *site.PictureBody(album.pictures[static_cast<size_t>(i)]),
             qPrintable(name));
  }
  QCOMPARE(rerun.errLines.last(), QStringLiteral("lumvane-cli: 10 pictures found: 5 saved, 5 already complete"));
  // Once the album is complete, the marker holds its first picture's URL.
  QCOMPARE(ReadDownloadMarker(albumFolder), album.pictures.front().Url());
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestCliPartialAlbum)
#include "TestCliPartialAlbum.moc"
