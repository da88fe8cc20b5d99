#include "textbox.h"

#include "colors.h"
#include "measure_runs.h"
#include "textbox_accessible.h"
#include "textbox_keys.h"
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <algorithm>
#include <vector>

class TextBox::Batch {
public:
    // Also one undo step, never merged with the typing around it, unless `undoStep` is false
    // (undo and redo themselves, typing).
    explicit Batch(TextBox& box, bool undoStep = true) : m_box(box), m_undoStep(undoStep) {
        ++m_box.m_batchDepth;
        if (m_undoStep)
            m_box.SendScintilla(SCI_BEGINUNDOACTION);
    }
    ~Batch() {
        if (m_undoStep)
            m_box.SendScintilla(SCI_ENDUNDOACTION);
        if (--m_box.m_batchDepth == 0 && m_box.m_batchChanged) {
            m_box.m_batchChanged = false;
            emit m_box.changed();
        }
    }

private:
    TextBox& m_box;
    bool m_undoStep;
};

namespace {
// Appends larger than this do not go into the undo history: a copy of 100 MB there would
// double the memory the document needs. The history is cleared instead, as a fresh text would.
constexpr qint64 undoableAppendLimit = 16 << 20;

} // namespace

TextBox::TextBox(QWidget* parent)
    : QsciScintillaBase(parent), m_backColor(0x80000013u), m_foreColor(0x00FFFFFFu),
      m_fontName(QStringLiteral("Consolas")), m_fontSize(9.75), m_fontWeight(400) {
    TextBoxAccessible::install();
    setUpDocument();
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this,
            [this](int position) { styleNeeded(position); });
    for (int margin = 0; margin < 5; ++margin)
        SendScintilla(SCI_SETMARGINWIDTHN, margin, 0L);
    SendScintilla(SCI_SETWRAPMODE, SC_WRAP_NONE);
    SendScintilla(SCI_SETHSCROLLBAR, 1);
    SendScintilla(SCI_SETVSCROLLBAR, 1);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    // Pasted text keeps its own line ends.
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 0L);

    // Only the notifications before a change: they report every change, undo and redo
    // included, without the per-change cost that the after-change notifications carry here.
    // Container steps are the switches of the text's mode in the undo history. The insert
    // check lets an insertion the box makes itself (typing, its own paste or drop) be refused
    // before it happens.
    SendScintilla(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE |
                                           SC_MOD_CONTAINER | SC_MOD_INSERTCHECK);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int length, int, int, int, int, int, int) {
                onModified(type, length);
            });

    // None of the component's own key bindings: keyPressEvent answers the keys of a plain box.
    SendScintilla(SCI_CLEARALLCMDKEYS);

    applyStyle();
}

