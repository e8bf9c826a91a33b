#pragma once
// The start-up splash: a borderless window shaped to its picture (one
// colour cut away), with a text over it. It fades in and out where windows
// can fade, hides itself after an optional time-out (or on a click or key
// with CSS_HIDEONCLICK), and tells its owner when Escape is pressed on it:
// the program then ends.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QPropertyAnimation;

namespace lumvane {

// Style bits of the splash.
inline constexpr unsigned CSS_FADEIN = 0x01;        // fade in when shown (500 ms)
inline constexpr unsigned CSS_FADEOUT = 0x02;       // fade out when hidden (200 ms)
inline constexpr unsigned CSS_SHADOW = 0x04;        // left to the window manager here
inline constexpr unsigned CSS_CENTERSCREEN = 0x08;  // centred on the screen
inline constexpr unsigned CSS_CENTERPARENT = 0x10;  // centred over the owner (without CSS_CENTERSCREEN)
inline constexpr unsigned CSS_HIDEONCLICK = 0x20;   // a click or a key hides it

class CSplashScreenEx : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFadeInMs = 500;
  static constexpr int kFadeOutMs = 200;

  // `timeoutMs` 0: stays until hidden. Created hidden; `owner` may be null.
  CSplashScreenEx(QWidget* owner, const QString& text, int timeoutMs, unsigned style);

  // Takes the picture: the window's size and shape (every pixel but those
  // of `transparent`), the text rectangle (the whole picture) and the
  // position the style asks for. False, and nothing changed, for a null
  // picture.
  bool SetBitmap(const QImage& image, QRgb transparent);
  bool SetBitmap(const QString& path, QRgb transparent);
  void SetTextFont(const QFont& font);
  void SetTextRect(const QRect& rect);
  void SetTextColor(const QColor& color);
  // DT_… flags (table/DrawTextFlags.h); the text is not redrawn.
  void SetTextFormat(unsigned format);

  // Places and shows the window (fading in with CSS_FADEIN) and takes the
  // keyboard, so that Escape reaches it; starts the time-out.
  void Show();
  // Fades out with CSS_FADEOUT, then hides; the time-out stops.
  void Hide();

  QString Text() const { return text_; }
  QRect TextRect() const { return textRect_; }
  bool TimerActive() const { return timer_.isActive(); }

 Q_SIGNALS:
  void escapePressed();
  // The window is hidden (after its fade-out).
  void hidden();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void PlaceByStyle();
  void FinishHiding();

  const QString text_;
  const int timeoutMs_;
  const unsigned style_;
  QImage image_;
  QFont textFont_;
  QRect textRect_;
  QColor textColor_ = Qt::black;
  unsigned textFormat_ = 0x15;  // centred both ways, word break
  QTimer timer_;
  QPointer<QPropertyAnimation> fade_;
  bool hiding_ = false;
};

}  // namespace lumvane
