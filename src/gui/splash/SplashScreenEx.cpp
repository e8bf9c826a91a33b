/*
 * A shaped, borderless splash window: SetBitmap fixes its size, mask and position, paintEvent
 * draws the picture and then the text over it, and Show and Hide run optional opacity fades. The
 * single-shot timer that Show starts calls Hide, whose fade-out or direct path ends in
 * FinishHiding, which emits hidden. SetBitmap resets the text rectangle, so SetTextRect belongs
 * after it.
 */
#include "splash/SplashScreenEx.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>

#include "grid/DrawTextAlignment.h"
#include "splash/BitmapToRegion.h"
#include "splash/WindowFading.h"

namespace lumvane {

CSplashScreenEx::CSplashScreenEx(QWidget* owner, const QString& text, int timeoutMs, unsigned style)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint),
      text_(text),
      timeoutMs_(std::max(0, timeoutMs)),
      style_(style),
      textFont_(QGuiApplication::font()) {
  setObjectName(QStringLiteral("CSplashScreenEx"));
  setAccessibleName(text);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::ArrowCursor);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &CSplashScreenEx::Hide);
}

bool CSplashScreenEx::SetBitmap(const QImage& image, QRgb transparent) {
  if (image.isNull()) return false;
  image_ = image;
  setFixedSize(image.size());
  textRect_ = image.rect();
  // Placed after the size is fixed, since the centring reads width() and height(): a 1920 × 1080
  // screen at the origin and a 300 × 167 picture give (810, 456).
  PlaceByStyle();
  // Tolerance 0 means only pixels of exactly `transparent` are cut away.
  setMask(BitmapToRegion(image, transparent, 0));
  update();
  return true;
}

bool CSplashScreenEx::SetBitmap(const QString& path, QRgb transparent) { return SetBitmap(QImage(path), transparent); }

void CSplashScreenEx::PlaceByStyle() {
  if (style_ & CSS_CENTERSCREEN) {
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  } else if ((style_ & CSS_CENTERPARENT) && parentWidget() != nullptr) {
    const QRect owner = parentWidget()->window()->frameGeometry();
    move(owner.x() + (owner.width() - width()) / 2, owner.y() + (owner.height() - height()) / 2);
  }
}

void CSplashScreenEx::SetTextFont(const QFont& font) {
  textFont_ = font;
  update();
}

void CSplashScreenEx::SetTextRect(const QRect& rect) {
  textRect_ = rect;
  update();
}

void CSplashScreenEx::SetTextColor(const QColor& color) {
  textColor_ = color;
  update();
}

void CSplashScreenEx::SetTextFormat(unsigned format) { textFormat_ = format; }

void CSplashScreenEx::Show() {
  hiding_ = false;
  if (fade_) fade_->stop();
  const bool fadeIn = (style_ & CSS_FADEIN) && WindowsCanFade();
  // Opacity 0 before show() keeps the window from appearing at full strength before the fade-in
  // starts from the current value.
  setWindowOpacity(fadeIn ? 0.0 : 1.0);
  show();
  raise();
  activateWindow();
  setFocus(Qt::OtherFocusReason);
  if (fadeIn) {
    fade_ = new QPropertyAnimation(this, "windowOpacity", this);
    fade_->setDuration(kFadeInMs);
    fade_->setEndValue(1.0);
    fade_->start(QAbstractAnimation::DeleteWhenStopped);
  }
  if (timeoutMs_ > 0) timer_.start(timeoutMs_);
}

void CSplashScreenEx::Hide() {
  // The timer stops even on the early return, so a manual Hide keeps a pending time-out from
  // firing later.
  timer_.stop();
  if (hiding_ || !isVisible()) return;
  hiding_ = true;
  if (fade_) fade_->stop();
  // Without the fade-out style, or where windows cannot fade, hiding happens at once.
  if (!((style_ & CSS_FADEOUT) && WindowsCanFade())) {
    FinishHiding();
    return;
  }
  fade_ = new QPropertyAnimation(this, "windowOpacity", this);
  fade_->setDuration(kFadeOutMs);
  fade_->setEndValue(0.0);
  connect(fade_, &QPropertyAnimation::finished, this, &CSplashScreenEx::FinishHiding);
  fade_->start(QAbstractAnimation::DeleteWhenStopped);
}

void CSplashScreenEx::FinishHiding() {
  hiding_ = false;
  hide();
  // Opacity goes back to 1 so that a later Show without fade-in does not leave the window
  // invisible.
  setWindowOpacity(1.0);
  Q_EMIT hidden();
}

void CSplashScreenEx::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
  painter.setFont(textFont_);
  painter.setPen(textColor_);
  painter.drawText(textRect_, DrawTextAlignment(textFormat_), text_);
}

void CSplashScreenEx::keyPressEvent(QKeyEvent* event) {
  // Escape ends the program in every style, even while start-up still
  // waits for the network.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    Q_EMIT escapePressed();
    return;
  }
  // With CSS_HIDEONCLICK every other key hides the window; otherwise the key goes on to QWidget.
  if (style_ & CSS_HIDEONCLICK) {
    event->accept();
    Hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CSplashScreenEx::mousePressEvent(QMouseEvent* event) {
  if (style_ & CSS_HIDEONCLICK) {
    event->accept();
    Hide();
    return;
  }
  QWidget::mousePressEvent(event);
}

}  // namespace lumvane