void TextBox::onModified(int type, qint64 length) {
    if (m_movingText)
        return; // the same text into another document: no change
    // There are two modes, so undoing or redoing a switch switches again.
    if (type & SC_MOD_CONTAINER)
        m_encoding = m_encoding == codepage::Encoding::Utf8 ? codepage::Encoding::Windows1252
                                                            : codepage::Encoding::Utf8;
    if (type & SC_MOD_INSERTCHECK) {
        // Only the size is known here (Qt's Scintilla does not pass the text); the lines of
        // what is typed, pasted or dropped were checked on the way in.
        if (m_checked)
            return;
        const QString reason = sizeRefusal(length);
        if (reason.isEmpty())
            return;
        // Nothing goes in. The message waits until Scintilla has finished the key.
        SendScintilla(SCI_CHANGEINSERTION, 0UL, "");
        QMetaObject::invokeMethod(
            this, [this, reason] { emit refused(reason); }, Qt::QueuedConnection);
        return;
    }
    // A refused insertion goes on with nothing to insert: no change.
    if (!(type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) || length == 0)
        return;
    // A change that undo() and redo() did not count: what Redo would bring from a later
    // document no longer follows.
    if (!m_chainStep) {
        if (type & SC_PERFORMED_USER)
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

void TextBox::applyStyle() {
    const QByteArray face = m_fontName.toUtf8();
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, face.constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT, long(m_fontSize * 100 + 0.5));
    SendScintilla(SCI_STYLESETWEIGHT, STYLE_DEFAULT, long(m_fontWeight));
    SendScintilla(SCI_STYLESETITALIC, STYLE_DEFAULT, 0L);
    SendScintilla(SCI_STYLESETUNDERLINE, STYLE_DEFAULT, 0L);
    const QColor fore = colors::toQColor(m_foreColor);
    const QColor back = colors::toQColor(m_backColor);
    SendScintilla(SCI_STYLESETFORE, STYLE_DEFAULT, long(colors::fromQColor(fore)));
    SendScintilla(SCI_STYLESETBACK, STYLE_DEFAULT, long(colors::fromQColor(back)));
    SendScintilla(SCI_STYLECLEARALL);
    SendScintilla(SCI_SETCARETFORE, long(colors::fromQColor(fore)));
    // The selection shows in the inverse colours, readable on any ground.
    SendScintilla(SCI_SETSELFORE, 1, long(colors::fromQColor(back)));
    SendScintilla(SCI_SETSELBACK, 1, long(colors::fromQColor(fore)));
}

QString TextBox::Text() const {
    const QByteArrayView view = buffer();
    return QString::fromUtf8(view.data(), view.size());
}

bool TextBox::setText(const QString& text) {
    const QByteArray data = text.toUtf8();
    if (QString reason = refusal(0, byteLength(), data); !reason.isEmpty())
        return refuse(reason);
    styleBeforeLongLine(0, byteLength(), data);
    Batch batch(*this);
    QScopedValueRollback<bool> checked(m_checked, true);
    SendScintilla(SCI_CLEARALL);
    startOverIfEmpty();
    SendScintilla(SCI_APPENDTEXT, data.size(), data.constData());
    SendScintilla(SCI_GOTOPOS, 0L);
    return true;
}

TextBox::LineEdges TextBox::lineEdges(qint64 from, qint64 to) const {
    const long firstLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)from);
    const long lastLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)to);
    return {from - SendScintilla(SCI_POSITIONFROMLINE, firstLine),
            SendScintilla(SCI_GETLINEENDPOSITION, lastLine) - to};
}

QString TextBox::refusal(qint64 from, qint64 to, QByteArrayView data) const {
    const LineEdges edges = lineEdges(from, to);
    return text_limits::refusal(byteLength(), to - from, edges.head, data, edges.tail, m_limits);
}

QString TextBox::sizeRefusal(qint64 bytes) const {
    return text_limits::sizeRefusal(byteLength(), bytes, m_limits);
}

bool TextBox::refuse(const QString& reason) {
    emit refused(reason);
    return false;
}

QByteArray TextBox::bytes() const {
    const QByteArrayView view = buffer();
    if (m_encoding == codepage::Encoding::Windows1252)
        return codepage::toWindows1252(view);
    return QByteArray::fromRawData(view.data(), view.size());
}

