/*
 * Drives one fault row from end to end. It builds a FaultRig around the sample site, lets the row
 * arrange its fault and runs lumvane-cli once under that fault. It then clears the fault and runs
 * the program again, putting both runs through the same CheckRun. The rig's map of picture bodies
 * by path ties the checks together: it tells pictures from stray files, and the bodies already on
 * disk before the rerun decide how often the rerun must fetch each picture. The steps must stay in
 * order: start the site, arrange, snapshot the folder, faulty run, clear the fault, snapshot the
 * saved bodies, reset the counts, rerun.
 */
#include "FaultRig.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "CliRun.h"
#include "samplesite/PageRouter.h"
#include "samplesite/RequestTarget.h"
#include "samplesite/SampleContentBuilder.h"

namespace lumvane {
namespace {

// The owner page that every run lists or downloads.
constexpr char kAddress[] = "http://www.renren.com/jizhun";

// A download writes to the relative "out", so it lands in SaveFolder() because the process runs in
// the rig's folder. For example, threads 3 gives "download <address> out --skip-old --threads 3
// --timeout 10", followed by the arguments that point the program at the site's port.
QStringList Arguments(const FaultRow& row, const FaultRig& rig) {
  QStringList args;
  if (row.list) {
    args = {QStringLiteral("list"), QString::fromLatin1(kAddress)};
  } else {
    args = {QStringLiteral("download"),   QString::fromLatin1(kAddress), QStringLiteral("out"),
            QStringLiteral("--skip-old"), QStringLiteral("--threads"),   QString::number(row.threads),
            QStringLiteral("--timeout"),  QStringLiteral("10")};
  }
  return args + ConnectToArgs(rig.site.Port());
}

// Counts the lines the expression matches anywhere; the rows' patterns anchor themselves with ^
// and $.
int MatchingLines(const QStringList& lines, const QString& pattern) {
  const QRegularExpression expression(pattern);
  return int(std::count_if(lines.begin(), lines.end(),
                           [&](const QString& line) { return expression.match(line).hasMatch(); }));
}

// What the program keeps in its own folder.
bool IsProgramFile(const QString& file) { return file == u"soft.dat" || file == u"cookies.txt"; }

// "lumvane-cli: 8 pictures found: 5 saved, 3 failed" -> 3
int FailedCount(const QStringList& lines) {
  // The lazy .*? skips "5 saved, " because "5" is not followed by " failed", so the capture lands
  // on the failed count. Only the first summary line counts, and a run with no summary line counts
  // as 0 failed.
  static const QRegularExpression summary(QStringLiteral("^lumvane-cli: \\d+ pictures found: .*?(\\d+) failed"));
  for (const QString& line : lines) {
    const QRegularExpressionMatch match = summary.match(line);
    if (match.hasMatch()) return match.captured(1).toInt();
  }
  return 0;
}

// Unreadable files are left out, and files with equal bytes collapse into one entry.
QSet<QByteArray> BodiesIn(const QString& folder) {
  QSet<QByteArray> bodies;
  for (const QString& file : FilesBelow(folder)) {
    QFile content(QDir(folder).filePath(file));
    if (content.open(QIODevice::ReadOnly)) bodies.insert(content.readAll());
  }
  return bodies;
}

// What every run must show, faulty or not.
void CheckRun(const FaultRunResult& run, const FaultRig& rig, const QStringList& before) {
  // This verifies inside a helper, so a failure returns only from here; callers check
  // QTest::currentTestFailed() afterwards.
  QVERIFY2(run.ended, "the program did not end within its time-out");
  QVERIFY2(!run.crashed, qPrintable(run.errLines.join(u'\n')));
  QCOMPARE(TemporaryFilesBelow(rig.Folder()), QStringList());
  QStringList strangers;
  // The snapshot paths are relative to Folder(), hence the "out/" prefix. A file the row placed
  // before the run, such as a blocking file, is not counted as a stranger.
  for (const QString& file : FilesNotAmong(rig.SaveFolder(), rig.PictureBodies())) {
    if (!before.contains(u"out/" + file)) strangers.append(file);  // a row's own obstacle stays
  }
  QCOMPARE(strangers, QStringList());
  QStringList outside;
  // Outside the save folder, only the program's own files may appear.
  for (const QString& file : FilesBelow(rig.Folder())) {
    if (!file.startsWith(u"out/") && !before.contains(file) && !IsProgramFile(file)) outside.append(file);
  }
  QCOMPARE(outside, QStringList());
  QVERIFY2(run.peakKiB <= PeakMemoryBoundKiB(), qPrintable(QString::number(run.peakKiB) + u" KiB"));
  // Every "failed: " line must match the count in the summary, and any failure requires exit
  // status 3.
  const int failedLines = int(std::count_if(run.errLines.begin(), run.errLines.end(),
                                            [](const QString& line) { return line.startsWith(u"failed: "); }));
  QCOMPARE(failedLines, FailedCount(run.errLines));
  if (failedLines > 0) QCOMPARE(run.exitCode, 3);
}

// The end of a run's standard error: the outcome, after the progress lines.
QString Tail(const QStringList& lines) { return lines.mid(std::max<qsizetype>(lines.size() - 12, 0)).join(u'\n'); }

}  // namespace

// The demo content is turned off, so the site holds only this one album.
SampleSiteContent OneAlbum(int pictures) {
  SampleSiteOptions options;
  options.demoContent = false;
  options.syntheticAlbums.push_back({QString::fromUtf16(kAlbumName), pictures, 6000});
  return BuildSampleSiteContent(options);
}

// The rig lives on RunFaultRow's stack, so this runs even when a check returns early, for example
// after a tmpfs mount.
FaultRig::~FaultRig() {
  if (cleanUp) cleanUp();
}

// Walks every user's albums; paths_ keeps the content's order.
FaultRig::FaultRig(SampleSiteContent content) : site(std::move(content)) {
  for (const SampleUser& user : site.Content().users) {
    for (const SampleAlbum& album : user.albums) {
      for (const SamplePicture& picture : album.pictures) {
        bodies_.insert(picture.Path(), *site.PictureBody(picture));
        paths_.append(picture.Path());
      }
    }
  }
}

QString FaultRig::AlbumFolder() const {
  return SaveFolder() + QString::fromUtf16(kOwnerName) + u'/' + QString::fromUtf16(kAlbumName) + u'/';
}

// Pictures with identical bodies count once.
QSet<QByteArray> FaultRig::PictureBodies() const {
  QSet<QByteArray> set;
  for (const QByteArray& body : bodies_) set.insert(body);
  return set;
}

QByteArray FaultRig::PageText(const HttpRequest& request) const {
  QByteArray host = request.host.toLower();
  // Drops the port from the lower-cased host before routing; an empty array means no page matches.
  if (host.contains(':')) host.truncate(host.indexOf(':'));
  const std::optional<SitePage> page = RoutePage(site.Content(), host, RequestTarget(request.target));
  return page ? page->text.toUtf8() : QByteArray();
}

void RunFaultRow(const FaultRow& row) {
  // Falls back to one album of kPictures pictures when the row gives no content.
  FaultRig rig(row.content ? row.content() : OneAlbum());
  QVERIFY(rig.site.Start());
  // Arrange runs before the snapshot, so what it creates counts as the row's own. The skip comes
  // after it because arrange is what sets skipReason.
  if (row.arrange) row.arrange(rig);
  if (!rig.skipReason.isEmpty()) QSKIP(qPrintable(rig.skipReason));
  const QStringList before = FilesBelow(rig.Folder());

  // Only the faulty run gets the row's options and limits; the rerun at 469 runs without them.
  const FaultRunResult faulty = RunCliUnderFault(rig.Folder(), Arguments(row, rig) + rig.options, rig.limits);
  CheckRun(faulty, rig, before);
  if (QTest::currentTestFailed()) return;
  // A row without an exit status of its own holds to the honest count alone.
  const int expected = row.exitCode >= 0 ? row.exitCode : (FailedCount(faulty.errLines) > 0 ? 3 : 0);
  QVERIFY2(faulty.exitCode == expected,
           qPrintable(u"exit status " + QString::number(faulty.exitCode) + u'\n' + Tail(faulty.errLines)));
  // A row with a message pattern needs at least one matching line, or exactly one when messageOnce
  // is set.
  if (*row.message) {
    const int lines = MatchingLines(faulty.errLines, QString::fromUtf8(row.message));
    QVERIFY2(row.messageOnce ? lines == 1 : lines > 0, qPrintable(faulty.errLines.join(u'\n')));
  }

  // The rerun, with the fault gone.
  rig.site.ClearFault();
  // The site's hook is cleared first; removeFault then undoes what the row did outside the site,
  // such as a blocking file or a full disk.
  if (rig.removeFault) rig.removeFault();
  // The bodies saved by the faulty run must be recorded before the rerun. The counts are reset so
  // that served reflects only the rerun.
  const QSet<QByteArray> kept = BodiesIn(rig.SaveFolder());
  rig.site.ResetCounts();
  const FaultRunResult rerun = RunCliUnderFault(rig.Folder(), Arguments(row, rig));
  CheckRun(rerun, rig, before);
  if (QTest::currentTestFailed()) return;
  QVERIFY2(rerun.exitCode == 0, qPrintable(Tail(rerun.errLines)));
  // List rows, and rows whose faulty run left a marker, stop here.
  if (row.list || !row.rerunCompletes) return;
  const QHash<QByteArray, int> served = rig.site.PicturesServed();
  for (const SampleUser& user : rig.site.Content().users) {
    for (const SampleAlbum& album : user.albums) {
      for (const SamplePicture& picture : album.pictures) {
        const QByteArray body = rig.BodyAt(picture.Path());
        // A picture already on disk must not be fetched again; each one missing must be fetched
        // exactly once.
        const int expected = kept.contains(body) ? 0 : 1;
        QVERIFY2(served.value(picture.Path()) == expected,
                 qPrintable(QString::fromLatin1(picture.Path()) + u" fetched " +
                            QString::number(served.value(picture.Path())) + u" times, not " +
                            QString::number(expected) + u'\n' + rerun.errLines.join(u'\n')));
      }
    }
  }
  // QSet::contains over a set asks that every picture body is now on disk.
  QVERIFY2(BodiesIn(rig.SaveFolder()).contains(rig.PictureBodies()), "the rerun completes the album");
}

}  // namespace lumvane
