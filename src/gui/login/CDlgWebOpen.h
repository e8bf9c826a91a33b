#pragma once
// The sign-in window (template 133): an address field, "打开" and a browser
// on the program's sign-in profile, whose cookies are the HTTP client's.
// The user signs in on the site's own pages and closes the window by hand,
// as its caption says.

#include <QDialog>
#include <QHash>

class QLabel;
class QLineEdit;
class QPushButton;
class QUrl;
class QWebEngineProfile;

namespace lumvane {

class CExplorer1;

class CDlgWebOpen : public QDialog {
  Q_OBJECT

 public:
  enum ControlId : int {
    IDC_WEB_ADDRESS = 1001,  // the address field
    IDC_WEB_BROWSER = 1025,  // the browser
    IDC_WEB_OPEN = 1026,     // "打开", the default button
  };

  CDlgWebOpen(QWebEngineProfile& profile, QWidget* owner);

  QWidget* Control(int id) const { return controls_.value(id); }
  CExplorer1& Browser() const { return *browser_; }

  // The address to open when the window opens; empty: the clipboard's text
  // goes into the field and nothing is opened.
  QString StartAddress;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnOpen();
  void OnPageAddress(const QUrl& url);
  void CentreOverOwner();

  QHash<int, QWidget*> controls_;
  QLabel* label_ = nullptr;
  QLineEdit* address_ = nullptr;
  QPushButton* open_ = nullptr;
  CExplorer1* browser_ = nullptr;
  bool opened_ = false;
};

}  // namespace lumvane
