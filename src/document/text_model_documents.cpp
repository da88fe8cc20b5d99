#include "text_model.h"

#include "measure_runs.h"
#include <QScopedValueRollback>
#include <algorithm>
#include <vector>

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
    m_host.setUp();
}

TextModel::HeldDocument TextModel::moveToDocument(bool styled) {
    emit documentAboutToChange();
    const HeldDocument old{m_host.current(), m_styled};
    m_host.addRef(old.doc);
    // Valid while the old document lives unchanged.
    const QByteArrayView text = buffer();
    const long collecting = m_host.collectsUndo();
    const long doc = m_host.create(withRoomToType(text.size()), styled);
    m_host.show(doc);
    m_host.release(doc); // the host's reference remains
    m_styled = styled;
    m_utf16Index = false;
    setUpDocument();
    {
        QScopedValueRollback<bool> moving(m_movingText, true);
        m_host.collectUndo(false);
        m_host.append(text);
        m_host.collectUndo(collecting);
    }
    emit documentChanged();
    return old;
}

void TextModel::putBack(const HeldDocument& held) {
    emit documentAboutToChange();
    m_host.show(held.doc);
    m_host.release(held.doc);
    m_styled = held.styled;
    m_utf16Index = false;
    emit documentChanged();
}

void TextModel::release(const HeldDocument& held) {
    m_host.release(held.doc);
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
    const bool history = m_host.canUndo();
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
    const HeldDocument current{m_host.current(), m_styled};
    m_host.addRef(current.doc);
    return {current, m_behind, m_switchBehind};
}

void TextModel::enterDocument(const ChainedDocument& next) {
    emit documentAboutToChange();
    m_host.show(next.held.doc);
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
    styleLongLines(m_host.endStyled(), end);
    m_host.startStyling(end);
}

// Styles ahead of the painting, when a layout is about to happen (a caret put into a line
// that came with a file). Scintilla keeps asking for what lies before.
void TextModel::styleAhead(qint64 from, qint64 to) {
    const qint64 styledTo = m_host.endStyled();
    styleLongLines(from, to);
    m_host.startStyling(from <= styledTo ? std::max(styledTo, to) : styledTo);
}

void TextModel::styleLongLines(qint64 from, qint64 to) {
    if (!m_styled)
        return;
    const long lines = m_host.lineCount();
    const qint64 length = byteLength();
    auto lineStart = [&](long line) -> qint64 {
        return line >= lines ? length : m_host.lineStart(line);
    };
    const long lastLine = m_host.lineAt(to);
    long line = m_host.lineAt(from);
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
    const qint64 lineStart = m_host.lineStart(line);
    const qint64 length = m_host.lineEnd(line) - lineStart;
    if (length < measure_runs::longLine)
        return;
    const QByteArrayView bytes = m_host.range(lineStart, length);
    // Runs before the first changed byte are still right; the later ones are recomputed from
    // the last point where the runs do not depend on what came before.
    const qsizetype from =
        measure_runs::resyncPoint(bytes, std::max(changedFrom, lineStart) - lineStart);
    std::vector<char> styles(size_t(length - from));
    measure_runs::styles(bytes, from, styles.data());
    m_host.startStyling(lineStart + from);
    m_host.setStyles(styles.data(), qint64(styles.size()));
    emit lineStyled(length);
}

bool TextModel::isLongLine(qint64 bytes) const {
    return bytes >= measure_runs::longLine;
}
