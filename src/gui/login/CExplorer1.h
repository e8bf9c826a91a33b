#pragma once
// The browser of the sign-in window (control 1025): a web view on the
// program's sign-in profile. Pages that open another window (a link with a
// target, window.open) open in this one, as a small sign-in window should.

#include <QWebEngineView>

class QWebEngineProfile;

namespace lumvane {

class CExplorer1 : public QWebEngineView {
  Q_OBJECT

 public:
  CExplorer1(QWebEngineProfile& profile, QWidget* parent);

  // Goes to `address` as typed: text that is no address gets the browser's
  // own error page.
  void Navigate(const QString& address);

 protected:
  QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;
};

}  // namespace lumvane
