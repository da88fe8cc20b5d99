#pragma once
// The keys of a plain text box as a table. Every row starts from the same text with the caret
// after "th", presses its keys, types "#", and gives the bytes that follow: the "#" shows where
// the caret went and what a selection held.

#include "platform/textbox.h"
#include <QByteArray>
#include <QKeySequence>

namespace key_table {

inline const QByteArray startText = "one two\r\nthree four\r\nfive";
inline constexpr int startCaret = 11;

// Columns "keys" (QKeySequence) and "bytes" (QByteArray).
void addColumns();
void addRow(const char* name, const QKeySequence& keys, const QByteArray& bytes);
// The keys every plain box has, and the programmer keys that must do nothing.
void addPlainRows();
void addNothingRows();
// Runs the current row on the box, which must be shown and focused.
void runRow(TextBox& box);

} // namespace key_table