QByteArrayView TextBox::buffer() const {
    auto* self = const_cast<TextBox*>(this);
    const qint64 length = byteLength();
    const auto* data = reinterpret_cast<const char*>(self->SendScintilla(SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, length);
}

qint64 TextBox::byteLength() const {
    return const_cast<TextBox*>(this)->SendScintilla(SCI_GETLENGTH);
}

bool TextBox::admits(const QString& text) {
    // An empty document takes any text: it starts over as UTF-8.
    if (m_encoding == codepage::Encoding::Utf8 || byteLength() == 0)
        return true;
    const QString unfit = codepage::firstUnfit(text);
    if (unfit.isEmpty())
        return true;
    emit refused(codepage::refusalMessage(unfit));
    return false;
}

// A switch is a step of the undo history, so that Undo brings back the text with its mode.
void TextBox::setEncoding(codepage::Encoding encoding) {
    if (encoding == m_encoding)
        return;
    m_encoding = encoding;
    SendScintilla(SCI_ADDUNDOACTION, 0UL, 0L);
}

// Typed or pasted text into an emptied document.
void TextBox::startOverIfEmpty() {
    if (byteLength() == 0)
        setEncoding(codepage::forTyping(m_encoding, true));
}

TextBox::Append::Append(TextBox& box, qint64 expectedBytes)
    : m_box(box), m_start(box.byteLength()),
      m_startHead(m_start -
                  box.SendScintilla(SCI_POSITIONFROMLINE, box.SendScintilla(SCI_GETLINECOUNT) - 1)),
      m_lineHead(m_startHead),
      m_expected(std::max<qint64>(0, std::min(expectedBytes, box.m_limits.text - m_start))),
      m_undoable(expectedBytes <= undoableAppendLimit), m_initial(box.m_encoding) {
    ++m_box.m_batchDepth;
    if (m_undoable) {
        // Gathered and put in by finish(), once it is known how the bytes read: a text that
        // cannot go in then leaves nothing behind, not even a step in the undo history.
        m_pending.reserve(m_expected);
        return;
    }
    // Larger ones come straight into the text, block by block, without undo history.
    m_box.SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    // Room for the whole text is taken with the first line end (see add()).
    // A large text rarely has a long line: it goes into a document without styles,
    // and the old one is kept as it is until the insertion has succeeded.
    if (m_box.m_styled && m_start <= undoableAppendLimit &&
        !measure_runs::hasLongLine(m_box.buffer()))
        m_held = m_box.moveToDocument(false);
    // An empty document takes the mode of the bytes that come: UTF-8 until one is not.
    if (m_start == 0)
        m_box.setEncoding(codepage::afterAppend(m_initial, true, true));
}

// Room for `bytes` after the start at once, so the buffer is not copied while it grows.
void TextBox::Append::reserve(qint64 bytes) {
    m_reserved = true;
    m_box.SendScintilla(SCI_ALLOCATE, long(withRoomToType(m_start + bytes)));
}

QString TextBox::Append::add(QByteArrayView data) {
    if (data.isEmpty())
        return QString();
    if (m_undoable) {
        if (QString reason = m_box.sizeRefusal(m_pending.size() + data.size()); !reason.isEmpty())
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
QString TextBox::Append::insert(QByteArrayView data) {
    const text_limits::LineSpans spans = text_limits::lineSpans(data, m_box.m_limits.line);
    if (QString reason = text_limits::refusal(m_box.byteLength(), 0, m_lineHead, spans, data.size(),
                                              0, m_box.m_limits);
        !reason.isEmpty())
        return reason;
    // Room for the whole text at once, but only once a line has ended: a file that is one
    // endless line is refused where the line passes its limit, and must not have taken the
    // memory for all of it first.
    if (!m_undoable && !m_reserved && spans.hasLineEnd)
        reserve(m_expected);
    if (!m_undoable && !m_box.m_styled && !m_longLine &&
        measure_runs::hasLongLine(data, m_lineHead))
        takeLongLine();
    QScopedValueRollback<bool> checked(m_box.m_checked, true);
    m_box.SendScintilla(SCI_APPENDTEXT, long(data.size()), data.data());
    m_lineHead = spans.hasLineEnd ? spans.last : m_lineHead + data.size();
    return QString();
}

// A byte that is not UTF-8 came: what came so far (UTF-8 until now, so its own bytes) and
// `pending`, the part not yet in the buffer, are read as Windows-1252 characters. The text
// before the insertion stays as it is; an empty document becomes a Windows-1252 page.
QString TextBox::Append::readAsWindows1252(QByteArrayView pending) {
    const QByteArrayView all = m_box.buffer();
    const QByteArrayView came = all.sliced(m_start);
    QByteArray text = codepage::fromWindows1252(came);
    text += codepage::fromWindows1252(pending);
    // Read so, the text takes more room than its bytes: it must still fit, its lines too.
    if (QString reason =
            text_limits::refusal(all.size(), came.size(), m_startHead, text, 0, m_box.m_limits);
        !reason.isEmpty())
        return reason;
    {
        QScopedValueRollback<bool> checked(m_box.m_checked, true);
        m_box.SendScintilla(SCI_SETTARGETRANGE, (unsigned long)m_start, long(all.size()));
        m_box.SendScintilla(SCI_REPLACETARGET, long(text.size()), text.constData());
    }
    m_windows1252 = true;
    const qsizetype lastEnd = std::max(text.lastIndexOf('\n'), text.lastIndexOf('\r'));
    m_lineHead = lastEnd < 0 ? m_startHead + text.size() : text.size() - (lastEnd + 1);
    if (m_start == 0)
        m_box.setEncoding(codepage::afterAppend(m_initial, true, false));
    // Read so, a line may have grown long.
    if (!m_undoable && !m_box.m_styled && !m_longLine &&
        measure_runs::hasLongLine(text, m_startHead))
        takeLongLine();
    return QString();
}

// The gathered bytes go in as one undo step, read as UTF-8 or, when they are not, as
// Windows-1252; the mode of an empty document switches in the same step.
QString TextBox::Append::insertPending() {
    const bool utf8 = codepage::isUtf8(m_pending);
    const QByteArray text = utf8 ? std::move(m_pending) : codepage::fromWindows1252(m_pending);
    m_pending = QByteArray();
    if (QString reason = text_limits::refusal(m_start, 0, m_startHead, text, 0, m_box.m_limits);
        !reason.isEmpty())
        return reason;
    // UTF-8 characters that join a page become its bytes when it is saved; one the code page
    // has none for cannot join it.
    if (utf8 && m_start > 0 && m_initial == codepage::Encoding::Windows1252) {
        if (const QString unfit = codepage::firstUnfitUtf8(text); !unfit.isEmpty())
            return codepage::refusalMessage(unfit);
    }
    if (text.isEmpty())
        return QString();
    m_box.styleBeforeLongLine(m_start, m_start, text);
    m_grouped = true;
    m_box.SendScintilla(SCI_BEGINUNDOACTION);
    if (m_start == 0)
        m_box.setEncoding(codepage::afterAppend(m_initial, true, utf8));
    QScopedValueRollback<bool> checked(m_box.m_checked, true);
    m_box.SendScintilla(SCI_APPENDTEXT, long(text.size()), text.constData());
    return QString();
}

// A long line came into a document without styles. While the document this insertion began
// with is held anyway, the text moves at once into a styled one: little has come yet in the
// usual case, a file of long lines. Otherwise it moves once the insertion has succeeded.
void TextBox::Append::takeLongLine() {
    m_longLine = true;
    if (!m_held)
        return;
    m_box.release(m_box.moveToDocument(true));
    if (m_reserved)
        reserve(m_expected);
}

void TextBox::Append::cancel() {
    if (m_undoable && !m_grouped) {
        m_pending = QByteArray();
        m_box.m_batchChanged = false;
        m_cancelled = true;
        return;
    }
    if (m_held) {
        // The document as it was before, history and all: nothing else to take back.
        m_box.putBack(*m_held);
        m_held.reset();
        m_box.m_encoding = m_initial;
        m_box.m_batchChanged = false;
        m_cancelled = true;
        return;
    }
    const qint64 added = m_box.byteLength() - m_start;
    if (added > 0)
        m_box.SendScintilla(SCI_DELETERANGE, (unsigned long)m_start, long(added));
    m_box.setEncoding(m_initial);
    m_check = {};
    m_box.m_batchChanged = false;
    m_cancelled = true;
}

QString TextBox::Append::finish() {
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
    if (m_box.m_encoding == codepage::Encoding::Windows1252) {
        if (const QString unfit = codepage::firstUnfitUtf8(m_box.buffer().sliced(m_start));
            !unfit.isEmpty())
            return codepage::refusalMessage(unfit);
    }
    return QString();
}

TextBox::Append::~Append() {
    if (!m_finished && !m_cancelled && !finish().isEmpty())
        cancel();
    if (!m_cancelled) {
        if (m_longLine && !m_box.m_styled)
            m_box.release(m_box.moveToDocument(true));
        if (m_held)
            m_box.release(*m_held);
        // The history is cleared below, with the earlier documents that held part of it.
        if (!m_undoable)
            m_box.releaseChain();
    }
    // Styled now rather than at the next paint, so that a caret put into a long line that
    // came with the text does not lay it out once without its runs.
    m_box.styleAhead(m_start, m_box.byteLength());
    if (m_undoable) {
        if (m_grouped)
            m_box.SendScintilla(SCI_ENDUNDOACTION);
    } else {
        // Taken back, the text is as the history left it, and the history still holds.
        if (!m_cancelled)
            m_box.SendScintilla(SCI_EMPTYUNDOBUFFER);
        m_box.SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    }
    if (--m_box.m_batchDepth == 0 && m_box.m_batchChanged) {
        m_box.m_batchChanged = false;
        emit m_box.changed();
    }
}

bool TextBox::appendBytes(QByteArrayView data) {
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

bool TextBox::appendText(const QString& text) {
    // Characters: their UTF-8 goes in as it is, whatever the mode, once a page has a byte
    // for each of them.
    return admits(text) && appendBytes(text.toUtf8());
}

void TextBox::showEnd() {
    const long end = long(byteLength());
    const long line = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)end);
    styleAhead(SendScintilla(SCI_POSITIONFROMLINE, line), end);
    SendScintilla(SCI_SETEMPTYSELECTION, end);
    SendScintilla(SCI_SCROLLCARET);
    SendScintilla(SCI_CHOOSECARETX);
}

void TextBox::ensureUtf16Index() const {
    // Built on the first use of a position rather than at start: a large file then opens
    // without the index's cost, and a document nobody searches never pays for it.
    if (m_utf16Index)
        return;
    auto* self = const_cast<TextBox*>(this);
    self->SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, (unsigned long)SC_LINECHARACTERINDEX_UTF16);
    self->m_utf16Index = true;
}

qint64 TextBox::utf16At(qint64 bytePos) const {
    ensureUtf16Index();
    auto* self = const_cast<TextBox*>(this);
    const long line = self->SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)bytePos);
    const long lineStart = self->SendScintilla(SCI_POSITIONFROMLINE, line);
    return self->SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16) +
           self->SendScintilla(SCI_COUNTCODEUNITS, (unsigned long)lineStart, long(bytePos));
}

