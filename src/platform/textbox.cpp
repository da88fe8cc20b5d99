#include "textbox.h"

#include "colors.h"
#include "textbox_accessible.h"
#include "textbox_keys.h"
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>

TextBox::TextBox(TextStore& store, QWidget* parent)
    : QsciScintillaBase(parent), m_store(store), m_backColor(0x80000013u), m_foreColor(0x00FFFFFFu),
      m_fontName(QStringLiteral("Consolas")), m_fontSize(9.75), m_fontWeight(400) {
    TextBoxAccessible::install();
    SendScintilla(SCI_SETDOCPOINTER, 0UL, m_store.document());
    connect(&m_store, &TextStore::changed, this, &TextBox::changed);
    connect(&m_store, &TextStore::refused, this, &TextBox::refused);
    connect(&m_store, &TextStore::documentAboutToChange, this, [this] { m_place = viewPlace(); });
    connect(&m_store, &TextStore::documentChanged, this, &TextBox::showDocument);
    connect(&m_store, &TextStore::lineStyled, this, &TextBox::fitPositionCache);
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this,
            [this](int position) { m_store.styleNeeded(position); });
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
    // The store hears of every change to the document, whichever editor makes it.
    SendScintilla(SCI_SETMODEVENTMASK, 0L);

    // None of the component's own key bindings: keyPressEvent answers the keys of a plain box.
    SendScintilla(SCI_CLEARALLCMDKEYS);

    applyStyle();
}

TextBox::~TextBox() = default;

// The text moved to another document: the box shows it where it stood in the old one.
void TextBox::showDocument() {
    SendScintilla(SCI_SETDOCPOINTER, 0UL, m_store.document());
    setViewPlace(m_place);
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
    TextStore::Change change(m_store, false);
    if (!m_store.setText(text))
        return false;
    SendScintilla(SCI_GOTOPOS, 0L);
    return true;
}

void TextBox::showEnd() {
    const long end = long(byteLength());
    const long line = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)end);
    m_store.styleAhead(SendScintilla(SCI_POSITIONFROMLINE, line), end);
    SendScintilla(SCI_SETEMPTYSELECTION, end);
    SendScintilla(SCI_SCROLLCARET);
    SendScintilla(SCI_CHOOSECARETX);
}

qint64 TextBox::SelStart() const {
    return utf16At(const_cast<TextBox*>(this)->SendScintilla(SCI_GETSELECTIONSTART));
}

void TextBox::setSelStart(qint64 start) {
    const qint64 pos = byteAt(start);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)pos);
    m_store.styleAhead(SendScintilla(SCI_POSITIONFROMLINE, line),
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
    if (!m_store.admits(text))
        return false;
    TextStore::Change change(m_store, false);
    if (!m_store.replaceBytes(start, end, data))
        return false;
    SendScintilla(SCI_SETEMPTYSELECTION, long(start + data.size()));
    return true;
}

// An undo step may hold many modifications; it is still one change.
void TextBox::undo() {
    m_store.undo(*this);
}

void TextBox::redo() {
    m_store.redo(*this);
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
    if (const QString reason = m_store.refusal(from, to, bytes); !reason.isEmpty()) {
        emit m_store.refused(reason);
        return true;
    }
    m_store.prepareEdit(from, to, bytes);
    return false;
}

QByteArray TextBox::fromMimeData(const QMimeData* source, bool& rectangular) const {
    QByteArray data = QsciScintillaBase::fromMimeData(source, rectangular);
    auto* self = const_cast<TextBox*>(this);
    // An emptied page took UTF-8 before this was asked: see dropEvent and mousePressEvent.
    const QString reason = m_store.insertionRefusal(self->SendScintilla(SCI_GETSELECTIONSTART),
                                                    self->SendScintilla(SCI_GETSELECTIONEND), data);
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
    TextStore::Change change(m_store, false);
    switch (outcome.kind) {
    case textbox_keys::Kind::Command:
        if (outcome.command == SCI_UNDO) {
            undo();
        } else if (outcome.command == SCI_REDO) {
            redo();
        } else {
            // An edit on a long line that came without styles: it takes them first.
            if (textbox_keys::edits(outcome.command))
                m_store.prepareEdit(SendScintilla(SCI_GETSELECTIONSTART),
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
    if (text.isEmpty() || !m_store.admits(text))
        return;
    const QByteArray bytes = text.toUtf8();
    if (refusesTyping(bytes))
        return;
    // Into an emptied page: the switch to UTF-8 and the text are one undo step.
    std::optional<TextStore::Change> restart;
    if (m_store.startsOver()) {
        restart.emplace(m_store);
        m_store.startOverIfEmpty();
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
    if (!m_store.isLongLine(SendScintilla(SCI_GETLINEENDPOSITION, line) - lineStart))
        return false;
    const qint64 before = byteLength();
    SendScintilla(SCI_INSERTTEXT, (unsigned long)caret, bytes.constData());
    if (byteLength() == before)
        return true; // refused: the line is as long as it may be
    m_store.styleAhead(lineStart, SendScintilla(SCI_GETLINEENDPOSITION, line));
    SendScintilla(SCI_GOTOPOS, caret + long(bytes.size()));
    SendScintilla(SCI_CHOOSECARETX);
    return true;
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!m_store.admits(event->commitString())) {
        event->accept();
        return;
    }
    std::optional<TextStore::Change> restart;
    startOverForInsertion(restart, event->commitString());
    TextStore::Change change(m_store, false);
    QsciScintillaBase::inputMethodEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    if (event->mimeData()->hasText() && !m_store.admits(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    std::optional<TextStore::Change> restart;
    if (event->mimeData()->hasText())
        startOverForInsertion(restart, event->mimeData()->text());
    QsciScintillaBase::dropEvent(event);
}

// The middle button pastes the X selection.
void TextBox::mousePressEvent(QMouseEvent* event) {
    std::optional<TextStore::Change> restart;
    if (event->button() == Qt::MiddleButton)
        startOverForInsertion(restart, QGuiApplication::clipboard()->text(QClipboard::Selection));
    QsciScintillaBase::mousePressEvent(event);
}

// Text that Scintilla inserts itself (a drop, a pasted X selection, an input method's text)
// into an emptied page: the page starts over as UTF-8, and the switch and the text are one
// undo step (the batch, held by the caller until the insertion is done).
void TextBox::startOverForInsertion(std::optional<TextStore::Change>& change, const QString& text) {
    if (text.isEmpty() || !m_store.startsOver())
        return;
    change.emplace(m_store);
    m_store.startOverIfEmpty();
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
