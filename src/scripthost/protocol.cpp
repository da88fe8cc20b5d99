/*
 * Encodes and decodes the messages between editor and engine. A frame is a 4-byte little-endian
 * payload length, then the payload: a kind byte and that kind's fields in a fixed order. The
 * fields are single bytes, 32-bit little-endian numbers, and UTF-8 texts led by their byte length.
 * Writer builds a whole frame; Reader walks one payload and keeps its first error. FrameReader
 * cuts payloads from the byte stream.
 */
#include "protocol.h"

#include <QStringDecoder>
#include <QtEndian>

namespace scripthost::protocol {

namespace {

class Writer {
public:
    // Four bytes are held at the front for the length, which finish() fills in once the payload is
    // complete.
    Writer() { m_bytes.resize(4); }
    void byte(quint8 v) { m_bytes.append(char(v)); }
    void number(qint32 v) {
        char le[4];
        qToLittleEndian(v, le);
        m_bytes.append(le, 4);
    }
    void text(const QString& s) {
        const QByteArray utf8 = s.toUtf8();
        // The length counts UTF-8 bytes, not characters: "é" is sent as 2 followed by two bytes.
        number(qint32(utf8.size()));
        m_bytes.append(utf8);
    }
    QByteArray finish() {
        // The length leaves out its own 4 bytes. A Stop gives length 1 and a 5-byte frame.
        qToLittleEndian(quint32(m_bytes.size() - 4), m_bytes.data());
        return m_bytes;
    }

private:
    QByteArray m_bytes;
};

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}
    bool byte(quint8& v) {
        if (!need(1))
            return false;
        v = quint8(m_bytes[m_at++]);
        return true;
    }
    bool flag(bool& v) {
        quint8 b = 0;
        if (!byte(b))
            return false;
        // Only 0 and 1 are accepted, so a corrupt byte is not read as true.
        if (b > 1)
            return fail(QStringLiteral("a yes/no field holds %1").arg(b));
        v = b == 1;
        return true;
    }
    bool number(int& v) {
        if (!need(4))
            return false;
        v = qFromLittleEndian<qint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return true;
    }
    bool count(int& v) {
        if (!number(v))
            return false;
        if (v < 0)
            return fail(QStringLiteral("a count or line is negative (%1)").arg(v));
        return true;
    }
    bool text(QString& s) {
        int size = 0;
        // need(size) runs before decoding, so a length past the payload's end fails rather than
        // reading beyond it.
        if (!count(size) || !need(size))
            return false;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        s = utf8(QByteArrayView(m_bytes.constData() + m_at, size));
        if (utf8.hasError())
            return fail(QStringLiteral("a text is not UTF-8"));
        m_at += size;
        return true;
    }
    bool end() {
        if (m_at != m_bytes.size())
            return fail(QStringLiteral("%1 bytes follow the message").arg(m_bytes.size() - m_at));
        return true;
    }
    // Returns false so it can end an && chain. Only the first reason is kept, the one closest to
    // the fault.
    bool fail(const QString& why) {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }
    const QString& error() const { return m_error; }

private:
    bool need(qint64 n) {
        if (m_bytes.size() - m_at < n)
            return fail(QStringLiteral("the message ends inside a field"));
        return true;
    }
    // The Reader holds a reference, so it must not outlive the payload it reads.
    const QByteArray& m_bytes;
    qint64 m_at = 0;
    QString m_error;
};

} // namespace

// Relies on the order of Kind: the editor's kinds run from Run to Where and the engine's from
// Ready to Position. Reordering the enum changes both answers.
bool fromEditor(Kind kind) {
    return kind >= Kind::Run && kind <= Kind::Where;
}

bool fromEngine(Kind kind) {
    return kind >= Kind::Ready && kind <= Kind::Position;
}

