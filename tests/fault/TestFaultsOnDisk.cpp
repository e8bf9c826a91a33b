// The fault matrix, local rows: folders that cannot be written, a disk
// that fills up, damaged files of the program's own, and site names meant
// to escape the save folder. Each runs `lumvane-cli download` through the
// shared driver (FaultRig).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include "FaultRig.h"
#include "samplesite/SampleContentBuilder.h"

namespace lumvane {
namespace {

// The pattern both disk-space rows expect on exactly one line.
constexpr char kNoRoom[] = "^磁盘空间已满，本图集余下的图片不再下载$";
constexpr char kBadSavePath[] = "^请检测设置的保存路径是否有误$";
// A path outside the rig's folder that the hostile names aim at.
constexpr char kEscape[] = "/tmp/lumvane-fault-escape";

// A file where the download wants a folder: as root no permission stops a
// write, but nothing makes a folder over a file.
void Block(FaultRig& rig, const QString& relative) {
  // Parent folders are made first. The empty file is in place before the snapshot, so CheckRun
  // accepts it; removeFault deletes it before the rerun.
  const QString path = rig.Folder() + relative;
  QDir().mkpath(QFileInfo(path).path());
  QFile(path).open(QIODevice::WriteOnly);
  rig.removeFault = [path] { QFile::remove(path); };
}

bool Mount(const QStringList& args) { return QProcess::execute(QStringLiteral("mount"), args) == 0; }

// Seeded with the size, so each file is the same on every run. A newline every 97 bytes splits the
// noise into lines: for 333 bytes, at 0, 97, 194 and 291.
void WriteNoise(const QString& path, int size) {
  QByteArray noise(size, '\0');
  QRandomGenerator random(size);
  for (char& c : noise) c = char(random.bounded(256));
  for (int at = 0; at < size; at += 97) noise[at] = '\n';
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(noise);
}

// Names the site gives an owner, an album and its pictures, meant to leave
// the save folder or to break it.
SampleSiteContent HostileNames() {
  // Twelve pictures and twelve titles, so each title is used once.
  SampleSiteContent content = OneAlbum(12);
  SampleUser& user = content.users.front();
  user.name = QStringLiteral("../../..");
  SampleAlbum& album = user.albums.front();
  album.name = QStringLiteral("../../逃出/..");
  album.pictureList = PictureListShape::Ajax;
  const QString titles[] = {
      QString::fromLatin1(kEscape) + u"/x.jpg",
      QStringLiteral(".."),
      QStringLiteral("C:\\x"),
      QStringLiteral("a\u0001b\u001b[31mc\u007f"),
      QStringLiteral("nul") + QChar(0) + QStringLiteral("byte"),
      QString(100, QChar(u'中')),
      QStringLiteral("CON"),
      QStringLiteral("aux.txt"),
      QStringLiteral(". .. ."),
      QStringLiteral("../../../../etc/x"),
      QStringLiteral("\u202Egpj.exe"),
      QString(),
  };
  // Titles repeat in cycles if the album holds more pictures than there are titles.
  for (size_t i = 0; i < album.pictures.size(); ++i) album.pictures[i].title = titles[i % std::size(titles)];
  return content;
}

const std::vector<FaultRow>& Rows() {
  // Built once and kept, because faults_data and faults index the same list.
  static const std::vector<FaultRow> rows = {
      {.name = "save folder cannot be made",
       .arrange = [](FaultRig& rig) { Block(rig, QStringLiteral("out")); },
       .exitCode = 2,
       .message = kBadSavePath},
      {.name = "owner folder cannot be made",
       .arrange = [](FaultRig& rig) { Block(rig, u"out/" + QString::fromUtf16(kOwnerName)); },
       .exitCode = 2,
       .message = kBadSavePath},
      {.name = "album folder cannot be made",
       .arrange =
           [](FaultRig& rig) {
             // Blocks the deepest folder; unlike the two rows above, the expected outcome is
             // per-picture failures with exit 3.
             Block(rig, u"out/" + QString::fromUtf16(kOwnerName) + u'/' + QString::fromUtf16(kAlbumName));
           },
       .exitCode = 3,
       .message = "^failed: \\S+  \\(file not writable\\)$"},
      {.name = "disk fills up mid-picture",
       .arrange =
           [](FaultRig& rig) {
             // The mount point must exist before tmpfs can be mounted on it.
             const QString out = rig.Folder() + u"out";
             QDir().mkpath(out);
             // Room for a few pictures of the album.
             if (!Mount({"-t", "tmpfs", "-o", "size=28k", "tmpfs", out})) {
               // The file-size row reaches the same disk-space error without root.
               rig.skipReason = QStringLiteral("no tmpfs can be mounted here (not root?); the file-size row stands in");
               return;
             }
             // A larger remount gives the rerun room. cleanUp unmounts in the rig's destructor,
             // even when the row failed.
             rig.removeFault = [out] { Mount({"-o", "remount,size=4m", out}); };
             // Runs even when a check in RunFaultRow failed, so the mount never outlives the test.
             rig.cleanUp = [out] { QProcess::execute(QStringLiteral("umount"), {out}); };
           },
       .exitCode = 3,
       .message = kNoRoom,
       .messageOnce = true},
      {.name = "file-size limit mid-picture",
       .arrange = [](FaultRig& rig) { rig.limits.fileSizeLimit = 3000; },
       .exitCode = 3,
       .message = kNoRoom,
       .messageOnce = true},
      {.name = "corrupt soft.dat",
       .arrange =
           [](FaultRig& rig) {
             // Removing the damaged file before the rerun lets it start without it; the lambda is
             // stored in the rig, which outlives it.
             WriteNoise(rig.Folder() + u"soft.dat", 19808);
             rig.removeFault = [&rig] { QFile::remove(rig.Folder() + u"soft.dat"); };
           },
       .exitCode = 0},
      {.name = "short soft.dat",
       .arrange =
           [](FaultRig& rig) {
             // The same damage as the row above, with fewer bytes.
             WriteNoise(rig.Folder() + u"soft.dat", 333);
             rig.removeFault = [&rig] { QFile::remove(rig.Folder() + u"soft.dat"); };
           },
       .exitCode = 0},
      {.name = "corrupt cookies.txt",
       .arrange = [](FaultRig& rig) { WriteNoise(rig.Folder() + u"cookies.txt", 5000); },
       .exitCode = 0},
      {.name = "hostile owner, album and picture names",
       .arrange =
           [](FaultRig& rig) {
             // Removed first so that a leftover from an earlier run cannot pass as an escape from
             // this one. removeFault then runs after the faulty run and checks that nothing
             // appeared there.
             QDir(QString::fromLatin1(kEscape)).removeRecursively();
             rig.removeFault = [] { QVERIFY(!QFileInfo::exists(QString::fromLatin1(kEscape))); };
           },
       .exitCode = 0,
       .content = HostileNames},
  };
  return rows;
}

}  // namespace

class TestFaultsOnDisk : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void faults_data();
  void faults();
};

void TestFaultsOnDisk::faults_data() {
  QTest::addColumn<int>("row");
  // Each data row carries only its index; the row's name labels it in the test output.
  for (size_t i = 0; i < Rows().size(); ++i) QTest::newRow(Rows()[i].name) << int(i);
}

void TestFaultsOnDisk::faults() {
  QFETCH(int, row);
  // The index was made from the same static list, so it is always in range.
  RunFaultRow(Rows()[size_t(row)]);
}

}  // namespace lumvane

// A GUI-less main, because the test only drives processes and files.
QTEST_GUILESS_MAIN(lumvane::TestFaultsOnDisk)
#include "TestFaultsOnDisk.moc"
