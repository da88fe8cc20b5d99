#include "text_model.h"

#include "measure_runs.h"
#include <QScopedValueRollback>
#include <algorithm>
#include <iterator>

namespace {
// Appends larger than this do not go into the undo history: a copy of 100 MB there would
// double the memory the document needs. The history is cleared instead, as a fresh text would.
constexpr qint64 undoableAppendLimit = 16 << 20;

} // namespace

TextModel::TextModel(QObject* parent) : TextStore(parent) {
    setUpDocument();
    // Only the notifications before a change: they report every change, undo and redo
    // included, without the per-change cost that the after-change notifications carry here.
    // Container steps are the switches of the text's mode in the undo history. The insert
    // check lets an insertion a view makes itself (typing, its own paste or drop) be refused
    // before it happens.
    m_host.watchChanges();
    connect(&m_host, &DocumentHost::modifying, this, &TextModel::onModified);
}

long TextModel::document() const {
    return m_host.current();
}

void TextModel::beginChange(bool undoStep) {
    ++m_batchDepth;
    if (undoStep)
        m_host.beginUndoStep();
}

void TextModel::endChange(bool undoStep) {
    if (undoStep)
        m_host.endUndoStep();
    if (--m_batchDepth == 0 && m_batchChanged) {
        m_batchChanged = false;
        emit changed();
    }
}

void TextModel::onModified(int kinds, qint64 length) {
    if (m_movingText)
        return; // the same text into another document: no change
    // There are two modes, so undoing or redoing a switch switches again.
    if (kinds & DocumentHost::ModeStep)
        m_encoding = m_encoding == encoding_rule::Encoding::Utf8
                         ? encoding_rule::Encoding::Windows1252
                         : encoding_rule::Encoding::Utf8;
    if (kinds & DocumentHost::InsertCheck) {
        // Only the size is known here (Qt's Scintilla does not pass the text); the lines of
        // what is typed, pasted or dropped were checked on the way in.
        if (m_checked)
            return;
        const QString reason = sizeRefusal(length);
        if (reason.isEmpty())
            return;
        // Nothing goes in. The message waits until Scintilla has finished the key.
        m_host.refuseInsertion();
        QMetaObject::invokeMethod(
            this, [this, reason] { emit refused(reason); }, Qt::QueuedConnection);
        return;
    }
    // A refused insertion goes on with nothing to insert: no change.
    if (!(kinds & (DocumentHost::Insert | DocumentHost::Delete)) || length == 0)
        return;
    // A change that undo() and redo() did not count: what Redo would bring from a later
    // document no longer follows.
    if (!m_chainStep) {
        if (kinds & DocumentHost::ByUser)
            m_behind = 0;
        if (!m_future.empty())
            releaseFuture();
    }
    if (m_batchDepth > 0) {
        m_batchChanged = true;
        return;
    }
    emit changed();
}

QString TextModel::Text() const {
    const QByteArrayView view = buffer();
    return QString::fromUtf8(view.data(), view.size());
}

bool TextModel::setText(const QString& text) {
    const QByteArray data = text.toUtf8();
    if (QString reason = refusal(0, byteLength(), data); !reason.isEmpty())
        return refuse(reason);
    styleBeforeLongLine(0, byteLength(), data);
    Change batch(*this);
    QScopedValueRollback<bool> checked(m_checked, true);
    m_host.clear();
    startOverIfEmpty();
    m_host.append(data);
    return true;
}

TextModel::LineEdges TextModel::lineEdges(qint64 from, qint64 to) const {
    const long firstLine = m_host.lineAt(from);
    const long lastLine = m_host.lineAt(to);
    return {from - m_host.lineStart(firstLine), m_host.lineEnd(lastLine) - to};
}

QString TextModel::refusal(qint64 from, qint64 to, QByteArrayView data) const {
    const LineEdges edges = lineEdges(from, to);
    return text_limits::refusal(byteLength(), to - from, edges.head, data, edges.tail, m_limits);
}

