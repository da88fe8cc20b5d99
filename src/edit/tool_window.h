#pragma once
// What the Find and Replace windows share: the fixed-size tool-window frame, layout in twips,
// the messages they show and handing the focus back to the document.

#include <QString>

class Form1;
class QWidget;

namespace tool_window {

inline const QString notFound = QStringLiteral("Searched Text Not found!!");
inline const QString completed = QStringLiteral("Completed Replacements!!!");

// A tool window with a close box only, not resizable, client area in twips, Segoe UI 8.25 pt.
void setUp(QWidget& window, const QString& caption, int widthTwips, int heightTwips);
// Places a control: left, top, width, height in twips.
void place(QWidget& control, int left, int top, int width, int height);
// Places a label, widened when the font drawn in place of Segoe UI needs more room.
void placeLabel(QWidget& label, int left, int top, int width, int height);
// Shows the window modeless, in front.
void present(QWidget& window);
// The main window becomes active with the keyboard focus in the document.
void focusDocument(Form1& form);
// An OK box titled with the application title; the focus goes to the document afterwards.
void tell(Form1& form, const QString& text);

} // namespace tool_window
