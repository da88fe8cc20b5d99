#include "textbox.h"

#include "measure_runs.h"
#include <QScopedValueRollback>
#include <algorithm>
#include <vector>

// The text is never coloured. Its styles only cut very long lines into short runs that all
// look the same, so that a key typed there does not re-measure the whole line. A document
// without such a line needs no styles, and a large one is held without a style buffer, which
// would take one byte for every byte of text.

TextBox::~TextBox() {
    releaseChain();
}

// Room taken for a text of `bytes`, with some to spare: a text that fills its buffer exactly
// is copied whole, with the buffer's growth, on the first key typed into it (about a second,
// and twice its memory for a moment, at 1 GB).
qint64 TextBox::withRoomToType(qint64 bytes) {
    return bytes + std::max<qint64>(64 << 10, bytes / 64);
}

void TextBox::setUpDocument() {
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    SendScintilla(SCI_SETLEXER, SCLEX_CONTAINER);
    // Enter makes CR LF, as in the files the program writes.
    SendScintilla(SCI_SETEOLMODE, SC_EOL_CRLF);
}

TextBox::HeldDocument TextBox::moveToDocument(bool styled) {
    const HeldDocument old{SendScintilla(SCI_GETDOCPOINTER), m_styled};
    SendScintilla(SCI_ADDREFDOCUMENT, 0UL, old.doc);
    // Valid while the old document lives unchanged.
    const QByteArrayView text = buffer();
    const ViewPlace place = viewPlace();
    const long collecting = SendScintilla(SCI_GETUNDOCOLLECTION);
    const long doc =
        SendScintilla(SCI_CREATEDOCUMENT, (unsigned long)withRoomToType(text.size()),
                      long(styled ? SC_DOCUMENTOPTION_DEFAULT : SC_DOCUMENTOPTION_STYLES_NONE));
    SendScintilla(SCI_SETDOCPOINTER, 0UL, doc);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, doc); // the view's reference remains
    m_styled = styled;
    m_utf16Index = false;
    setUpDocument();
    {
        QScopedValueRollback<bool> moving(m_movingText, true);
        SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
        SendScintilla(SCI_APPENDTEXT, long(text.size()), text.data());
        SendScintilla(SCI_SETUNDOCOLLECTION, collecting);
    }
    setViewPlace(place);
    return old;
}

void TextBox::putBack(const HeldDocument& held) {
    const ViewPlace place = viewPlace();
    SendScintilla(SCI_SETDOCPOINTER, 0UL, held.doc);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, held.doc);
    m_styled = held.styled;
    m_utf16Index = false;
    setViewPlace(place);
}

void TextBox::release(const HeldDocument& held) {
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, held.doc);
}

bool TextBox::wouldHoldLongLine(qint64 from, qint64 to, QByteArrayView data) const {
    const LineEdges edges = lineEdges(from, to);
    if (measure_runs::hasLongLine(data, edges.head))
        return true;
    const qsizetype lastEnd = std::max(data.lastIndexOf('\n'), data.lastIndexOf('\r'));
    const qint64 last = lastEnd < 0 ? edges.head + data.size() : data.size() - lastEnd - 1;
    return last + edges.tail >= measure_runs::longLine;
}

void TextBox::styleBeforeLongLine(qint64 from, qint64 to, QByteArrayView data) {
    if (!m_styled && wouldHoldLongLine(from, to, data))
        takeStyledDocument();
}