QString TextModel::sizeRefusal(qint64 bytes) const {
    return text_limits::sizeRefusal(byteLength(), bytes, m_limits);
}

bool TextModel::refuse(const QString& reason) {
    emit refused(reason);
    return false;
}

QByteArray TextModel::bytes() const {
    const QByteArrayView view = buffer();
    if (m_encoding == encoding_rule::Encoding::Windows1252)
        return codepage::toWindows1252(view);
    return QByteArray::fromRawData(view.data(), view.size());
}

QByteArrayView TextModel::buffer() const {
    return m_host.buffer();
}

qint64 TextModel::byteLength() const {
    return m_host.length();
}

bool TextModel::admits(const QString& text) {
    // An empty document takes any text: it starts over as UTF-8.
    if (m_encoding == encoding_rule::Encoding::Utf8 || byteLength() == 0)
        return true;
    const QString unfit = codepage::firstUnfit(text);
    if (unfit.isEmpty())
        return true;
    emit refused(encoding_rule::refusalMessage(unfit));
    return false;
}

// A switch is a step of the undo history, so that Undo brings back the text with its mode.
void TextModel::setEncoding(encoding_rule::Encoding encoding) {
    if (encoding == m_encoding)
        return;
    m_encoding = encoding;
    m_host.addUndoStep();
}

// Typed or pasted text into an emptied document.
void TextModel::startOverIfEmpty() {
    if (byteLength() == 0)
        setEncoding(encoding_rule::forTyping(m_encoding, true));
}

TextModel::Append::Append(TextModel& text, qint64 expectedBytes)
    : m_text(text), m_start(text.byteLength()),
      m_startHead(m_start - text.m_host.lineStart(text.m_host.lineCount() - 1)),
      m_lineHead(m_startHead),
      m_expected(std::max<qint64>(0, std::min(expectedBytes, text.m_limits.text - m_start))),
      m_undoable(expectedBytes <= undoableAppendLimit), m_initial(text.m_encoding) {
    ++m_text.m_batchDepth;
    if (m_undoable) {
        // Gathered and put in by finish(), once it is known how the bytes read: a text that
        // cannot go in then leaves nothing behind, not even a step in the undo history.
        m_pending.reserve(m_expected);
        return;
    }
    // Larger ones come straight into the text, block by block, without undo history.
    m_text.m_host.collectUndo(false);
    // Room for the whole text is taken with the first line end (see add()).
    // A large text rarely has a long line: it goes into a document without styles,
    // and the old one is kept as it is until the insertion has succeeded.
    if (m_text.m_styled && m_start <= undoableAppendLimit &&
        !measure_runs::hasLongLine(m_text.buffer()))
        m_held = m_text.moveToDocument(false);
    // An empty document takes the mode of the bytes that come: UTF-8 until one is not.
    if (m_start == 0)
        m_text.setEncoding(encoding_rule::afterAppend(m_initial, true, true));
}

// Room for `bytes` after the start at once, so the buffer is not copied while it grows.
void TextModel::Append::reserve(qint64 bytes) {
    m_reserved = true;
    m_text.m_host.reserve(withRoomToType(m_start + bytes));
}

QString TextModel::Append::add(QByteArrayView data) {
    if (data.isEmpty())
        return QString();
    if (m_undoable) {
        if (QString reason = m_text.sizeRefusal(m_pending.size() + data.size()); !reason.isEmpty())
            return reason;
        m_pending.append(data);
        return QString();
    }
    if (m_windows1252)
        return insert(codepage::fromWindows1252(data));
    // Checked block by block as the file comes, while the bytes are at hand.
    m_check.feed(data);
    if (m_check.validSoFar())
        return insert(data);
    return readAsWindows1252(data);
}

