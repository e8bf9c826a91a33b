#include "splash/SplashScreenEx.h"

#include <QKeyEvent>
#include <QPainter>

namespace lumvane {

CSplashScreenEx::CSplashScreenEx(QWidget* owner, const QString& text, int /*timeoutMs*/, unsigned /*style*/)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), text_(text) {
  setAccessibleName(text);
}

bool CSplashScreenEx::SetBitmap(const QImage& image, QRgb /*transparent*/) {
  if (image.isNull()) return false;
  image_ = image;
  textRect_ = image.rect();
  resize(image.size());
  return true;
}

void CSplashScreenEx::Show() { show(); }

void CSplashScreenEx::Hide() {
  hide();
  deleteLater();
}

void CSplashScreenEx::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
  painter.setFont(font_);
  painter.setPen(color_);
  painter.drawText(textRect_, Qt::AlignVCenter | Qt::TextWordWrap, text_);
}

void CSplashScreenEx::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Q_EMIT escapePressed();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace lumvane