qint64 TextBox::byteAt(qint64 utf16Pos) const {
    ensureUtf16Index();
    auto* self = const_cast<TextBox*>(this);
    if (utf16Pos <= 0)
        return 0;
    if (utf16Pos >= textLength())
        return byteLength();
    const long line = self->SendScintilla(SCI_LINEFROMINDEXPOSITION, (unsigned long)utf16Pos,
                                          long(SC_LINECHARACTERINDEX_UTF16));
    const long lineStart = self->SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineIndex =
        self->SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16);
    // A position inside a surrogate pair falls back to the start of that character.
    for (long offset = long(utf16Pos - lineIndex); offset > 0; --offset) {
        const long pos =
            self->SendScintilla(SCI_POSITIONRELATIVECODEUNITS, (unsigned long)lineStart, offset);
        if (pos > 0)
            return pos;
    }
    return lineStart;
}

qint64 TextBox::textLength() const {
    ensureUtf16Index();
    auto* self = const_cast<TextBox*>(this);
    const long lines = self->SendScintilla(SCI_GETLINECOUNT);
    const long lastStart = self->SendScintilla(SCI_POSITIONFROMLINE, lines - 1);
    return self->SendScintilla(SCI_INDEXPOSITIONFROMLINE, lines - 1, SC_LINECHARACTERINDEX_UTF16) +
           self->SendScintilla(SCI_COUNTCODEUNITS, lastStart, byteLength());
}

