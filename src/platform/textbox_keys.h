#pragma once
// The keys of a plain multi-line text box, and nothing more: characters, Enter, Tab, Backspace,
// the arrows, Home/End, Page Up/Down, Ctrl with the arrows, Home/End, Backspace and Del by
// word, and Shift with any of the moves to select. The text component's own programmer keys
// (duplicate or swap lines, change case, overtype, zoom) are not among them: such keys do
// nothing. The window's menu accelerators are shortcuts and never reach the box.

#include <QString>
#include <Qt>

namespace textbox_keys {

enum class Kind { Command, Type, Nothing };

struct Outcome {
    Kind kind = Kind::Nothing;
    int command = 0; // the Scintilla message, for Kind::Command
    QString text;    // the characters, for Kind::Type
};

// Which keys the box answers to beyond the plain ones. The document box leaves undo, redo,
// cut, copy, paste, select all and Del to the menu's accelerators; a box in a window without
// a menu (the Script Debugger's) answers them itself, and types a tab with Ctrl+Tab as Tab
// moves the focus there.
enum class Set { Plain, WithEditing };

Outcome forKey(int key, Qt::KeyboardModifiers modifiers, const QString& text, Set set);

// True for the commands that change the text (deletions, Enter, cut and paste).
bool edits(int command);

} // namespace textbox_keys
