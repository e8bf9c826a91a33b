/*
 * Runs the sample site from the constructor and routes a test session's HTTP connect-to mappings
 * to it. ScriptPictureHost then redirects one host to the scripted picture server. Settings and
 * fetch recording change the session's dialog settings and fetcher factory.
 */
#include "DownloadJobRig.h"

#include <QDirIterator>
#include <QFile>

#include "settings/SiteKind.h"
#include "web/HttpSession.h"

namespace lumvane {

SampleSiteContent OneAlbum(int count) {
  SampleSiteOptions options;
  options.demoContent = false;
  options.syntheticAlbums.push_back({QStringLiteral("相册"), count, 2000});
  return BuildSampleSiteContent(options);
}

// The site starts before the session is made, since the session's connect-to mappings need the
// site's port.
DownloadJobRig::DownloadJobRig(SampleSiteContent content) : site_(std::move(content)) {
  site_.Start();
  session_ = std::make_unique<TestSession>(ConnectTo());
}

// Rows can only be ticked once the list exists, hence this order.
void DownloadJobRig::List(const QString& address, const std::vector<int>& rows) {
  Session().ListAlbums(address);
  Session().TickRows(rows);
}

void DownloadJobRig::SetOptions(quint16 options) { Session().dlg.Settings.SetOptions(SITE_RENREN, options); }

// Only thread count and minimum size change; the other saved parameters are read back and kept.
void DownloadJobRig::SetParams(int threads, int minKb) {
  DownloadParams params = Session().dlg.Settings.Params(SITE_RENREN);
  params.threadCount = static_cast<quint16>(threads);
  params.minSizeK = static_cast<quint16>(minKb);
  Session().dlg.Settings.SetParams(SITE_RENREN, params);
}

void DownloadJobRig::RecordFetches(RecordingPageFetcher::AfterFetch after) {
  PageFetcherFactory real = Session().app.fetchers;
  // The lambda holds its own copy of the log's shared pointer, so fetchers made later still log
  // after the rig's member is gone.
  Session().app.fetchers = [real, log = log_, after] {
    return std::make_unique<RecordingPageFetcher>(real(), log, after);
  };
}

void DownloadJobRig::ScriptPictureHost(const QByteArray& host, const std::vector<SamplePicture>& served,
                                       const Shape& shape) {
  for (size_t i = 0; i < served.size(); ++i) {
    FixtureScript script;
    script.headers = {{"Content-Type", "image/jpeg"}};
    script.body = Bytes(served[i]);
    if (shape) shape(script, static_cast<int>(i));
    pictures.Serve(served[i].Path(), script);
  }
  Session().app.Http().SetConnectTo(ConnectTo(host));
}

QStringList DownloadJobRig::ConnectTo(const QByteArray& scriptedHost) const {
  QStringList mappings;
  for (const QByteArray& host : SampleSite::HostNames()) {
    const quint16 port = host == scriptedHost ? pictures.Port() : site_.Port();
    mappings.append(SampleSite::ConnectToMapping(host, port));
  }
  return mappings;
}

QByteArray DownloadJobRig::SavedFile(const QString& relativePath) const {
  QFile file(SaveFolder() + relativePath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList DownloadJobRig::SavedTree() const {
  QStringList tree;
  QDirIterator it(SaveFolder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) tree.append(it.next().mid(SaveFolder().size()));
  tree.sort();
  return tree;
}

}  // namespace lumvane
