#include "send_text.h"

#include "document/document.h"
#include "document/editor_context.h"
#include "platform/textbox.h"

namespace tools {

bool sendText(const EditorContext& editor, const QString& text) {
    if (text.isEmpty())
        return true;
    TextBox& box = editor.document.txtscript();
    if (!box.appendText(text))
        return false;
    box.showEnd();
    return true;
}

} // namespace tools
