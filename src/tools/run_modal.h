#pragma once
// Showing a tool window modally, as the Tools menu's windows are shown.

class QWidget;

// Shows a tool window modally, with no owner, and returns when it has closed.
void runModal(QWidget& window);
