// lumvane-samplesite: serves the sample site on a loopback port until killed.
// It prints the port, the host names to map to it, the direct addresses of
// the pictures of the albums asked for with --list-pictures, and "ready".

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <optional>

#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"

namespace lumvane {
namespace {

// "50K", "5M" or a plain number of bytes.
std::optional<qint64> ParseSize(QString text) {
  // The suffix check is case-insensitive and only one suffix is taken off, so "5M" gives unit
  // 1048576 and the text "5", which returns 5242880. Text that does not parse after the chop, such
  // as empty text or "5MK", gives nullopt.
  qint64 unit = 1;
  if (text.endsWith(u'K', Qt::CaseInsensitive)) unit = 1024;
  if (text.endsWith(u'M', Qt::CaseInsensitive)) unit = qint64(1024) * 1024;
  if (unit != 1) text.chop(1);
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  // The limit is divided by the unit before multiplying, so the product can never overflow and is
  // at most 2^40 bytes. For "K" the plain number may be at most 2^30.
  if (!ok || value < 0 || value > (qint64{1} << 40) / unit) return std::nullopt;
  return value * unit;
}

// NAME:COUNT:SIZE[:jpeg|png|gif]
std::optional<SyntheticAlbum> ParseSynthetic(const QString& text) {
  // The format part is optional, so there are three or four parts. For example "pics:10:50K:png"
  // gives album "pics" with 10 pictures of 51200 bytes each as PNG.
  const QStringList parts = text.split(u':');
  if (parts.size() < 3 || parts.size() > 4 || parts[0].isEmpty()) return std::nullopt;
  bool ok = false;
  const int count = parts[1].toInt(&ok);
  const std::optional<qint64> size = ParseSize(parts[2]);
  // Here `ok` still belongs to the count's toInt, because ParseSize keeps its own flag. A count of
  // 0 is accepted and gives an empty album.
  if (!ok || count < 0 || count > 1000000 || !size) return std::nullopt;
  SyntheticAlbum album{parts[0], count, *size, PictureFormat::Jpeg};
  // The format is matched case-insensitively. Jpeg stays the default, and both "jpeg" and "jpg"
  // keep it. Any other word rejects the whole value.
  if (parts.size() == 4) {
    const QString format = parts[3].toLower();
    if (format == u"png") {
      album.format = PictureFormat::Png;
    } else if (format == u"gif") {
      album.format = PictureFormat::Gif;
    } else if (format != u"jpeg" && format != u"jpg") {
      return std::nullopt;
    }
  }
  return album;
}

std::optional<PageCompression> ParseCompression(const QString& text) {
  // "mixed" keeps each user's own compression. All three words must match exactly, in lower case.
  if (text == u"mixed") return PageCompression::AsContent;
  if (text == u"none") return PageCompression::None;
  if (text == u"all") return PageCompression::All;
  return std::nullopt;
}

// An album by its id or its name.
const SampleAlbum* FindAnyAlbum(const SampleSiteContent& content, const QString& key) {
  // A key that parses as an unsigned number is looked up only as an id, so an album whose name is
  // all digits cannot be found by name. The first match in user-then-album order wins. The pointer
  // points into `content` and lives as long as it does.
  bool isId = false;
  const quint64 id = key.toULongLong(&isId);
  for (const SampleUser& user : content.users) {
    for (const SampleAlbum& album : user.albums) {
      if (isId ? album.id == id : album.name == key) return &album;
    }
  }
  return nullptr;
}

// It returns the exit status so that callers can write `return Fail(...)`.
int Fail(QTextStream& err, const QString& message) {
  err << message << Qt::endl;
  return 1;
}

int Run(QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Serves the Lumvane sample site on 127.0.0.1."));
  parser.addHelpOption();
  const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
                                      QStringLiteral("N"), QStringLiteral("0"));
  const QCommandLineOption syntheticOption(
      QStringLiteral("synthetic"),
      QStringLiteral("Adds an album of COUNT pictures of SIZE bytes (K and M suffixes) to the synthetic user."),
      QStringLiteral("NAME:COUNT:SIZE[:jpeg|png|gif]"));
  const QCommandLineOption noDemoOption(QStringLiteral("no-demo"), QStringLiteral("Leaves out the demo content."));
  const QCommandLineOption compressionOption(
      QStringLiteral("compression"), QStringLiteral("Page compression: mixed (as each user has it), none, all."),
      QStringLiteral("MODE"), QStringLiteral("mixed"));
  const QCommandLineOption listOption(QStringLiteral("list-pictures"),
                                      QStringLiteral("Prints the direct picture addresses of an album (id or name)."),
                                      QStringLiteral("ALBUM"));
  const QCommandLineOption sessionOption(
      QStringLiteral("session-pictures"),
      QStringLiteral("Sign-in sessions end after N pictures that need signing in (as if they timed out)."),
      QStringLiteral("N"));
  const QCommandLineOption slowDownOption(
      QStringLiteral("slow-down"),
      QStringLiteral("Answers each picture N times with 429 and Retry-After: 1 before sending it."),
      QStringLiteral("N"));
  parser.addOptions(
      {portOption, syntheticOption, noDemoOption, compressionOption, listOption, sessionOption, slowDownOption});
  // process() handles --help itself and ends the program on unknown options.
  parser.process(app);

