#include "text_model.h"

#include "measure_runs.h"
#include <QScopedValueRollback>
#include <algorithm>
#include <vector>

using Sci = QsciScintillaBase;

// The text is never coloured. Its styles only cut very long lines into short runs that all
// look the same, so that a key typed there does not re-measure the whole line. A document
// without such a line needs no styles, and a large one is held without a style buffer, which
// would take one byte for every byte of text.

TextModel::~TextModel() {
    releaseChain();
}

// Room taken for a text of `bytes`, with some to spare: a text that fills its buffer exactly
// is copied whole, with the buffer's growth, on the first key typed into it (about a second,
// and twice its memory for a moment, at 1 GB).
qint64 TextModel::withRoomToType(qint64 bytes) {
    return bytes + std::max<qint64>(64 << 10, bytes / 64);
}

void TextModel::setUpDocument() {
    send(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    send(Sci::SCI_SETLEXER, Sci::SCLEX_CONTAINER);
    // Enter makes CR LF, as in the files the program writes.
    send(Sci::SCI_SETEOLMODE, Sci::SC_EOL_CRLF);
}

TextModel::HeldDocument TextModel::moveToDocument(bool styled) {
    emit documentAboutToChange();
    const HeldDocument old{send(Sci::SCI_GETDOCPOINTER), m_styled};
    send(Sci::SCI_ADDREFDOCUMENT, 0UL, old.doc);
    // Valid while the old document lives unchanged.
    const QByteArrayView text = buffer();
    const long collecting = send(Sci::SCI_GETUNDOCOLLECTION);
    const long doc =
        send(Sci::SCI_CREATEDOCUMENT, (unsigned long)withRoomToType(text.size()),
             long(styled ? Sci::SC_DOCUMENTOPTION_DEFAULT : Sci::SC_DOCUMENTOPTION_STYLES_NONE));
    send(Sci::SCI_SETDOCPOINTER, 0UL, doc);
    send(Sci::SCI_RELEASEDOCUMENT, 0UL, doc); // the host's reference remains
    m_styled = styled;
    m_utf16Index = false;
    setUpDocument();
    {
        QScopedValueRollback<bool> moving(m_movingText, true);
        send(Sci::SCI_SETUNDOCOLLECTION, 0L);
        send(Sci::SCI_APPENDTEXT, long(text.size()), text.data());
        send(Sci::SCI_SETUNDOCOLLECTION, collecting);
    }
    emit documentChanged();
    return old;
}

void TextModel::putBack(const HeldDocument& held) {
    emit documentAboutToChange();
    send(Sci::SCI_SETDOCPOINTER, 0UL, held.doc);
    send(Sci::SCI_RELEASEDOCUMENT, 0UL, held.doc);
    m_styled = held.styled;
    m_utf16Index = false;
    emit documentChanged();
}

void TextModel::release(const HeldDocument& held) {
    send(Sci::SCI_RELEASEDOCUMENT, 0UL, held.doc);
}

bool TextModel::wouldHoldLongLine(qint64 from, qint64 to, QByteArrayView data) const {
    const LineEdges edges = lineEdges(from, to);
    if (measure_runs::hasLongLine(data, edges.head))
        return true;
    const qsizetype lastEnd = std::max(data.lastIndexOf('\n'), data.lastIndexOf('\r'));
    const qint64 last = lastEnd < 0 ? edges.head + data.size() : data.size() - lastEnd - 1;
    return last + edges.tail >= measure_runs::longLine;
}

void TextModel::styleBeforeLongLine(qint64 from, qint64 to, QByteArrayView data) {
    if (!m_styled && wouldHoldLongLine(from, to, data))
        takeStyledDocument();
}

// Costs a copy of the text, once; the old document stays while its history can be reached.
void TextModel::takeStyledDocument() {
    const bool history = send(Sci::SCI_CANUNDO);
    const long behind = m_behind;
    releaseFuture();
    const HeldDocument old = moveToDocument(true);
    if (history)
        m_past.push_back({old, behind, behind});
    else
        release(old);
    m_behind = 0;
    m_switchBehind = 0;
}

TextModel::ChainedDocument TextModel::leaveDocument() {
    const HeldDocument current{send(Sci::SCI_GETDOCPOINTER), m_styled};
    send(Sci::SCI_ADDREFDOCUMENT, 0UL, current.doc);
    return {current, m_behind, m_switchBehind};
}

void TextModel::enterDocument(const ChainedDocument& next) {
    emit documentAboutToChange();
    send(Sci::SCI_SETDOCPOINTER, 0UL, next.held.doc);
    release(next.held);
    m_styled = next.held.styled;
    m_utf16Index = false;
    m_behind = next.behind;
    m_switchBehind = next.switchBehind;
    emit documentChanged();
}

void TextModel::releaseFuture() {
    for (const ChainedDocument& doc : m_future)
        release(doc.held);
    m_future.clear();
}

void TextModel::releaseChain() {
    releaseFuture();
    for (const ChainedDocument& doc : m_past)
        release(doc.held);
    m_past.clear();
}

// Scintilla asks before it paints: everything up to `end` must be styled.
void TextModel::styleNeeded(qint64 end) {
    styleLongLines(send(Sci::SCI_GETENDSTYLED), end);
    send(Sci::SCI_STARTSTYLING, (unsigned long)end);
}

// Styles ahead of the painting, when a layout is about to happen (a caret put into a line
// that came with a file). Scintilla keeps asking for what lies before.
void TextModel::styleAhead(qint64 from, qint64 to) {
    const qint64 styledTo = send(Sci::SCI_GETENDSTYLED);
    styleLongLines(from, to);
    send(Sci::SCI_STARTSTYLING,
         (unsigned long)(from <= styledTo ? std::max(styledTo, to) : styledTo));
}

void TextModel::styleLongLines(qint64 from, qint64 to) {
    if (!m_styled)
        return;
    const long lines = send(Sci::SCI_GETLINECOUNT);
    const qint64 length = byteLength();
    auto lineStart = [&](long line) -> qint64 {
        return line >= lines ? length : send(Sci::SCI_POSITIONFROMLINE, line);
    };
    const long lastLine = send(Sci::SCI_LINEFROMPOSITION, (unsigned long)to);
    long line = send(Sci::SCI_LINEFROMPOSITION, (unsigned long)from);
    // Lines are looked at in groups that grow while they hold less than one long line, so a
    // large document of short lines costs a few calls per screen, not one per line.
    long group = 1;
    while (line <= lastLine) {
        const long next = std::min(line + group, lastLine + 1);
        if (lineStart(next) - lineStart(line) < measure_runs::longLine) {
            line = next;
            group *= 2;
            continue;
        }
        if (group > 1) {
            group /= 2;
            continue;
        }
        styleLongLine(line, from);
        ++line;
    }
}

void TextModel::styleLongLine(long line, qint64 changedFrom) {
    const qint64 lineStart = send(Sci::SCI_POSITIONFROMLINE, line);
    const qint64 length = send(Sci::SCI_GETLINEENDPOSITION, line) - lineStart;
    if (length < measure_runs::longLine)
        return;
    const auto* text = reinterpret_cast<const char*>(
        send(Sci::SCI_GETRANGEPOINTER, (unsigned long)lineStart, long(length)));
    const QByteArrayView bytes(text, length);
    // Runs before the first changed byte are still right; the later ones are recomputed from
    // the last point where the runs do not depend on what came before.
    const qsizetype from =
        measure_runs::resyncPoint(bytes, std::max(changedFrom, lineStart) - lineStart);
    std::vector<char> styles(size_t(length - from));
    measure_runs::styles(bytes, from, styles.data());
    send(Sci::SCI_STARTSTYLING, (unsigned long)(lineStart + from));
    send(Sci::SCI_SETSTYLINGEX, (unsigned long)styles.size(), styles.data());
    emit lineStyled(length);
}

bool TextModel::isLongLine(qint64 bytes) const {
    return bytes >= measure_runs::longLine;
}
