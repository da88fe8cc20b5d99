#pragma once
// What the tool windows share: placing controls by twips and showing a window modally.

#include <QRect>

class QWidget;

// A control's place given in twips, in pixels.
QRect twipsRect(int left, int top, int width, int height);

// Shows a tool window modally, with no owner, and returns when it has closed.
void runModal(QWidget& window);
