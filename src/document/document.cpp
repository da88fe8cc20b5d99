#include "document.h"

Document::Document(QObject* parent) : QObject(parent) {}

void Document::setDocmodified(VbBool modified) {
    m_unsavedText = modified == VbTrue;
    if (modified == m_docmodified)
        return;
    m_docmodified = modified;
    emit modifiedChanged(modified == VbTrue);
}
