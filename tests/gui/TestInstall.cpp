// `cmake --install` into a temporary prefix: the two programs, the desktop
// entry (clean for desktop-file-validate), the hicolor icons and the
// AppStream metadata (clean for appstreamcli).

#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/AppIcon.h"

namespace lumvane {

// QtTest runs initTestCase first, so a single install into prefix_ serves every later slot. Each
// of those slots checks one part of the installed tree.
class TestInstall : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void programs();
  void desktopEntry();
  void icons();
  void metadata();

 private:
  // Builds the absolute path of an installed file from a path relative to the prefix, such as
  // "bin/lumvane".
  QString Installed(const QString& path) const { return prefix_.path() + u'/' + path; }
  // Runs `program` with `arguments`; fails the test with its output unless it ends with 0.
  static void RunClean(const QString& program, const QStringList& arguments);

  // The directory lives as long as the test object, so every slot sees the same install.
  // QTemporaryDir deletes it when the object is destroyed.
  QTemporaryDir prefix_;
};

// The program is searched for on PATH, and a missing tool fails with a hint rather than a vague
// start error. Stdout and stderr are merged so the failure message carries both. The run gets up
// to 120 seconds and must exit normally with code 0; a crash fails even when no exit code was set.
void TestInstall::RunClean(const QString& program, const QStringList& arguments) {
  const QString found = QStandardPaths::findExecutable(program);
  QVERIFY2(!found.isEmpty(), qPrintable(program + u" is missing: scripts/setup.sh installs it"));
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(found, arguments);
  QVERIFY(process.waitForFinished(120000));
  const QString output = QString::fromUtf8(process.readAll());
  QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
           qPrintable(program + u' ' + arguments.join(u' ') + u":\n" + output));
}

void TestInstall::initTestCase() {
  QVERIFY(prefix_.isValid());
  // The cmake binary and the build directory come in as compile-time string macros. The install
  // goes into the temporary prefix, never into the system.
  RunClean(QStringLiteral(LUMVANE_CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(LUMVANE_BUILD_DIR),
                                                   QStringLiteral("--prefix"), prefix_.path()});
}

// Both programs must be executable files, and the command-line one must also run "--help" to a
// zero exit.
void TestInstall::programs() {
  for (const QString& program : QStringList{"bin/lumvane", "bin/lumvane-cli"}) {
    const QFileInfo file(Installed(program));
    QVERIFY2(file.isFile() && file.isExecutable(), qPrintable(file.filePath()));
  }
  RunClean(Installed(QStringLiteral("bin/lumvane-cli")), {QStringLiteral("--help")});
}

// The file name is derived from kAppId, the same id the Icon line must name. Each expected line is
// matched with a newline on both sides, so only a whole line counts.
void TestInstall::desktopEntry() {
  const QString entry = Installed(u"share/applications/" + QLatin1String(kAppId) + u".desktop");
  QVERIFY(QFileInfo(entry).isFile());
  RunClean(QStringLiteral("desktop-file-validate"), {entry});
  QFile file(entry);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  QVERIFY(text.contains(u"\nExec=lumvane --from-desktop\n"));
  QVERIFY(text.contains(u"\nIcon=" + QLatin1String(kAppId) + u'\n'));
}

void TestInstall::icons() {
  // There is one PNG per size from AppIconSizes, in the hicolor "NxN" folder. Each must be
  // readable and exactly N by N pixels.
  for (int size : AppIconSizes()) {
    const QString icon =
        Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + QLatin1String(kAppId) + u".png");
    QImageReader reader(icon);
    QVERIFY2(reader.canRead(), qPrintable(icon));
    QCOMPARE(reader.size(), QSize(size, size));
  }
}

void TestInstall::metadata() {
  const QString metainfo = Installed(u"share/metainfo/" + QLatin1String(kAppId) + u".metainfo.xml");
  QVERIFY(QFileInfo(metainfo).isFile());
  // "--no-net" keeps appstreamcli from going online during validation.
  RunClean(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
}

}  // namespace lumvane

QTEST_MAIN(lumvane::TestInstall)
#include "TestInstall.moc"
