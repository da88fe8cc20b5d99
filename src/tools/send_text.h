#pragma once
// What a tool window's Send does with its text.

#include <QString>

struct EditorContext;

namespace tools {

// Adds characters at the end of the document, taken into its mode (a character a Windows-1252
// page has no byte for refuses the whole text, with a message). The caret then stands after
// them, the end in view. False when refused.
bool sendText(const EditorContext& editor, const QString& text);

} // namespace tools