QByteArray encode(const Message& m) {
    Writer w;
    w.byte(quint8(m.kind));
    switch (m.kind) {
    case Kind::Run:
        w.byte(quint8(m.language));
        w.byte(m.allowUI);
        w.text(m.code);
        break;
    case Kind::Teardown:
        w.byte(m.allowUI);
        break;
    case Kind::Answer:
        w.number(m.button);
        break;
    case Kind::Input:
        // The flag byte means cancelled; the text follows in both cases and is empty when
        // cancelled.
        w.byte(!m.input);
        w.text(m.input.value_or(QString()));
        break;
    case Kind::MsgBox:
        w.number(m.style);
        w.text(m.prompt);
        w.text(m.title);
        break;
    case Kind::InputBox:
        w.text(m.prompt);
        w.text(m.title);
        w.text(m.defaultText);
        break;
    case Kind::Done:
        w.number(m.error.Number);
        w.number(m.error.Line);
        w.number(m.error.Column);
        w.number(m.error.Unit);
        w.number(m.error.ExecutedLine);
        w.number(m.error.ExecutedColumn);
        w.text(m.error.Text);
        w.text(m.error.Source);
        break;
    case Kind::Position:
        w.number(m.error.Line);
        w.number(m.error.Column);
        w.number(m.error.Unit);
        break;
    case Kind::Stop:
    case Kind::Where:
    case Kind::Ready:
        break;
    }
    return w.finish();
}

std::variant<Message, QString> decode(const QByteArray& payload) {
    Reader r(payload);
    Message m;
    quint8 kind = 0;
    if (!r.byte(kind))
        return QStringLiteral("an empty message");
    m.kind = Kind(kind);
    bool ok = false;
    switch (m.kind) {
    case Kind::Run: {
        quint8 language = 0;
        ok = r.byte(language) && r.flag(m.allowUI) && r.text(m.code);
        // The language byte is checked only after the whole field list has been read. Any value
        // above JScript fails the message, even though m.language is still assigned.
        if (ok && language > quint8(Language::JScript))
            ok = r.fail(QStringLiteral("unknown language %1").arg(language));
        m.language = Language(language);
        break;
    }
    case Kind::Teardown:
        ok = r.flag(m.allowUI);
        break;
    case Kind::Answer:
        ok = r.number(m.button);
        break;
    case Kind::Input: {
        bool cancelled = false;
        QString text;
        ok = r.flag(cancelled) && r.text(text);
        // A cancelled answer leaves `input` empty, and its text is read and dropped.
        if (!cancelled)
            m.input = text;
        break;
    }
    case Kind::MsgBox:
        ok = r.number(m.style) && r.text(m.prompt) && r.text(m.title);
        break;
    case Kind::InputBox:
        ok = r.text(m.prompt) && r.text(m.title) && r.text(m.defaultText);
        break;
    case Kind::Done:
        // Number may be negative, so it is read as a plain number; positions must be counts.
        ok = r.number(m.error.Number) && r.count(m.error.Line) && r.count(m.error.Column) &&
             r.count(m.error.Unit) && r.count(m.error.ExecutedLine) &&
             r.count(m.error.ExecutedColumn) && r.text(m.error.Text) && r.text(m.error.Source);
        break;
    case Kind::Position:
        ok = r.count(m.error.Line) && r.count(m.error.Column) && r.count(m.error.Unit);
        break;
    case Kind::Stop:
    case Kind::Where:
    case Kind::Ready:
        ok = true;
        break;
    // An unknown kind stops decoding at once, since its fields cannot be known.
    default:
        return QStringLiteral("unknown message kind %1").arg(kind);
    }
    // A message must use every byte; the reason returned is the first failure.
    if (!ok || !r.end())
        return r.error();
    return m;
}

std::optional<QByteArray> FrameReader::next(QString& error) {
    if (m_buffer.size() < 4)
        return std::nullopt;
    const quint32 size = qFromLittleEndian<quint32>(m_buffer.constData());
    // Such a frame stays in the buffer, so the caller must stop reading the stream once `error` is
    // set.
    if (size == 0 || qint64(size) > m_max) {
        error = size == 0 ? QStringLiteral("an empty message")
                          : QStringLiteral("a message of %1 bytes, more than the %2 allowed")
                                .arg(size)
                                .arg(m_max);
        return std::nullopt;
    }
    // A frame still arriving waits for more bytes.
    if (m_buffer.size() - 4 < qint64(size))
        return std::nullopt;
    QByteArray payload = m_buffer.mid(4, size);
    m_buffer.remove(0, 4 + qsizetype(size));
    return payload;
}

QString clipped(const QString& text) {
    if (text.size() <= MaxText)
        return text;
    int end = MaxText;
    // Never splits a surrogate pair: if the last kept unit is a high surrogate, the clipped text
    // is one unit shorter than MaxText.
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

} // namespace scripthost::protocol
