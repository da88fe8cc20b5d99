#include "transfer_commands.h"

#include "document/file_commands.h"
#include "transfer_filters.h"

namespace transfer {

bool importFragment(const EditorContext& editor, const QString& filter) {
    return document::appendFileFromDialog(editor, filter);
}

bool exportDocument(const EditorContext& editor, const QString& filter) {
    return document::saveTextThroughDialog(editor, filter);
}

bool appendWebPage(const EditorContext& editor) {
    return document::appendFileFromDialog(editor, appendPageFilter, appendPageSeparator);
}

} // namespace transfer