qint64 TextBox::SelStart() const {
    return utf16At(const_cast<TextBox*>(this)->SendScintilla(SCI_GETSELECTIONSTART));
}

void TextBox::setSelStart(qint64 start) {
    const qint64 pos = byteAt(start);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)pos);
    styleAhead(SendScintilla(SCI_POSITIONFROMLINE, line),
               SendScintilla(SCI_GETLINEENDPOSITION, line));
    SendScintilla(SCI_SETEMPTYSELECTION, long(pos));
    SendScintilla(SCI_SCROLLCARET);
}

qint64 TextBox::SelLength() const {
    auto* self = const_cast<TextBox*>(this);
    const qint64 start = self->SendScintilla(SCI_GETSELECTIONSTART);
    const qint64 end = self->SendScintilla(SCI_GETSELECTIONEND);
    if (start == end)
        return 0;
    return utf16At(end) - utf16At(start);
}

void TextBox::setSelLength(qint64 length) {
    const qint64 startPos = SendScintilla(SCI_GETSELECTIONSTART);
    const qint64 start = utf16At(startPos);
    const qint64 endPos = byteAt(start + std::max<qint64>(0, length));
    SendScintilla(SCI_SETSEL, long(startPos), long(endPos));
}

QString TextBox::SelText() const {
    auto* self = const_cast<TextBox*>(this);
    const qint64 start = self->SendScintilla(SCI_GETSELECTIONSTART);
    const qint64 end = self->SendScintilla(SCI_GETSELECTIONEND);
    const QByteArrayView all = buffer();
    return QString::fromUtf8(all.data() + start, end - start);
}

