#include "document_commands.h"

#include "document.h"
#include "platform/platform.h"

namespace document {

FileServices servicesOf(const EditorContext& editor) {
    return {editor.cmndlg, *editor.platform.messages, *editor.platform.files};
}

bool appendFileFromDialog(const EditorContext& editor, const QString& filter,
                          QByteArrayView separator) {
    return appendThroughDialog(servicesOf(editor), filter, editor.document, separator);
}

bool saveTextThroughDialog(const EditorContext& editor, const QString& filter) {
    const TextBox& text = editor.document.txtscript();
    return saveThroughDialog(servicesOf(editor), filter, [&text] { return text.bytes(); });
}

} // namespace document
