#include "splash/SplashPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace lumvane {
namespace {

// A rounded card with a folder tab on its top left: an album.
QPainterPath CardShape() {
  QPainterPath card;
  card.addRoundedRect(QRectF(0, 14, kSplashWidth, kSplashHeight - 14), 14, 14);
  QPainterPath tab;
  tab.addRoundedRect(QRectF(0, 0, 132, 40), 10, 10);
  return card.united(tab).simplified();
}

void DrawPhotoFrame(QPainter& painter, const QRectF& frame, qreal angle, const QColor& fill) {
  painter.save();
  painter.translate(frame.center());
  painter.rotate(angle);
  const QRectF box(-frame.width() / 2, -frame.height() / 2, frame.width(), frame.height());
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 70));
  painter.drawRoundedRect(box, 3, 3);
  painter.setBrush(fill);
  painter.drawRect(box.adjusted(5, 5, -5, -14));
  painter.restore();
}

}  // namespace

QImage SplashPicture() {
  QImage image(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
  image.fill(kSplashTransparent);
  const QPainterPath shape = CardShape();

  // The shape itself without antialiasing: its edge pixels must be either
  // the cut-away colour or the picture's own.
  QImage inside(image.size(), QImage::Format_RGB32);
  inside.fill(Qt::black);
  {
    QPainter mask(&inside);
    mask.setRenderHint(QPainter::Antialiasing, false);
    mask.fillPath(shape, Qt::white);
  }

  QImage body(image.size(), QImage::Format_RGB32);
  {
    QPainter painter(&body);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QLinearGradient background(0, 0, kSplashWidth, kSplashHeight);
    background.setColorAt(0.0, QColor(27, 94, 124));
    background.setColorAt(1.0, QColor(31, 42, 88));
    painter.fillRect(body.rect(), background);
    painter.fillRect(QRectF(0, 0, 132, 40), QColor(38, 121, 152));

    DrawPhotoFrame(painter, QRectF(196, 64, 74, 62), 8, QColor(242, 178, 92, 150));
    DrawPhotoFrame(painter, QRectF(176, 78, 74, 62), -6, QColor(120, 196, 214, 150));

    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(22);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(14, 6, 116, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lumvane"));

    painter.setPen(QPen(QColor(255, 255, 255, 60), 1));
    painter.drawLine(QPointF(30, 154), QPointF(270, 154));
  }

  for (int y = 0; y < image.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    const auto* in = reinterpret_cast<const QRgb*>(body.constScanLine(y));
    const auto* shapeRow = reinterpret_cast<const QRgb*>(inside.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (shapeRow[x] != qRgb(255, 255, 255)) continue;
      // A pixel of the picture that happens to have the cut-away colour
      // would be cut out of the window: move it one step.
      out[x] = in[x] == kSplashTransparent ? qRgb(213, 120, 120) : in[x];
    }
  }
  return image;
}

QString SplashText() { return QStringLiteral("人人网相册批量下载\n正在读取配置，请稍候……\n按 Esc 退出"); }

}  // namespace lumvane