bool TextBox::setSelText(const QString& text) {
    const QByteArray data = text.toUtf8();
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    // Nothing replaced by nothing is no change, and must not open an undo step: an empty one
    // would drop what Redo could bring back.
    if (start == end && data.isEmpty())
        return true;
    if (!admits(text))
        return false;
    if (QString reason = refusal(start, end, data); !reason.isEmpty())
        return refuse(reason);
    styleBeforeLongLine(start, end, data);
    Batch batch(*this);
    startOverIfEmpty();
    QScopedValueRollback<bool> checked(m_checked, true);
    // Through the target, so a NUL in the text is kept.
    SendScintilla(SCI_SETTARGETSTART, start);
    SendScintilla(SCI_SETTARGETEND, end);
    SendScintilla(SCI_REPLACETARGET, long(data.size()), data.constData());
    SendScintilla(SCI_SETEMPTYSELECTION, long(start + data.size()));
    return true;
}

bool TextBox::replaceBytes(qint64 from, qint64 to, QByteArrayView data) {
    if (from == to && data.isEmpty())
        return true;
    if (QString reason = refusal(from, to, data); !reason.isEmpty())
        return refuse(reason);
    styleBeforeLongLine(from, to, data);
    Batch batch(*this);
    startOverIfEmpty();
    QScopedValueRollback<bool> checked(m_checked, true);
    SendScintilla(SCI_SETTARGETSTART, long(from));
    SendScintilla(SCI_SETTARGETEND, long(to));
    SendScintilla(SCI_REPLACETARGET, long(data.size()), data.data());
    return true;
}