// Adds bytes already in the buffer's form (UTF-8), when the text and its last line stay
// within their limits.
QString TextModel::Append::insert(QByteArrayView data) {
    const text_limits::LineSpans spans = text_limits::lineSpans(data, m_text.m_limits.line);
    if (QString reason = text_limits::refusal(m_text.byteLength(), 0, m_lineHead, spans,
                                              data.size(), 0, m_text.m_limits);
        !reason.isEmpty())
        return reason;
    // Room for the whole text at once, but only once a line has ended: a file that is one
    // endless line is refused where the line passes its limit, and must not have taken the
    // memory for all of it first.
    if (!m_undoable && !m_reserved && spans.hasLineEnd)
        reserve(m_expected);
    if (!m_undoable && !m_text.m_styled && !m_longLine &&
        measure_runs::hasLongLine(data, m_lineHead))
        takeLongLine();
    QScopedValueRollback<bool> checked(m_text.m_checked, true);
    m_text.m_host.append(data);
    m_lineHead = spans.hasLineEnd ? spans.last : m_lineHead + data.size();
    return QString();
}

// A byte that is not UTF-8 came: what came so far (UTF-8 until now, so its own bytes) and
// `pending`, the part not yet in the buffer, are read as Windows-1252 characters. The text
// before the insertion stays as it is; an empty document becomes a Windows-1252 page.
QString TextModel::Append::readAsWindows1252(QByteArrayView pending) {
    const QByteArrayView all = m_text.buffer();
    const QByteArrayView came = all.sliced(m_start);
    QByteArray text = codepage::fromWindows1252(came);
    text += codepage::fromWindows1252(pending);
    // Read so, the text takes more room than its bytes: it must still fit, its lines too.
    if (QString reason =
            text_limits::refusal(all.size(), came.size(), m_startHead, text, 0, m_text.m_limits);
        !reason.isEmpty())
        return reason;
    {
        QScopedValueRollback<bool> checked(m_text.m_checked, true);
        m_text.m_host.replace(m_start, all.size(), text);
    }
    m_windows1252 = true;
    const qsizetype lastEnd = std::max(text.lastIndexOf('\n'), text.lastIndexOf('\r'));
    m_lineHead = lastEnd < 0 ? m_startHead + text.size() : text.size() - (lastEnd + 1);
    if (m_start == 0)
        m_text.setEncoding(encoding_rule::afterAppend(m_initial, true, false));
    // Read so, a line may have grown long.
    if (!m_undoable && !m_text.m_styled && !m_longLine &&
        measure_runs::hasLongLine(text, m_startHead))
        takeLongLine();
    return QString();
}

// The gathered bytes go in as one undo step, read as UTF-8 or, when they are not, as
// Windows-1252; the mode of an empty document switches in the same step.
QString TextModel::Append::insertPending() {
    const bool utf8 = codepage::isUtf8(m_pending);
    const QByteArray text = utf8 ? std::move(m_pending) : codepage::fromWindows1252(m_pending);
    m_pending = QByteArray();
    if (QString reason = text_limits::refusal(m_start, 0, m_startHead, text, 0, m_text.m_limits);
        !reason.isEmpty())
        return reason;
    // UTF-8 characters that join a page become its bytes when it is saved; one the code page
    // has none for cannot join it.
    if (utf8 && m_start > 0 && m_initial == encoding_rule::Encoding::Windows1252) {
        if (const QString unfit = codepage::firstUnfitUtf8(text); !unfit.isEmpty())
            return encoding_rule::refusalMessage(unfit);
    }
    if (text.isEmpty())
        return QString();
    m_text.styleBeforeLongLine(m_start, m_start, text);
    m_grouped = true;
    m_text.m_host.beginUndoStep();
    if (m_start == 0)
        m_text.setEncoding(encoding_rule::afterAppend(m_initial, true, utf8));
    QScopedValueRollback<bool> checked(m_text.m_checked, true);
    m_text.m_host.append(text);
    return QString();
}

// A long line came into a document without styles. While the document this insertion began
// with is held anyway, the text moves at once into a styled one: little has come yet in the
// usual case, a file of long lines. Otherwise it moves once the insertion has succeeded.
void TextModel::Append::takeLongLine() {
    m_longLine = true;
    if (!m_held)
        return;
    m_text.release(m_text.moveToDocument(true));
    if (m_reserved)
        reserve(m_expected);
}