// Costs a copy of the text, once; the old document stays while its history can be reached.
void TextBox::takeStyledDocument() {
    const bool history = SendScintilla(SCI_CANUNDO);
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

TextBox::ChainedDocument TextBox::leaveDocument() {
    const HeldDocument current{SendScintilla(SCI_GETDOCPOINTER), m_styled};
    SendScintilla(SCI_ADDREFDOCUMENT, 0UL, current.doc);
    return {current, m_behind, m_switchBehind};
}

void TextBox::enterDocument(const ChainedDocument& next) {
    const ViewPlace place = viewPlace();
    SendScintilla(SCI_SETDOCPOINTER, 0UL, next.held.doc);
    release(next.held);
    m_styled = next.held.styled;
    m_utf16Index = false;
    m_behind = next.behind;
    m_switchBehind = next.switchBehind;
    setViewPlace(place);
}

void TextBox::releaseFuture() {
    for (const ChainedDocument& doc : m_future)
        release(doc.held);
    m_future.clear();
}

void TextBox::releaseChain() {
    releaseFuture();
    for (const ChainedDocument& doc : m_past)
        release(doc.held);
    m_past.clear();
}

TextBox::ViewPlace TextBox::viewPlace() const {
    return {SendScintilla(SCI_GETANCHOR), SendScintilla(SCI_GETCURRENTPOS),
            SendScintilla(SCI_GETFIRSTVISIBLELINE), SendScintilla(SCI_GETXOFFSET)};
}

void TextBox::setViewPlace(const ViewPlace& place) {
    const long length = long(byteLength());
    SendScintilla(SCI_SETSEL, std::min(place.anchor, length), std::min(place.caret, length));
    SendScintilla(SCI_SETFIRSTVISIBLELINE, place.firstLine);
    SendScintilla(SCI_SETXOFFSET, place.xOffset);
}

// Scintilla asks before it paints: everything up to `end` must be styled.
void TextBox::styleNeeded(qint64 end) {
    styleLongLines(SendScintilla(SCI_GETENDSTYLED), end);
    SendScintilla(SCI_STARTSTYLING, (unsigned long)end);
}

// Styles ahead of the painting, when a layout is about to happen (a caret put into a line
// that came with a file). Scintilla keeps asking for what lies before.
void TextBox::styleAhead(qint64 from, qint64 to) {
    const qint64 styledTo = SendScintilla(SCI_GETENDSTYLED);
    styleLongLines(from, to);
    SendScintilla(SCI_STARTSTYLING,
                  (unsigned long)(from <= styledTo ? std::max(styledTo, to) : styledTo));
}

void TextBox::styleLongLines(qint64 from, qint64 to) {
    if (!m_styled)
        return;
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const qint64 length = byteLength();
    auto lineStart = [&](long line) -> qint64 {
        return line >= lines ? length : SendScintilla(SCI_POSITIONFROMLINE, line);
    };
    const long lastLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)to);
    long line = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)from);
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

void TextBox::styleLongLine(long line, qint64 changedFrom) {
    const qint64 lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    const qint64 length = SendScintilla(SCI_GETLINEENDPOSITION, line) - lineStart;
    if (length < measure_runs::longLine)
        return;
    const auto* text = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, (unsigned long)lineStart, long(length)));
    const QByteArrayView bytes(text, length);
    // Runs before the first changed byte are still right; the later ones are recomputed from
    // the last point where the runs do not depend on what came before.
    const qsizetype from =
        measure_runs::resyncPoint(bytes, std::max(changedFrom, lineStart) - lineStart);
    std::vector<char> styles(size_t(length - from));
    measure_runs::styles(bytes, from, styles.data());
    SendScintilla(SCI_STARTSTYLING, (unsigned long)(lineStart + from));
    SendScintilla(SCI_SETSTYLINGEX, (unsigned long)styles.size(), styles.data());
    fitPositionCache(length);
}

void TextBox::fitPositionCache(qint64 lineLength) {
    // Room for every run of the line about four times over: the cache keeps each width in
    // one of two slots, and a fuller cache would push out widths the next layout needs. At
    // most 8M entries (128 MB), a quarter of the longest line the box holds (64 MB).
    constexpr qint64 largest = 1 << 23;
    const qint64 wanted = std::min(largest, lineLength / 4);
    if (wanted < 2 * m_positionCacheSize)
        return;
    m_positionCacheSize = wanted;
    SendScintilla(SCI_SETPOSITIONCACHE, (unsigned long)wanted);
}
