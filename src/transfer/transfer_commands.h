#pragma once
// Import, Export and Append from Webpage: the document's own Open and Save procedures with
// other filters (and, for a web page, a line end in front of it).

#include <QString>

struct EditorContext;

namespace transfer {

// Adds a chosen file of the filter's kind at the end of the document.
bool importFragment(const EditorContext& editor, const QString& filter);
// Writes the whole document to a chosen file of the filter's kind.
bool exportDocument(const EditorContext& editor, const QString& filter);
// Adds a line end and then a chosen web page at the end of the document.
bool appendWebPage(const EditorContext& editor);

} // namespace transfer
