/*
 * Assembles the sample site's content from the options. Every build gets the start-up
 * configuration. Demo content adds the demo users, the Zhan site, an anonymous profile name, a
 * private user and the sign-in account. A list of synthetic album specs adds one more user. One
 * PictureMint makes every cover and picture across all of these. The visitor name and the
 * compression override run last, so they see every user added before them.
 */
#include "samplesite/SampleContentBuilder.h"

#include "samplesite/DemoRenrenUsers.h"
#include "samplesite/DemoZhanSite.h"
#include "samplesite/PictureMint.h"
#include "samplesite/SampleHosts.h"

namespace lumvane {
namespace {

// Builds one user whose albums follow the specs in order. Album ids count up from
// kFirstSyntheticAlbumId, so three specs get that id, +1 and +2. Each album gets pictureCount
// pictures titled with the album name, a space and a 1-based number ("Trip 1", "Trip 2"), and it
// reports exactly that count. A spec with a count of 0 or less gives an album with only a cover.
SampleUser SyntheticUser(PictureMint& mint, const std::vector<SyntheticAlbum>& albums) {
  SampleUser user;
  user.id = kSyntheticUserId;
  user.name = QStringLiteral("基准用户");
  user.profileName = "jizhun";
  quint64 albumId = kFirstSyntheticAlbumId;
  for (const SyntheticAlbum& spec : albums) {
    SampleAlbum album;
    album.id = albumId++;
    album.name = spec.name;
    album.cover = mint.MakeCover();
    for (int i = 1; i <= spec.pictureCount; ++i) {
      album.pictures.push_back(
          mint.Make({.format = spec.format, .size = spec.pictureSize, .title = spec.name + u' ' + QString::number(i)}));
    }
    album.reportedCount = spec.pictureCount;
    user.albums.push_back(std::move(album));
  }
  return user;
}

// Every build carries this configuration, demo content or not. Its update address is on the config
// host.
StartupConfig DemoStartupConfig() {
  StartupConfig config;
  config.version = QStringLiteral("14.12.29.01");
  config.updateUrl = HostUrl(kConfigHost, QStringLiteral("/update.html"));
  config.sourceNames = {
      QStringLiteral("腾讯QQ"),   QStringLiteral("百度相册"),  QStringLiteral("网易相册"), QStringLiteral("人人网"),
      QStringLiteral("新浪微博"), QStringLiteral("56相册"),    QStringLiteral("POCO"),     QStringLiteral("又拍网"),
      QStringLiteral("51相册"),   QStringLiteral("ZOL"),       QStringLiteral("PChome"),   QStringLiteral("淘宝"),
      QStringLiteral("美空"),     QStringLiteral("宝宝树"),    QStringLiteral("太平洋"),   QStringLiteral("虎扑"),
      QStringLiteral("京东"),     QStringLiteral("Instagram"), QStringLiteral("花瓣"),     QStringLiteral("LOFTER")};
  return config;
}

// The pages greet the owner of the albums shown as the visitor's own.
QString VisitorName(const SampleSiteContent& content) {
  // The first user marked visitorsOwn wins. When there is none, for example when only the
  // synthetic user is present, the pages greet a fixed fallback name.
  for (const SampleUser& user : content.users) {
    if (user.visitorsOwn) return user.name;
  }
  return QStringLiteral("访客");
}

void ApplyCompression(SampleSiteContent& content, PageCompression compression) {
  // AsContent keeps each style's gzip flag as the content set it. All turns gzip on for every user
  // and Zhan site, and any other value turns it off for all of them.
  if (compression == PageCompression::AsContent) return;
  const bool gzip = compression == PageCompression::All;
  for (SampleUser& user : content.users) user.style.gzip = gzip;
  for (ZhanSite& site : content.zhanSites) site.style.gzip = gzip;
}

}  // namespace

SampleSiteContent BuildSampleSiteContent(const SampleSiteOptions& options) {
  SampleSiteContent content;
  content.startup = DemoStartupConfig();
  PictureMint mint;
  if (options.demoContent) {
    content.users = MakeDemoRenrenUsers(mint);
    content.zhanSites.push_back(MakeDemoZhanSite(mint));
    content.anonymousProfileNames = {"wuming"};
    content.users.push_back(MakeDemoPrivateUser(mint));
    content.signIn = DemoSignInAccount();
  }
  // The synthetic user goes after the demo users, private user included, so it is always last in
  // content.users.
  if (!options.syntheticAlbums.empty()) content.users.push_back(SyntheticUser(mint, options.syntheticAlbums));
  content.visitorName = VisitorName(content);
  ApplyCompression(content, options.compression);
  return content;
}

}  // namespace lumvane
