#pragma once
// Shows a tool window modally, with no owner, and returns when it has closed.

class QWidget;

void runModal(QWidget& window);
