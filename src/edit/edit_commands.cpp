/*
 * Thin Edit menu commands on the document's TextBox, with a Clipboard for cut, copy and paste;
 * each change to the text goes through the box's selection setters.
 */
#include "edit_commands.h"

#include "platform/clipboard.h"
#include "platform/textbox.h"

namespace edit {

void undo(TextBox& box) {
    box.undo();
}

void redo(TextBox& box) {
    box.redo();
}

void cut(TextBox& box, Clipboard& clipboard) {
    if (box.byteLength() == 0)
        return;
    // The selection is deleted only after the clipboard accepted it, so a failed write loses no
    // text.
    if (!clipboard.setText(box.SelText()))
        return;
    box.setSelText(QString());
}

void copy(TextBox& box, Clipboard& clipboard) {
    if (box.byteLength() == 0)
        return;
    clipboard.setText(box.SelText());
}

void paste(TextBox& box, Clipboard& clipboard) {
    const std::optional<QString> text = clipboard.text();
    // An empty string that is present still replaces the selection, deleting it.
    if (!text)
        return;
    box.setSelText(*text);
}

void selectAll(TextBox& box) {
    box.setSelStart(0);
    box.setSelLength(box.textLength());
}

void deleteAll(TextBox& box) {
    selectAll(box);
    box.setSelText(QString());
}

void deleteSelected(TextBox& box) {
    box.setSelText(QString());
}

} // namespace edit
