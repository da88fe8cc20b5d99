#pragma once
// Drawing helpers for the help pictures: a window's client image gets a caption bar and
// border, images are laid over each other, and the result is fitted to a picture box.

#include <QImage>
#include <QString>

namespace shots {

// The client image inside a plain window frame whose caption bar shows the window's icon at
// its left, then `title`.
QImage framed(const QImage& client, const QString& title);
// Where framed() draws the icon.
QRect iconPlace();

// `top` drawn over `bottom` with its top-left corner at `at`; the picture grows to hold both.
QImage overlay(const QImage& bottom, const QImage& top, QPoint at);

// Scaled down (never up) until it covers `box`, then cut to it from the top-left corner.
QImage fit(const QImage& image, QSize box);

// The image at its own size, moved so that its point `anchor` (a framed window's icon) lands
// on `target` of the picture, then cut to `box`; the picture is dark where it does not reach.
// Unscaled, so the icon stays small enough for a square over it to leave the title readable.
QImage fitAt(const QImage& image, QSize box, QPoint anchor, QPoint target);

} // namespace shots
