// https transfers check the server's certificate: a server with a
// self-signed certificate, which answers a client that skips the check, is
// refused. The server is openssl's own test server on 127.0.0.1.

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "WebTestSupport.h"
#include "platform/LoopbackListener.h"
#include "web/UrlSource.h"

namespace lumvane {
namespace {

bool Run(const QString& program, const QStringList& arguments, const QString& folder) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(program, arguments);
  return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The HTTP status a client that skips the check gets, or 0.
int StatusWithoutCheck(const QString& curl, const QString& url) {
  QProcess process;
  process.start(curl, {"-k", "-s", "-o", "/dev/null", "-w", "%{http_code}", "--max-time", "5", url});
  if (!process.waitForFinished(10000)) return 0;
  return process.readAllStandardOutput().toInt();
}

}  // namespace

class TestTlsVerification : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void selfSignedCertificateIsRefused();
};

void TestTlsVerification::selfSignedCertificateIsRefused() {
  tests::KeepProxiesOut();
  const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
  const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
  if (openssl.isEmpty() || curl.isEmpty()) QSKIP("needs the openssl and curl programs");
  QTemporaryDir folder;
  QVERIFY(
      Run(openssl,
          {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "key.pem",
           "-out", "cert.pem", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
          folder.path()));
  quint16 port = 0;
  {
    LoopbackListener probe;
    QVERIFY(probe.Listen(0));
    port = probe.Port();
  }
  QProcess server;
  server.setWorkingDirectory(folder.path());
  server.start(openssl, {"s_server", "-accept", "127.0.0.1:" + QString::number(port), "-cert", "cert.pem", "-key",
                         "key.pem", "-www", "-quiet"});
  QVERIFY(server.waitForStarted(10000));
  const QString url = "https://127.0.0.1:" + QString::number(port) + "/";
  QElapsedTimer timer;
  timer.start();
  int status = 0;
  while ((status = StatusWithoutCheck(curl, url)) != 200 && timer.elapsed() < 10000) QThread::msleep(100);
  QCOMPARE(status, 200);  // the server answers a client that skips the check

  HttpSession session{QString()};
  UrlSource source(session);
  QVERIFY(!source.Get(tests::LenientRequest(url), 0));
  QVERIFY(source.responseHeaders.isEmpty());

  server.kill();
  server.waitForFinished(5000);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestTlsVerification)
#include "TestTlsVerification.moc"
