/*
 * Renders the start-up configuration as a line-based plain-text reply, and the update page as a
 * small HTML page.
 */
#include "samplesite/StartupConfigPage.h"

#include "samplesite/SiteText.h"

namespace lumvane {
namespace {

// Each newline in a value becomes a backslash followed by the newline, so a field can run on to
// the next line.
QString ConfigField(QString text) { return text.replace(u'\n', QStringLiteral("\\\n")); }

}  // namespace

SitePage StartupConfigPage(const StartupConfig& config) {
  QStringList sources;
  for (const QString& name : config.sourceNames) sources.append(ConfigField(name));
  // For example, version "1.0" and update address U give the line "fields=1.0|U". The source names
  // are joined the same way with '|'.
  return {u"LUMVANE-CONFIG 1\nentry " + config.product + u"\nfields=" + ConfigField(config.version) + u'|' +
              ConfigField(config.updateUrl) + u"\nsources=" + sources.join(u'|') + u'\n',
          "text/plain", PageStyle{}};
}

SitePage UpdatePage(const StartupConfig& config) {
  return {HtmlDocument(QStringLiteral("Lumvane 更新"), PageCharset::Utf8,
                       u"<h1>Lumvane " + HtmlText(config.version) + u"</h1>\n<p>新版本说明</p>"),
          "text/html", PageStyle{}};
}

}  // namespace lumvane
