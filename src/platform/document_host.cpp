#include "document_host.h"

DocumentHost::DocumentHost() : QsciScintillaBase(nullptr) {
    // Never shown, never painted: nothing for it to lay out or colour.
    setAttribute(Qt::WA_DontShowOnScreen);
    SendScintilla(SCI_SETMODEVENTMASK, 0L);
}

QByteArrayView DocumentHost::buffer() const {
    auto* self = const_cast<DocumentHost*>(this);
    const auto* data = reinterpret_cast<const char*>(self->SendScintilla(SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, length());
}

qint64 DocumentHost::length() const {
    return const_cast<DocumentHost*>(this)->SendScintilla(SCI_GETLENGTH);
}
