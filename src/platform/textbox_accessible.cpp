#include "textbox_accessible.h"

#include "textbox.h"

namespace {
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TextBox") && object && object->isWidgetType())
        return new TextBoxAccessible(static_cast<TextBox*>(object));
    return nullptr;
}

int clampInt(qint64 value) {
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}
} // namespace

TextBoxAccessible::TextBoxAccessible(TextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

void TextBoxAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

TextBox* TextBoxAccessible::box() const {
    return static_cast<TextBox*>(widget());
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || box()->SelLength() == 0)
        return;
    *startOffset = clampInt(box()->SelStart());
    *endOffset = clampInt(box()->SelStart() + box()->SelLength());
}

int TextBoxAccessible::selectionCount() const {
    return box()->SelLength() > 0 ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        box()->setSelStart(box()->SelStart());
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    box()->setSelStart(startOffset);
    box()->setSelLength(endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const {
    auto* b = box();
    return clampInt(b->utf16At(b->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)));
}

void TextBoxAccessible::setCursorPosition(int position) {
    box()->setSelStart(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
    auto* b = box();
    const qint64 from = b->byteAt(startOffset);
    const qint64 to = endOffset < 0 ? b->byteLength() : b->byteAt(endOffset);
    if (to <= from)
        return QString();
    return QString::fromUtf8(b->buffer().sliced(from, to - from));
}

int TextBoxAccessible::characterCount() const {
    return clampInt(box()->textLength());
}

QRect TextBoxAccessible::characterRect(int offset) const {
    auto* b = box();
    const unsigned long pos = (unsigned long)b->byteAt(offset);
    const int x = int(b->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, long(pos)));
    const int y = int(b->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, long(pos)));
    const int height = int(b->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
    const int width = b->fontMetrics().averageCharWidth();
    return QRect(b->viewport()->mapToGlobal(QPoint(x, y)), QSize(width, height));
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    auto* b = box();
    const QPoint p = b->viewport()->mapFromGlobal(point);
    const long pos = b->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                                      (unsigned long)p.x(), long(p.y()));
    return pos < 0 ? -1 : clampInt(b->utf16At(pos));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    auto* b = box();
    b->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, (unsigned long)b->byteAt(endIndex),
                     long(b->byteAt(startIndex)));
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One plain style for the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