// An undo step may hold many modifications; it is still one change. Undone to where the
// document began, the history goes on in the one before it (see takeStyledDocument).
void TextBox::undo() {
    Batch batch(*this, false);
    QScopedValueRollback<bool> step(m_chainStep, true);
    if (!SendScintilla(SCI_CANUNDO)) {
        if (m_past.empty())
            return;
        m_future.push_back(leaveDocument());
        enterDocument(m_past.back());
        m_past.pop_back();
    }
    SendScintilla(SCI_UNDO);
    ++m_behind;
}
void TextBox::redo() {
    Batch batch(*this, false);
    QScopedValueRollback<bool> step(m_chainStep, true);
    if (!m_future.empty() && m_behind == m_switchBehind) {
        m_past.push_back(leaveDocument());
        enterDocument(m_future.back());
        m_future.pop_back();
    } else if (!SendScintilla(SCI_CANREDO)) {
        return;
    }
    SendScintilla(SCI_REDO);
    --m_behind;
}
bool TextBox::canUndo() const {
    return SendScintilla(SCI_CANUNDO) || !m_past.empty();
}
bool TextBox::canRedo() const {
    return SendScintilla(SCI_CANREDO) || !m_future.empty();
}

void TextBox::setBackColor(OleColor color) {
    m_backColor = color;
    applyStyle();
}

void TextBox::setForeColor(OleColor color) {
    m_foreColor = color;
    applyStyle();
}

void TextBox::setFontName(const QString& face) {
    m_fontName = face;
    applyStyle();
}

void TextBox::setFontSize(double points) {
    m_fontSize = points;
    applyStyle();
}

void TextBox::setFontWeight(int weight) {
    m_fontWeight = weight;
    applyStyle();
}

void TextBox::Refresh() {
    viewport()->update();
}

// Characters typed, over the selection if there is one, that would pass the limits.
bool TextBox::refusesTyping(const QByteArray& bytes) {
    const qint64 from = SendScintilla(SCI_GETSELECTIONSTART);
    const qint64 to = SendScintilla(SCI_GETSELECTIONEND);
    if (const QString reason = refusal(from, to, bytes); !reason.isEmpty())
        return !refuse(reason);
    styleBeforeLongLine(from, to, bytes);
    return false;
}

QByteArray TextBox::fromMimeData(const QMimeData* source, bool& rectangular) const {
    QByteArray data = QsciScintillaBase::fromMimeData(source, rectangular);
    auto* self = const_cast<TextBox*>(this);
    QString reason = refusal(self->SendScintilla(SCI_GETSELECTIONSTART),
                             self->SendScintilla(SCI_GETSELECTIONEND), data);
    // A page takes only the characters it has bytes for (an emptied one took UTF-8 before
    // this was asked: see dropEvent and mousePressEvent).
    if (reason.isEmpty() && m_encoding == codepage::Encoding::Windows1252 && byteLength() > 0) {
        if (const QString unfit = codepage::firstUnfitUtf8(data); !unfit.isEmpty())
            reason = codepage::refusalMessage(unfit);
    }
    if (reason.isEmpty())
        return data;
    // Nothing goes in; the message waits until Scintilla has finished the paste.
    QMetaObject::invokeMethod(
        self, [self, reason] { emit self->refused(reason); }, Qt::QueuedConnection);
    return QByteArray();
}

// A key typed over a selection deletes and inserts: one change.
void TextBox::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const textbox_keys::Outcome outcome =
        textbox_keys::forKey(event->key(), event->modifiers(), event->text(), m_keySet);
    Batch batch(*this, false);
    switch (outcome.kind) {
    case textbox_keys::Kind::Command:
        if (outcome.command == SCI_UNDO) {
            undo();
        } else if (outcome.command == SCI_REDO) {
            redo();
        } else {
            // An edit on a long line that came without styles: it takes them first.
            if (textbox_keys::edits(outcome.command))
                styleBeforeLongLine(SendScintilla(SCI_GETSELECTIONSTART),
                                    SendScintilla(SCI_GETSELECTIONEND), {});
            SendScintilla(outcome.command);
        }
        break;
    case textbox_keys::Kind::Type:
        typeText(outcome.text);
        break;
    case textbox_keys::Kind::Nothing:
        break;
    }
}

