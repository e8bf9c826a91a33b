// The additions a user switches on, run as a user runs lumvane-cli: the
// aria2 input lists, fed to the real aria2c, save what Lumvane saves, a
// private album's sign-in included; "list --new" counts what is new since
// the last download, in every output form.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include "CliRun.h"
#include "download/DownloadLists.h"
#include "samplesite/DemoRenrenUsers.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"

namespace lumvane {
namespace {

const QString kLinXiaoxia = QStringLiteral("http://www.renren.com/linxiaoxia");
constexpr quint64 kPrivateAlbum = 1100000105;
constexpr int kAria2TimeoutMs = 120000;

SampleSiteContent ContentWithSignInAlbum() {
  SampleSiteContent content = BuildSampleSiteContent();
  for (SampleUser& user : content.users) {
    for (SampleAlbum& album : user.albums) album.signInOnly = album.id == kPrivateAlbum;
  }
  return content;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The files below `folder` a listing shows whose names end in `suffix`
// (or, with `exclude`, do not), as sorted relative paths.
QStringList Files(const QString& folder, const QString& suffix = {}, bool exclude = false) {
  QStringList files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = QDir(folder).relativeFilePath(it.next());
    if (path.endsWith(suffix) != exclude) files.append(path);
  }
  files.sort();
  return files;
}

QStringList Pictures(const QString& folder) {
  QStringList pictures;
  for (const QString& file : Files(folder)) {
    if (!file.endsWith(u".lst") && !file.endsWith(u".aria2.txt")) pictures.append(file);
  }
  return pictures;
}

// aria2c's exit status for `list`, or -1 when it did not end by itself.
int RunAria2(const QString& list, quint16 sitePort) {
  QProcess aria2;
  aria2.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // aria2 cannot map host names: it reaches the sample site as its HTTP
  // proxy, which takes the host from the absolute address it is sent.
  aria2.start(QStringLiteral("aria2c"),
              {"--no-conf", "--input-file=" + list, "--all-proxy=http://127.0.0.1:" + QString::number(sitePort),
               "--max-tries=1", "--timeout=20", "--connect-timeout=10", "--allow-overwrite=false",
               "--auto-file-renaming=false", "--file-allocation=none", "--max-concurrent-downloads=4",
               "--console-log-level=error", "--summary-interval=0", "--quiet=true"});
  if (!aria2.waitForFinished(kAria2TimeoutMs) || aria2.exitStatus() != QProcess::NormalExit) {
    aria2.kill();
    aria2.waitForFinished();
    return -1;
  }
  return aria2.exitCode();
}

}  // namespace

class TestCliExtras : public QObject {
  Q_OBJECT

 public:
  TestCliExtras() : site_(ContentWithSignInAlbum()) {}

 private:
  QStringList Site() const { return ConnectToArgs(site_.Port()); }
  QString Downloaded() const { return work_.filePath(QStringLiteral("lumvane")); }

  SampleSite site_;
  QTemporaryDir work_;  // the program folder, with the sign-in cookies

 private Q_SLOTS:
  void initTestCase();
  void aria2SavesWhatLumvaneSaves();
  void listCountsWhatIsNew();
};

void TestCliExtras::initTestCase() {
  QVERIFY(site_.Start());
  QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("aria2c")).isEmpty(),
           "aria2c is not installed (scripts/setup.sh installs it)");
  // The sign-in cookie the private album's pictures need, as the sign-in
  // window leaves it in the jar.
  const QByteArray cookie = "\tTRUE\t/\tFALSE\t0\tlumvane_signin\tlinxiaoxia\n";
  WriteFile(work_.filePath(QStringLiteral("cookies.txt")), ".rrimg.com" + cookie + ".xnimg.cn" + cookie);
  // Albums on both picture hosts, the private one, and one named by titles
  // found on large-picture pages; lists beside the pictures.
  const CliResult result = RunCli(
      work_.path(),
      QStringList{"download", kLinXiaoxia, "lumvane", "--albums", "2,5,6", "--threads", "4", "--aria2"} + Site());
  QCOMPARE(result.exitCode, 0);
}

