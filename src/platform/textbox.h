#pragma once
// The document text box: a Scintilla editor set up as a plain multi-line box that shows the
// text of a TextStore (the model keeps the bytes, their mode and limits; see text_store.h). It
// takes keys, mouse, clipboard and input methods, asks the store before anything changes the
// text, counts positions in UTF-16 code units as the program's commands expect, and passes on
// every change of the contents through `changed`.

#include "text_store.h"
#include "textbox_keys.h"
#include "vbtypes.h"
#include <QByteArrayView>
#include <QKeySequence>
#include <QList>
#include <Qsci/qsciscintillabase.h>
#include <optional>

class TextBox : public QsciScintillaBase {
    Q_OBJECT
public:
    explicit TextBox(TextStore& store, QWidget* parent = nullptr);
    ~TextBox() override;

    TextStore& store() const { return m_store; }

    // The whole text as characters. setText starts the text over as UTF-8, the caret at its
    // start.
    QString Text() const;
    bool setText(const QString& text);
    // The buffer the text is held in: UTF-8 in every mode. Byte positions index this.
    QByteArrayView buffer() const { return m_store.buffer(); }
    qint64 byteLength() const { return m_store.byteLength(); }
    // The bytes as a file holds them.
    QByteArray bytes() const { return m_store.bytes(); }
    // Adds characters at the end (see TextStore::appendText).
    bool appendText(const QString& text) { return m_store.appendText(text); }
    // Puts the caret at the end of the text, nothing selected, and scrolls the end into view:
    // typing goes on after what a command added.
    void showEnd();

    // Caret and selection, in UTF-16 code units from the start of the text.
    qint64 SelStart() const;
    void setSelStart(qint64 start);
    qint64 SelLength() const;
    void setSelLength(qint64 length);
    QString SelText() const;
    bool setSelText(const QString& text);
    // Length of the whole text in UTF-16 code units.
    qint64 textLength() const { return m_store.textLength(); }
    // Byte offset to UTF-16 offset and back; a UTF-16 offset inside a character gives the byte
    // offset of that character's start.
    qint64 utf16At(qint64 bytePos) const { return m_store.utf16At(bytePos); }
    qint64 byteAt(qint64 utf16Pos) const { return m_store.byteAt(utf16Pos); }

    void undo();
    void redo();
    bool canUndo() const { return m_store.canUndo(); }
    bool canRedo() const { return m_store.canRedo(); }

    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color);
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor color);
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& face);
    double FontSize() const { return m_fontSize; }
    void setFontSize(double points);
    int FontWeight() const { return m_fontWeight; }
    void setFontWeight(int weight); // 400 normal, 700 bold
    void Refresh();

    // Keys that the window's menu accelerators run; the box leaves them to the window.
    void setReservedKeys(QList<QKeySequence> keys) { m_reservedKeys = std::move(keys); }
    // The keys the box answers to itself: the plain ones, or those and the editing keys.
    void setKeySet(textbox_keys::Set set) { m_keySet = set; }
    // Types text at the caret or over the selection, as keys do.
    void typeText(const QString& text);

signals:
    // Runs once for every change of the contents, typed or set by a command.
    void changed();
    // A change was refused: the text or a line would pass its limit, or a Windows-1252 page
    // has no byte for a character. `reason` says why, in words for the user.
    void refused(const QString& reason);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // What a paste or a drop would insert; nothing when it may not go in.
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

private:
    void applyStyle();
    bool refusesTyping(const QByteArray& bytes);
    bool typeIntoLongLine(const QByteArray& bytes);
    void startOverForInsertion(std::optional<TextStore::Change>& change, const QString& text);
    void fitPositionCache(qint64 lineLength);
    // Where the box stands in the text, kept while the text moves to another document.
    struct ViewPlace {
        long anchor, caret, firstLine, xOffset;
    };
    ViewPlace viewPlace() const;
    void setViewPlace(const ViewPlace& place);
    void showDocument();

    TextStore& m_store;
    OleColor m_backColor;
    OleColor m_foreColor;
    QString m_fontName;
    double m_fontSize;
    int m_fontWeight;
    qint64 m_positionCacheSize = 1024; // Scintilla's own default
    ViewPlace m_place{};
    QList<QKeySequence> m_reservedKeys;
    textbox_keys::Set m_keySet = textbox_keys::Set::Plain;
};
