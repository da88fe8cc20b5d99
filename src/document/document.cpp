#include "document.h"

Document::Document(TextBox& text, QObject* parent) : QObject(parent), m_text(text) {}

void Document::setDocmodified(VbBool modified) {
    m_unsavedText = modified == VbTrue;
    if (modified == m_docmodified)
        return;
    m_docmodified = modified;
    emit modifiedChanged(modified == VbTrue);
}
