#include "document_host.h"

namespace {
// Never a null pointer, which Scintilla takes for a fault, even for nothing.
const char* bytesOf(QByteArrayView data) {
    return data.isEmpty() ? "" : data.data();
}
} // namespace

DocumentHost::DocumentHost() : QsciScintillaBase(nullptr) {
    // Never shown, never painted: nothing for it to lay out or colour.
    setAttribute(Qt::WA_DontShowOnScreen);
    send(SCI_SETMODEVENTMASK, 0);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int length, int, int, int, int, int, int) {
                int kinds = 0;
                if (type & SC_MOD_BEFOREINSERT)
                    kinds |= Insert;
                if (type & SC_MOD_BEFOREDELETE)
                    kinds |= Delete;
                if (type & SC_MOD_CONTAINER)
                    kinds |= ModeStep;
                if (type & SC_MOD_INSERTCHECK)
                    kinds |= InsertCheck;
                if (type & SC_PERFORMED_USER)
                    kinds |= ByUser;
                emit modifying(kinds, length);
            });
}

long DocumentHost::send(unsigned int msg, unsigned long wParam, long lParam) const {
    return const_cast<DocumentHost*>(this)->SendScintilla(msg, wParam, lParam);
}

long DocumentHost::send(unsigned int msg, unsigned long wParam, const char* lParam) const {
    return const_cast<DocumentHost*>(this)->SendScintilla(msg, wParam, lParam);
}

QByteArrayView DocumentHost::buffer() const {
    const auto* data = reinterpret_cast<const char*>(send(SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, length());
}

qint64 DocumentHost::length() const {
    return send(SCI_GETLENGTH);
}

QByteArrayView DocumentHost::range(qint64 from, qint64 length) const {
    const auto* data =
        reinterpret_cast<const char*>(send(SCI_GETRANGEPOINTER, (unsigned long)from, long(length)));
    return QByteArrayView(data, length);
}

long DocumentHost::current() const {
    return send(SCI_GETDOCPOINTER);
}

long DocumentHost::create(qint64 bytes, bool styled) {
    return send(SCI_CREATEDOCUMENT, (unsigned long)bytes,
                long(styled ? SC_DOCUMENTOPTION_DEFAULT : SC_DOCUMENTOPTION_STYLES_NONE));
}

void DocumentHost::show(long document) {
    send(SCI_SETDOCPOINTER, 0UL, document);
}

void DocumentHost::addRef(long document) {
    send(SCI_ADDREFDOCUMENT, 0UL, document);
}

void DocumentHost::release(long document) {
    send(SCI_RELEASEDOCUMENT, 0UL, document);
}

bool DocumentHost::styled() const {
    return !(send(SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE);
}

void DocumentHost::setUp() {
    send(SCI_SETCODEPAGE, SC_CP_UTF8);
    send(SCI_SETLEXER, SCLEX_CONTAINER);
    // Enter makes CR LF, as in the files the program writes.
    send(SCI_SETEOLMODE, SC_EOL_CRLF);
}

void DocumentHost::watchChanges() {
    // Only the notifications before a change: they report every change, undo and redo
    // included, without the per-change cost that the after-change notifications carry here.
    send(SCI_SETMODEVENTMASK,
         SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER | SC_MOD_INSERTCHECK);
}

long DocumentHost::lineCount() const {
    return send(SCI_GETLINECOUNT);
}

long DocumentHost::lineAt(qint64 pos) const {
    return send(SCI_LINEFROMPOSITION, (unsigned long)pos);
}

qint64 DocumentHost::lineStart(long line) const {
    return send(SCI_POSITIONFROMLINE, (unsigned long)line);
}

qint64 DocumentHost::lineEnd(long line) const {
    return send(SCI_GETLINEENDPOSITION, (unsigned long)line);
}

void DocumentHost::indexUtf16() const {
    send(SCI_ALLOCATELINECHARACTERINDEX, (unsigned long)SC_LINECHARACTERINDEX_UTF16);
}

qint64 DocumentHost::utf16LineStart(long line) const {
    return send(SCI_INDEXPOSITIONFROMLINE, (unsigned long)line, long(SC_LINECHARACTERINDEX_UTF16));
}

long DocumentHost::lineAtUtf16(qint64 units) const {
    return send(SCI_LINEFROMINDEXPOSITION, (unsigned long)units, long(SC_LINECHARACTERINDEX_UTF16));
}

qint64 DocumentHost::utf16Between(qint64 from, qint64 to) const {
    return send(SCI_COUNTCODEUNITS, (unsigned long)from, long(to));
}

qint64 DocumentHost::byteAfterUtf16(qint64 from, qint64 units) const {
    return send(SCI_POSITIONRELATIVECODEUNITS, (unsigned long)from, long(units));
}

void DocumentHost::append(QByteArrayView data) {
    send(SCI_APPENDTEXT, (unsigned long)data.size(), bytesOf(data));
}

void DocumentHost::replace(qint64 from, qint64 to, QByteArrayView data) {
    // Through the target, so a NUL in the text is kept.
    send(SCI_SETTARGETRANGE, (unsigned long)from, long(to));
    send(SCI_REPLACETARGET, (unsigned long)data.size(), bytesOf(data));
}

void DocumentHost::remove(qint64 from, qint64 length) {
    send(SCI_DELETERANGE, (unsigned long)from, long(length));
}

void DocumentHost::clear() {
    send(SCI_CLEARALL);
}

void DocumentHost::reserve(qint64 bytes) {
    send(SCI_ALLOCATE, (unsigned long)bytes);
}

void DocumentHost::refuseInsertion() {
    send(SCI_CHANGEINSERTION, 0UL, "");
}

void DocumentHost::beginUndoStep() {
    send(SCI_BEGINUNDOACTION);
}

void DocumentHost::endUndoStep() {
    send(SCI_ENDUNDOACTION);
}

void DocumentHost::addUndoStep() {
    send(SCI_ADDUNDOACTION, 0UL, 0L);
}

void DocumentHost::undoIn(QsciScintillaBase& editor) {
    editor.SendScintilla(SCI_UNDO);
}

void DocumentHost::redoIn(QsciScintillaBase& editor) {
    editor.SendScintilla(SCI_REDO);
}

bool DocumentHost::canUndo() const {
    return send(SCI_CANUNDO);
}

bool DocumentHost::canRedo() const {
    return send(SCI_CANREDO);
}

void DocumentHost::clearUndo() {
    send(SCI_EMPTYUNDOBUFFER);
}

bool DocumentHost::collectsUndo() const {
    return send(SCI_GETUNDOCOLLECTION);
}

void DocumentHost::collectUndo(bool collect) {
    send(SCI_SETUNDOCOLLECTION, collect ? 1UL : 0UL);
}

qint64 DocumentHost::endStyled() const {
    return send(SCI_GETENDSTYLED);
}

void DocumentHost::startStyling(qint64 pos) {
    send(SCI_STARTSTYLING, (unsigned long)pos);
}

void DocumentHost::setStyles(const char* styles, qint64 length) {
    send(SCI_SETSTYLINGEX, (unsigned long)length, styles);
}
