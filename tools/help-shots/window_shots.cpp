#include "window_shots.h"

#include <QLinearGradient>
#include <QPainter>

namespace shots {

namespace {
constexpr int border = 3;
constexpr int captionHeight = 20;
constexpr int iconSize = 16;
} // namespace

QRect iconPlace() {
    return {border + 2, border + (captionHeight - iconSize) / 2, iconSize, iconSize};
}

QImage framed(const QImage& client, const QString& title) {
    QImage image(client.width() + 2 * border, client.height() + captionHeight + 2 * border,
                 QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    QPainter painter(&image);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    const QRect caption(border, border, client.width(), captionHeight);
    QLinearGradient gradient(caption.topLeft(), caption.topRight());
    gradient.setColorAt(0, QColor(10, 36, 106));
    gradient.setColorAt(1, QColor(166, 202, 240));
    painter.fillRect(caption, gradient);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawImage(iconPlace(), QImage(QStringLiteral(":/app/icon.png")));
    painter.drawText(caption.adjusted(iconSize + 6, 0, -24, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     title);
    // The close box.
    const QRect close(caption.right() - 18, caption.top() + 3, 15, 14);
    painter.fillRect(close, QColor(212, 208, 200));
    painter.setPen(Qt::black);
    painter.drawLine(close.topLeft() + QPoint(4, 3), close.bottomRight() - QPoint(4, 3));
    painter.drawLine(close.bottomLeft() + QPoint(4, -3), close.topRight() + QPoint(-4, 3));
    painter.drawImage(border, border + captionHeight, client);
    return image;
}

QImage overlay(const QImage& bottom, const QImage& top, QPoint at) {
    const QRect area = bottom.rect() | QRect(at, top.size());
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(QColor(64, 64, 64));
    QPainter painter(&image);
    painter.drawImage(0, 0, bottom);
    painter.drawImage(at, top);
    return image;
}

QImage fit(const QImage& image, QSize box) {
    const double scale = std::min(
        1.0, std::max(double(box.width()) / image.width(), double(box.height()) / image.height()));
    const QImage scaled =
        scale < 1.0 ? image.scaled(qCeil(image.width() * scale), qCeil(image.height() * scale),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    : image;
    QImage result(box, QImage::Format_RGB32);
    result.fill(QColor(64, 64, 64));
    QPainter painter(&result);
    painter.drawImage(0, 0, scaled);
    return result;
}

QImage fitAt(const QImage& image, QSize box, QPoint anchor, QPoint target) {
    QImage result(box, QImage::Format_RGB32);
    result.fill(QColor(64, 64, 64));
    QPainter painter(&result);
    painter.drawImage(target - anchor, image);
    return result;
}

} // namespace shots
