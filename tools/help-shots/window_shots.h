#pragma once
// Drawing helpers for the help pictures: a window's client image gets a caption bar and
// border, images are laid over each other, and the result is fitted to a picture box.

#include <QImage>
#include <QString>

namespace shots {

// The client image inside a plain window frame with the caption bar showing `title`.
QImage framed(const QImage& client, const QString& title);

// `top` drawn over `bottom` with its top-left corner at `at`; the picture grows to hold both.
QImage overlay(const QImage& bottom, const QImage& top, QPoint at);

// Scaled down (never up) until it covers `box`, then cut to it from the top-left corner.
QImage fit(const QImage& image, QSize box);

} // namespace shots