  QTextStream out(stdout);
  QTextStream err(stderr);
  SampleSiteOptions options;
  options.demoContent = !parser.isSet(noDemoOption);
  // --synthetic may be repeated. Each value adds one album in the given order, and the first bad
  // value stops the run.
  for (const QString& text : parser.values(syntheticOption)) {
    const std::optional<SyntheticAlbum> album = ParseSynthetic(text);
    if (!album) return Fail(err, u"bad --synthetic value: " + text);
    options.syntheticAlbums.push_back(*album);
  }
  const std::optional<PageCompression> compression = ParseCompression(parser.value(compressionOption));
  if (!compression) return Fail(err, u"bad --compression value: " + parser.value(compressionOption));
  options.compression = *compression;
  bool portOk = false;
  // The default "0" lets the system pick a free port; Port() later reports the real one. The range
  // is checked before the cast to quint16 so that the value cannot wrap.
  const uint port = parser.value(portOption).toUInt(&portOk);
  if (!portOk || port > 65535) return Fail(err, u"bad --port value: " + parser.value(portOption));

  // -1 means sessions are never ended by a picture count. An explicit value must be at least 1.
  int sessionPictures = -1;
  if (parser.isSet(sessionOption)) {
    bool ok = false;
    sessionPictures = parser.value(sessionOption).toInt(&ok);
    if (!ok || sessionPictures < 1) return Fail(err, u"bad --session-pictures value: " + parser.value(sessionOption));
  }

  int slowDowns = 0;
  if (parser.isSet(slowDownOption)) {
    bool ok = false;
    slowDowns = parser.value(slowDownOption).toInt(&ok);
    if (!ok || slowDowns < 0 || slowDowns > 100)
      return Fail(err, u"bad --slow-down value: " + parser.value(slowDownOption));
  }

  // Albums are looked up in the built site's content, which holds both demo and synthetic albums.
  // A bad --list-pictures key therefore exits before any port is opened. The stored pointers stay
  // valid while `site` lives, which is until Run returns.
  SampleSite site(BuildSampleSiteContent(options));
  site.SignIn().EndSessionsAfterPictures(sessionPictures);
  site.SlowDownPictures(slowDowns);
  std::vector<const SampleAlbum*> listed;
  for (const QString& key : parser.values(listOption)) {
    const SampleAlbum* album = FindAnyAlbum(site.Content(), key);
    if (!album) return Fail(err, u"no album " + key);
    listed.push_back(album);
  }
  site.PreparePictures();
  if (!site.Start(static_cast<quint16>(port))) return Fail(err, u"cannot listen on port " + QString::number(port));

  // Output is line based: "port", "hosts", one "connect-to" line per mapping, then one address per
  // listed picture, and "ready" last. The picture lines end in '\n' and are flushed by the
  // Qt::endl after "ready", so a reader has everything once "ready" arrives.
  out << "port " << site.Port() << Qt::endl;
  QStringList hosts;
  for (const QByteArray& host : SampleSite::HostNames()) hosts.append(QString::fromLatin1(host));
  out << "hosts " << hosts.join(u' ') << Qt::endl;
  for (const QString& mapping : site.ConnectToMappings()) out << "connect-to " << mapping << Qt::endl;
  for (const SampleAlbum* album : listed) {
    for (const SamplePicture& picture : album->pictures) out << site.DirectUrl(picture) << '\n';
  }
  out << "ready" << Qt::endl;
  // The event loop runs with no quit path here, so the site serves until the process is killed.
  return QCoreApplication::exec();
}

}  // namespace
}  // namespace lumvane

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("lumvane-samplesite"));
  return lumvane::Run(app);
}
