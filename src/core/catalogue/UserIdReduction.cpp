/*
 * Reduces an address to a numeric user id. Public page addresses lose their host part. Then the id
 * parameter, the query, the fragment and trailing path pieces are cut away. A name that is not all
 * digits is looked up on its profile page.
 */
#include "catalogue/UserIdReduction.h"

#include "app/LumvaneDlg.h"
#include "catalogue/AlbumListJob.h"
#include "text/MarkerSearch.h"
#include "web/PageFetcher.h"
#include "web/SiteConfig.h"

namespace lumvane {
namespace {

bool IsAllDigits(const QString& text) {
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

}  // namespace

bool ReduceToUserId(CLumvaneDlg& dlg, QString address, QString& userId) {
  const bool publicPage = address.contains(dlg.Sites().pageFragment);
  if (publicPage) {
    CutThrough(address, QStringLiteral(".com/"), true);
    CutAt(address, QStringLiteral("/"));
  }
  CutThrough(address, QStringLiteral("id="), true);
  // A query's further parameters and a fragment are no part of the id.
  for (const char16_t* marker : {u"?", u"&", u"#", u"/album", u"/profile", u"/channel-"})
    CutAt(address, QString::fromUtf16(marker));
  const qsizetype slash = address.lastIndexOf(u'/');
  // A slash at index 0 is left in place; "x/123" keeps "123".
  if (slash > 0) address.remove(0, slash + 1);

  if (!address.isEmpty() && !IsAllDigits(address)) {
    const QString profileUrl = dlg.SiteUrl(publicPage ? SiteHost::Page : SiteHost::Main, u"/" + address);
    QString profile;
    // A failed fetch returns false and leaves userId untouched; a page with neither marker still
    // returns true, with an empty id.
    if (!FetchListPage(dlg, *dlg.NewFetcher(), profileUrl, profile)) return false;
    address = GetBetween(profile, QStringLiteral("pid: '"), QStringLiteral("'"), 0);
    if (address.isEmpty()) address = GetBetween(profile, QStringLiteral("profile_owner ="), QStringLiteral(";"), 0);
  }
  userId = address.trimmed();
  return true;
}

}  // namespace lumvane