void TextModel::Append::cancel() {
    if (m_undoable && !m_grouped) {
        m_pending = QByteArray();
        m_text.m_batchChanged = false;
        m_cancelled = true;
        return;
    }
    if (m_held) {
        // The document as it was before, history and all: nothing else to take back.
        m_text.putBack(*m_held);
        m_held.reset();
        m_text.m_encoding = m_initial;
        m_text.m_batchChanged = false;
        m_cancelled = true;
        return;
    }
    const qint64 added = m_text.byteLength() - m_start;
    if (added > 0)
        m_text.m_host.remove(m_start, added);
    m_text.setEncoding(m_initial);
    m_check = {};
    m_text.m_batchChanged = false;
    m_cancelled = true;
}

QString TextModel::Append::finish() {
    m_finished = true;
    if (m_undoable)
        return insertPending();
    if (m_windows1252)
        return QString();
    // The text ended inside a UTF-8 sequence.
    if (!m_check.valid())
        return readAsWindows1252({});
    // UTF-8 characters that join a page (not an empty one: it became UTF-8) become its bytes
    // when it is saved; one the code page has none for cannot join it.
    if (m_text.m_encoding == encoding_rule::Encoding::Windows1252) {
        if (const QString unfit = codepage::firstUnfitUtf8(m_text.buffer().sliced(m_start));
            !unfit.isEmpty())
            return encoding_rule::refusalMessage(unfit);
    }
    return QString();
}

TextModel::Append::~Append() {
    if (!m_finished && !m_cancelled && !finish().isEmpty())
        cancel();
    if (!m_cancelled) {
        if (m_longLine && !m_text.m_styled)
            m_text.release(m_text.moveToDocument(true));
        if (m_held)
            m_text.release(*m_held);
        // The history is cleared below, with the earlier documents that held part of it.
        if (!m_undoable)
            m_text.releaseChain();
    }
    // Styled now rather than at the next paint, so that a caret put into a long line that
    // came with the text does not lay it out once without its runs.
    m_text.styleAhead(m_start, m_text.byteLength());
    if (m_undoable) {
        if (m_grouped)
            m_text.m_host.endUndoStep();
    } else {
        // Taken back, the text is as the history left it, and the history still holds.
        if (!m_cancelled)
            m_text.m_host.clearUndo();
        m_text.m_host.collectUndo(true);
    }
    if (--m_text.m_batchDepth == 0 && m_text.m_batchChanged) {
        m_text.m_batchChanged = false;
        emit m_text.changed();
    }
}

bool TextModel::appendBytes(QByteArrayView data) {
    if (data.isEmpty())
        return true;
    // Checked as it goes in: read as Windows-1252 the bytes take more room than they are.
    Append append(*this, data.size());
    QString reason = append.add(data);
    if (reason.isEmpty())
        reason = append.finish();
    if (!reason.isEmpty()) {
        append.cancel();
        return refuse(reason);
    }
    return true;
}

bool TextModel::appendText(const QString& text) {
    // Characters: their UTF-8 goes in as it is, whatever the mode, once a page has a byte
    // for each of them.
    return admits(text) && appendBytes(text.toUtf8());
}

void TextModel::ensureUtf16Index() const {
    // Built on the first use of a position rather than at start: a large file then opens
    // without the index's cost, and a document nobody searches never pays for it.
    if (m_utf16Index)
        return;
    m_host.indexUtf16();
    m_utf16Index = true;
}

qint64 TextModel::utf16At(qint64 bytePos) const {
    ensureUtf16Index();
    const long line = m_host.lineAt(bytePos);
    const long lineStart = m_host.lineStart(line);
    return m_host.utf16LineStart(line) + m_host.utf16Between(lineStart, bytePos);
}

