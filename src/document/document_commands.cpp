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

bool appendNamedFile(const EditorContext& editor, const QString& filter, const QString& path) {
    editor.cmndlg.Filter = filter;
    editor.cmndlg.FileName = path;
    return appendFile(servicesOf(editor), path, editor.document);
}

bool saveTextThroughDialog(const EditorContext& editor, const QString& filter) {
    const TextBox& text = editor.document.txtscript();
    return saveThroughDialog(servicesOf(editor), filter, [&text] { return text.bytes(); });
}

bool sendText(const EditorContext& editor, const QString& text) {
    if (text.isEmpty())
        return true;
    TextBox& box = editor.document.txtscript();
    if (!box.appendText(text))
        return false;
    box.showEnd();
    return true;
}

} // namespace document
