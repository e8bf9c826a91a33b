/*
 * Runs the CLI built at the configured path as a child process in a chosen folder. It waits up to
 * two minutes and returns the exit code, the raw standard output and both streams split into
 * lines. A run that does not end in time, or ends abnormally, is killed and returns a result with
 * exit code -1 and nothing read. ConnectToArgs builds the "--connect-to" options that send each
 * sample-site host to a local port.
 */
#include "CliRun.h"

#include <QProcess>

#include "samplesite/SampleSite.h"

namespace lumvane {
namespace {

constexpr int kRunTimeoutMs = 120000;

QStringList Lines(const QByteArray& bytes) {
  QStringList lines = QString::fromUtf8(bytes).split(u'\n');
  // Output ending in a newline would otherwise leave an empty last line in the list.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

QString CliPath() { return QStringLiteral(LUMVANE_CLI_PATH); }

CliResult RunCli(const QString& folder, const QStringList& args) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(CliPath(), args);
  CliResult result;
  if (!process.waitForFinished(kRunTimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.exitCode = process.exitCode();
  result.out = process.readAllStandardOutput();
  result.outLines = Lines(result.out);
  result.errLines = Lines(process.readAllStandardError());
  return result;
}

QStringList ConnectToArgs(quint16 port, const QByteArray& otherHost, quint16 otherPort) {
  QStringList args;
  for (const QByteArray& host : SampleSite::HostNames()) {
    const quint16 to = host == otherHost ? otherPort : port;
    args << QStringLiteral("--connect-to") << SampleSite::ConnectToMapping(host, to);
  }
  return args;
}

}  // namespace lumvane