qint64 TextModel::byteAt(qint64 utf16Pos) const {
    ensureUtf16Index();
    if (utf16Pos <= 0)
        return 0;
    if (utf16Pos >= textLength())
        return byteLength();
    const long line = m_host.lineAtUtf16(utf16Pos);
    const long lineStart = m_host.lineStart(line);
    const long lineIndex = m_host.utf16LineStart(line);
    // A position inside a surrogate pair falls back to the start of that character.
    for (long offset = long(utf16Pos - lineIndex); offset > 0; --offset) {
        const long pos = m_host.byteAfterUtf16(lineStart, offset);
        if (pos > 0)
            return pos;
    }
    return lineStart;
}

qint64 TextModel::textLength() const {
    ensureUtf16Index();
    const long lines = m_host.lineCount();
    const long lastStart = m_host.lineStart(lines - 1);
    return m_host.utf16LineStart(lines - 1) + m_host.utf16Between(lastStart, byteLength());
}

bool TextModel::replaceBytes(qint64 from, qint64 to, QByteArrayView data) {
    if (from == to && data.isEmpty())
        return true;
    if (QString reason = refusal(from, to, data); !reason.isEmpty())
        return refuse(reason);
    styleBeforeLongLine(from, to, data);
    Change batch(*this);
    startOverIfEmpty();
    QScopedValueRollback<bool> checked(m_checked, true);
    m_host.replace(from, to, data);
    return true;
}

bool TextModel::changeTo(QByteArrayView after) {
    const QByteArrayView before = buffer();
    const qint64 common = std::min(before.size(), after.size());
    const qint64 head =
        std::mismatch(before.begin(), before.begin() + common, after.begin()).first -
        before.begin();
    const auto rbefore = std::make_reverse_iterator(before.end());
    const qint64 tail =
        std::mismatch(rbefore, rbefore + (common - head), std::make_reverse_iterator(after.end()))
            .first -
        rbefore;
    // A span over most of the text is replaced as the whole text: Scintilla then drops its
    // buffer and line index at once instead of moving and scanning what goes away.
    if (2 * (head + tail) < before.size())
        return replaceBytes(0, before.size(), after);
    return replaceBytes(head, before.size() - tail, after.sliced(head, after.size() - tail - head));
}

// An undo step may hold many modifications; it is still one change. Undone to where the
// document began, the history goes on in the one before it (see takeStyledDocument).
void TextModel::undo(QsciScintillaBase& via) {
    Change batch(*this, false);
    QScopedValueRollback<bool> step(m_chainStep, true);
    if (!m_host.canUndo()) {
        if (m_past.empty())
            return;
        m_future.push_back(leaveDocument());
        enterDocument(m_past.back());
        m_past.pop_back();
    }
    DocumentHost::undoIn(via);
    ++m_behind;
}
void TextModel::redo(QsciScintillaBase& via) {
    Change batch(*this, false);
    QScopedValueRollback<bool> step(m_chainStep, true);
    if (!m_future.empty() && m_behind == m_switchBehind) {
        m_past.push_back(leaveDocument());
        enterDocument(m_future.back());
        m_future.pop_back();
    } else if (!m_host.canRedo()) {
        return;
    }
    DocumentHost::redoIn(via);
    --m_behind;
}
bool TextModel::canUndo() const {
    return m_host.canUndo() || !m_past.empty();
}
bool TextModel::canRedo() const {
    return m_host.canRedo() || !m_future.empty();
}

QString TextModel::insertionRefusal(qint64 from, qint64 to, QByteArrayView data) const {
    if (QString reason = refusal(from, to, data); !reason.isEmpty())
        return reason;
    // A page takes only the characters it has bytes for (an emptied one starts over as UTF-8).
    if (m_encoding == encoding_rule::Encoding::Windows1252 && byteLength() > 0) {
        if (const QString unfit = codepage::firstUnfitUtf8(data); !unfit.isEmpty())
            return encoding_rule::refusalMessage(unfit);
    }
    return QString();
}

void TextModel::prepareEdit(qint64 from, qint64 to, QByteArrayView data) {
    styleBeforeLongLine(from, to, data);
}

bool TextModel::startsOver() const {
    return byteLength() == 0 && m_encoding != encoding_rule::Encoding::Utf8;
}
