#pragma once
// The connect-to mapping in the browser's terms. Chromium cannot be handed
// curl's HOST:PORT:ADDR:PORT lines, but its host resolver takes rules of
// the form "MAP www.renren.com:80 127.0.0.1:40123": the host name resolves
// to the other address and port while the page keeps its address, its Host
// header and its cookies' domain.

#include <QString>
#include <QStringList>

namespace lumvane {

// The --host-resolver-rules value for `connectTo`; empty when no mapping
// gives a rule. Malformed mappings are skipped.
QString HostResolverRules(const QStringList& connectTo);

// Adds "--host-resolver-rules=…" for `connectTo` to the Chromium flags the
// browser starts with (QTWEBENGINE_CHROMIUM_FLAGS), keeping the flags
// already there. Chromium reads them once, when the first browser of the
// process starts: call this before. A process whose flags already name host
// resolver rules keeps them.
void AddHostResolverRulesToBrowserFlags(const QStringList& connectTo);

}  // namespace lumvane
