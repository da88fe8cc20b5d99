#pragma once
// Where controls go and how they look: window layouts are given in twips (15 to a pixel), and
// the faces they were drawn for are replaced here by wider ones, so a caption may need more
// room than its layout gives. The fit functions grow a control just enough, in the direction
// that keeps the window's lines.

#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QMessageBox;
class QAbstractButton;
class QWidget;

namespace layout {

constexpr int twipsPerPixel = 15;

constexpr int px(int twips) {
    return twips / twipsPerPixel;
}
inline QRect rect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
// Places a control: left, top, width, height in twips.
void place(QWidget& control, int left, int top, int width, int height);

// The face the dialogs and tool windows are laid out for, "Segoe UI" (drawn in its
// substitute), at `points`; 8.25 pt unless a window says otherwise.
QFont dialogFont(double points = 8.25);

// Window kinds. A tool window (Find, Replace) has a title and a close box, a fixed client
// area given in twips and the dialog font, and does not keep the program running alone.
void setUpToolWindow(QWidget& window, const QString& caption, int widthTwips, int heightTwips);
// Flags of a fixed-size dialog with a title and a close box only.
inline constexpr Qt::WindowFlags fixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                                    Qt::MSWindowsFixedSizeDialogHint |
                                                    Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Places a label as place() does, widened to the right when its caption needs more room.
void placeLabel(QWidget& label, int left, int top, int width, int height);

// Widens a button to the left, keeping its right edge, until its caption fits with the air
// the style gives a caption.
void fitButtonCaption(QAbstractButton& button);

// Widens a one-line label evenly on both sides, keeping its centre, until its caption fits;
// never past its parent's edges.
void fitLabelCaptionCentred(QLabel& label);

// Moves a control inside a group box below the box's title and frame line, shrinking it when
// the box has no more room below.
void keepInsideFrame(QWidget& control, const QGroupBox& frame);

// Makes a message box wide enough for the window manager to show its whole title beside the
// frame's buttons; Qt sizes the box by its text alone.
void roomForTitle(QMessageBox& box);

} // namespace layout