void TestCliExtras::aria2SavesWhatLumvaneSaves() {
  const CliResult lists =
      RunCli(work_.path(),
             QStringList{"download", kLinXiaoxia, "aria2", "--albums", "2,5,6", "--list-only", "--aria2"} + Site());
  QCOMPARE(lists.exitCode, 0);
  const QString aria2Folder = work_.filePath(QStringLiteral("aria2"));
  const QStringList listFiles = Files(aria2Folder, QStringLiteral(".aria2.txt"));
  QCOMPARE(listFiles, (QStringList{"林小夏/家庭聚会/家庭聚会.aria2.txt", "林小夏/旅行 (1)/旅行 (1).aria2.txt",
                                   "林小夏/私密相册/私密相册.aria2.txt"}));
  QCOMPARE(Pictures(aria2Folder), QStringList{});

  // Written beside a download, the lists are the same but for the folder.
  for (const QString& list : listFiles) {
    const QByteArray beside = ReadAll(Downloaded() + u'/' + list);
    QCOMPARE(QString::fromUtf8(beside).replace(Downloaded(), aria2Folder),
             QString::fromUtf8(ReadAll(aria2Folder + u'/' + list)));
  }
  const QString privateList = aria2Folder + QStringLiteral("/林小夏/私密相册/私密相册.aria2.txt");
  QVERIFY(ReadAll(privateList).contains("\n  header=Cookie: lumvane_signin=linxiaoxia\n"));

  // Without the cookie the private album's pictures are refused.
  QByteArray unsigned_ = ReadAll(privateList);
  unsigned_.replace("  header=Cookie: lumvane_signin=linxiaoxia\n", "");
  const QString unsignedFolder = work_.filePath(QStringLiteral("unsigned"));
  unsigned_.replace(aria2Folder.toUtf8(), unsignedFolder.toUtf8());
  WriteFile(work_.filePath(QStringLiteral("unsigned.txt")), unsigned_);
  QVERIFY(RunAria2(work_.filePath(QStringLiteral("unsigned.txt")), site_.Port()) > 0);
  QCOMPARE(Pictures(unsignedFolder), QStringList{});

  for (const QString& list : listFiles) QCOMPARE(RunAria2(aria2Folder + u'/' + list, site_.Port()), 0);
  const QStringList saved = Pictures(Downloaded());
  QCOMPARE(saved.size(), 3 + 5 + 12);
  QCOMPARE(Pictures(aria2Folder), saved);
  for (const QString& picture : saved) {
    QVERIFY2(ReadAll(aria2Folder + u'/' + picture) == ReadAll(Downloaded() + u'/' + picture), qPrintable(picture));
  }
}

void TestCliExtras::listCountsWhatIsNew() {
  // The family album's last download began at its fifth picture.
  const SampleAlbum& family = *FindAlbum(*site_.Content().FindUser(kV7UserId), 1100000106);
  WriteDownloadMarker(family.pictures[4].Url(), Downloaded() + QStringLiteral("/林小夏/家庭聚会/"));
  const QStringList list = QStringList{"list", kLinXiaoxia, "--new", "lumvane"} + Site();

  // Downloaded albums show what is new; the password album and albums never
  // downloaded there show nothing.
  const CliResult rows = RunCli(work_.path(), list);
  QCOMPARE(rows.exitCode, 0);
  QCOMPARE(rows.outLines.size(), 9);
  const QStringList expected = {"", "0", "", "", "", "4", "", "", ""};
  for (int i = 0; i < 9; ++i) {
    const QStringList cells = rows.outLines[i].split(u'\t');
    QCOMPARE(cells.size(), 5);
    QCOMPARE(cells[4], expected[i]);
  }

  const CliResult json = RunCli(work_.path(), list + QStringList{"--json"});
  QCOMPARE(json.exitCode, 0);
  QCOMPARE(json.outLines.size(), 9);
  for (int i = 0; i < 9; ++i) {
    const QJsonObject album = QJsonDocument::fromJson(json.outLines[i].toUtf8()).object();
    const QJsonValue count = album.value(QStringLiteral("new"));
    QCOMPARE(count.isNull(), expected[i].isEmpty());
    if (!count.isNull()) QCOMPARE(count.toInt(), expected[i].toInt());
  }

  const CliResult csv = RunCli(work_.path(), list + QStringList{"--csv", "-"});
  QCOMPARE(csv.exitCode, 0);
  const QStringList csvLines =
      QString(QStringDecoder("GBK")(csv.out)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  QCOMPARE(csvLines.size(), 9);
  for (int i = 0; i < 9; ++i) QCOMPARE(csvLines[i].split(u',').value(4), expected[i]);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestCliExtras)
#include "TestCliExtras.moc"
