#include "login/CExplorer1.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace lumvane {

CExplorer1::CExplorer1(QWebEngineProfile& profile, QWidget* parent) : QWebEngineView(parent) {
  // The page is the view's child, so it goes before the profile it uses.
  setPage(new QWebEnginePage(&profile, this));
}

void CExplorer1::Navigate(const QString& address) { load(QUrl::fromUserInput(address)); }

QWebEngineView* CExplorer1::createWindow(QWebEnginePage::WebWindowType) { return this; }

}  // namespace lumvane
