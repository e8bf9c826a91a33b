#pragma once
// The splash window shown while the start-up configuration is fetched.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace lumvane {

inline constexpr unsigned CSS_FADEIN = 0x01;
inline constexpr unsigned CSS_FADEOUT = 0x02;
inline constexpr unsigned CSS_CENTERSCREEN = 0x08;

class CSplashScreenEx : public QWidget {
  Q_OBJECT

 public:
  CSplashScreenEx(QWidget* owner, const QString& text, int timeoutMs, unsigned style);

  bool SetBitmap(const QImage& image, QRgb transparent);
  void SetTextFont(const QFont& font) { font_ = font; }
  void SetTextRect(const QRect& rect) { textRect_ = rect; }
  void SetTextColor(const QColor& color) { color_ = color; }
  void SetTextFormat(unsigned format) { format_ = format; }
  void Show();
  void Hide();

 Q_SIGNALS:
  void escapePressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString text_;
  QImage image_;
  QFont font_;
  QRect textRect_;
  QColor color_ = Qt::black;
  unsigned format_ = 0;
};

}  // namespace lumvane
