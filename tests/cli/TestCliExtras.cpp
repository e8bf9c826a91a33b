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
#include "SiteClient.h"
#include "download/DownloadLists.h"
#include "samplesite/DemoRenrenUsers.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"

namespace lumvane {
namespace {

const QString kLinXiaoxia = QStringLiteral("http://www.renren.com/linxiaoxia");
const QString kSuwan = QStringLiteral("http://www.renren.com/suwan");
constexpr int kAria2TimeoutMs = 120000;

// The session cookie the site hands out when the demo account signs in.
QByteArray SignIn(quint16 port) {
  const FetchResult answer =
      SiteClient(port).Post(QStringLiteral("http://www.renren.com/login"), "email=linxiaoxia&password=lumvane");
  const QByteArray field = "Set-Cookie: sid=";
  const qsizetype start = answer.headers.indexOf(field);
  if (start < 0) return {};
  const qsizetype end = answer.headers.indexOf(';', start);
  return answer.headers.mid(start + field.size(), end - start - field.size());
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The files below `folder` a listing shows, as sorted relative paths: the
// aria2 lists, or (`lists` false) the pictures, that is the rest but the
// ".lst" lists.
QStringList Files(const QString& folder, bool lists) {
  QStringList files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = QDir(folder).relativeFilePath(it.next());
    const bool list = path.endsWith(u".aria2.txt");
    if (list == lists && !path.endsWith(u".lst")) files.append(path);
  }
  files.sort();
  return files;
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
  TestCliExtras() : site_(BuildSampleSiteContent()) {}

 private:
  QStringList Site() const { return ConnectToArgs(site_.Port()); }
  QString Folder(const QString& name) const { return work_.filePath(name); }
  // Downloads 林小夏's albums on both picture hosts and one named by titles
  // from large-picture pages, and an album of 苏晚, whose pictures only a
  // signed-in visitor gets, into `folder` with `flags`.
  bool Download(const QString& folder, const QStringList& flags) {
    for (const auto& [owner, albums] : {std::pair{kLinXiaoxia, "2,6"}, std::pair{kSuwan, "1"}}) {
      const QStringList args = QStringList{"download", owner, folder, "--albums", albums, "--threads", "4"};
      if (RunCli(work_.path(), args + flags + Site()).exitCode != 0) return false;
    }
    return true;
  }

  SampleSite site_;
  QTemporaryDir work_;  // the program folder
  QByteArray session_;  // the sign-in the program's jar holds

 private Q_SLOTS:
  void initTestCase();
  void aria2SavesWhatLumvaneSaves();
  void listCountsWhatIsNew();
};

void TestCliExtras::initTestCase() {
  QVERIFY(site_.Start());
  QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("aria2c")).isEmpty(),
           "aria2c is not installed (scripts/setup.sh installs it)");
  session_ = SignIn(site_.Port());
  QVERIFY(!session_.isEmpty());
  QVERIFY(WriteFile(Folder(QStringLiteral("cookies.txt")), ".renren.com\tTRUE\t/\tFALSE\t0\tsid\t" + session_ + '\n'));
  QVERIFY(Download(QStringLiteral("lumvane"), {"--aria2"}));
}

void TestCliExtras::aria2SavesWhatLumvaneSaves() {
  QVERIFY(Download(QStringLiteral("aria2"), {"--list-only", "--aria2"}));
  const QString lumvane = Folder(QStringLiteral("lumvane"));
  const QString aria2 = Folder(QStringLiteral("aria2"));
  const QStringList lists = Files(aria2, true);
  QCOMPARE(lists, (QStringList{"林小夏/家庭聚会/家庭聚会.aria2.txt", "林小夏/旅行 (1)/旅行 (1).aria2.txt",
                               "苏晚/仅好友可见/仅好友可见.aria2.txt"}));
  QCOMPARE(Files(aria2, false), QStringList{});

  // Written beside a download, the lists are the same but for the folder.
  for (const QString& list : lists) {
    const QString beside = QString::fromUtf8(ReadAll(lumvane + u'/' + list));
    QCOMPARE(QString(beside).replace(lumvane, aria2), QString::fromUtf8(ReadAll(aria2 + u'/' + list)));
  }
  const QString privateList = aria2 + QStringLiteral("/苏晚/仅好友可见/仅好友可见.aria2.txt");
  const QByteArray cookieLine = "  header=Cookie: sid=" + session_ + '\n';
  QVERIFY(ReadAll(privateList).contains(cookieLine));

  // Without the cookie the site hands out its sign-in page instead.
  const QString unsignedFolder = Folder(QStringLiteral("unsigned"));
  QByteArray withoutCookie = ReadAll(privateList).replace(cookieLine, "");
  withoutCookie.replace(aria2.toUtf8(), unsignedFolder.toUtf8());
  QVERIFY(WriteFile(Folder(QStringLiteral("unsigned.txt")), withoutCookie));
  RunAria2(Folder(QStringLiteral("unsigned.txt")), site_.Port());
  for (const QString& file : Files(unsignedFolder, false))
    QVERIFY(ReadAll(unsignedFolder + u'/' + file) != ReadAll(lumvane + u'/' + file));

  for (const QString& list : lists) QCOMPARE(RunAria2(aria2 + u'/' + list, site_.Port()), 0);
  const QStringList saved = Files(lumvane, false);
  QCOMPARE(saved.size(), 3 + 12 + 12);
  QCOMPARE(Files(aria2, false), saved);
  for (const QString& picture : saved)
    QVERIFY2(ReadAll(aria2 + u'/' + picture) == ReadAll(lumvane + u'/' + picture), qPrintable(picture));
}

void TestCliExtras::listCountsWhatIsNew() {
  // The family album's last download began at its fifth picture.
  const SampleAlbum& family = *FindAlbum(*site_.Content().FindUser(kV7UserId), 1100000106);
  WriteDownloadMarker(family.pictures[4].Url(), Folder(QStringLiteral("lumvane/林小夏/家庭聚会/")));
  const QStringList list = QStringList{"list", kLinXiaoxia, "--new", "lumvane"} + Site();
  // Downloaded albums show what is new; those never downloaded there show
  // nothing.
  const QStringList expected = {"", "0", "", "", "", "4", "", "", ""};

  const CliResult rows = RunCli(work_.path(), list);
  QCOMPARE(rows.exitCode, 0);
  QCOMPARE(rows.outLines.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) {
    const QStringList cells = rows.outLines[i].split(u'\t');
    QCOMPARE(cells.size(), 5);
    QCOMPARE(cells[4], expected[i]);
  }

  const CliResult json = RunCli(work_.path(), list + QStringList{"--json"});
  QCOMPARE(json.exitCode, 0);
  QCOMPARE(json.outLines.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) {
    const QJsonValue count = QJsonDocument::fromJson(json.outLines[i].toUtf8()).object().value(QStringLiteral("new"));
    QVERIFY(!count.isUndefined());
    QCOMPARE(count.isNull(), expected[i].isEmpty());
    if (!count.isNull()) QCOMPARE(count.toInt(), expected[i].toInt());
  }

  const CliResult csv = RunCli(work_.path(), list + QStringList{"--csv", "-"});
  QCOMPARE(csv.exitCode, 0);
  const QStringList csvLines =
      QString(QStringDecoder("GBK")(csv.out)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  QCOMPARE(csvLines.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) QCOMPARE(csvLines[i].split(u',').value(4), expected[i]);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestCliExtras)
#include "TestCliExtras.moc"
