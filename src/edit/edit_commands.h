#pragma once
// The Edit menu's commands on the document's text box. Each change of the text goes through
// the box, so it reaches the change handling once; a clipboard that cannot be read or written
// leaves the document and the clipboard as they were.

class Clipboard;
class TextBox;

namespace edit {

void undo(TextBox& box);
void redo(TextBox& box);
void cut(TextBox& box, Clipboard& clipboard);
void copy(TextBox& box, Clipboard& clipboard);
void paste(TextBox& box, Clipboard& clipboard);
void selectAll(TextBox& box);
void deleteAll(TextBox& box);
void deleteSelected(TextBox& box);

} // namespace edit