void TextBox::typeText(const QString& text) {
    if (text.isEmpty() || !admits(text))
        return;
    const QByteArray bytes = text.toUtf8();
    if (refusesTyping(bytes))
        return;
    // Into an emptied page: the switch to UTF-8 and the text are one undo step.
    std::optional<Batch> restart;
    if (byteLength() == 0 && m_encoding != codepage::Encoding::Utf8) {
        restart.emplace(*this);
        startOverIfEmpty();
    }
    if (typeIntoLongLine(bytes))
        return;
    if (!SendScintilla(SCI_GETSELECTIONEMPTY)) {
        SendScintilla(SCI_REPLACESEL, 0UL, bytes.constData());
        return;
    }
    // At the caret without an undo group of its own, so that a run of typing is one undo step.
    SendScintilla(SCI_ADDTEXT, bytes.size(), bytes.constData());
    SendScintilla(SCI_CHOOSECARETX); // Up and Down keep this column, as after any typing
}

// Scintilla scrolls to a typed character before the next paint styles it, so a long line
// would be laid out twice per key: without the new character's run, then with it. Typing
// there inserts, styles and then scrolls, in one layout. Anything else goes the usual way.
bool TextBox::typeIntoLongLine(const QByteArray& bytes) {
    if (SendScintilla(SCI_GETSELECTIONS) != 1 || !SendScintilla(SCI_GETSELECTIONEMPTY))
        return false;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)caret);
    const qint64 lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    if (SendScintilla(SCI_GETLINEENDPOSITION, line) - lineStart < measure_runs::longLine)
        return false;
    const qint64 before = byteLength();
    SendScintilla(SCI_INSERTTEXT, (unsigned long)caret, bytes.constData());
    if (byteLength() == before)
        return true; // refused: the line is as long as it may be
    styleAhead(lineStart, SendScintilla(SCI_GETLINEENDPOSITION, line));
    SendScintilla(SCI_GOTOPOS, caret + long(bytes.size()));
    SendScintilla(SCI_CHOOSECARETX);
    return true;
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!admits(event->commitString())) {
        event->accept();
        return;
    }
    std::optional<Batch> restart;
    startOverForInsertion(restart, event->commitString());
    Batch batch(*this, false);
    QsciScintillaBase::inputMethodEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    if (event->mimeData()->hasText() && !admits(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    std::optional<Batch> restart;
    if (event->mimeData()->hasText())
        startOverForInsertion(restart, event->mimeData()->text());
    QsciScintillaBase::dropEvent(event);
}

// The middle button pastes the X selection.
void TextBox::mousePressEvent(QMouseEvent* event) {
    std::optional<Batch> restart;
    if (event->button() == Qt::MiddleButton)
        startOverForInsertion(restart, QGuiApplication::clipboard()->text(QClipboard::Selection));
    QsciScintillaBase::mousePressEvent(event);
}

// Text that Scintilla inserts itself (a drop, a pasted X selection, an input method's text)
// into an emptied page: the page starts over as UTF-8, and the switch and the text are one
// undo step (the batch, held by the caller until the insertion is done).
void TextBox::startOverForInsertion(std::optional<Batch>& batch, const QString& text) {
    if (text.isEmpty() || byteLength() > 0 || m_encoding == codepage::Encoding::Utf8)
        return;
    batch.emplace(*this);
    startOverIfEmpty();
}

bool TextBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QKeySequence& reserved : m_reservedKeys) {
            if (reserved.matches(pressed) == QKeySequence::ExactMatch) {
                // Not overridden here, so the window's shortcut runs.
                event->ignore();
                return false;
            }
        }
    }
    return QsciScintillaBase::event(event);
}
