#include "document.h"

#include "platform/files.h"
#include <optional>

Document::Document(TextBox& text, Files& files, QObject* parent)
    : QObject(parent), m_text(text), m_files(files) {}

void Document::setDocmodified(VbBool modified) {
    if (modified == m_docmodified)
        return;
    m_docmodified = modified;
    emit modifiedChanged(modified == VbTrue);
}

Document::Result Document::appendFile(const QString& path, QByteArrayView separator) {
    std::optional<TextBox::Append> append;
    const QString error = m_files.readBlocks(path, [&](QByteArrayView block, qint64 total) {
        // Checked against the size first, and again per block in case the file grows.
        const qint64 added =
            append ? block.size() : separator.size() + std::max(total, block.size());
        if (m_text.byteLength() + added > TextBox::maxBytes)
            return QStringLiteral("It is too large: the document holds at most 2 GB.");
        if (!append) {
            append.emplace(m_text, separator.size() + total);
            append->add(separator);
        }
        append->add(block);
        return QString();
    });
    if (!error.isEmpty()) {
        if (append)
            append->cancel();
        return {error};
    }
    if (append)
        append.reset();
    else
        m_text.appendBytes(separator); // an empty file: the separator alone, if any
    m_text.Refresh();
    return {};
}

Document::Result Document::writeText(Files& files, const QString& path, QByteArrayView text) {
    return {files.writeAtomic(path, {text, document::lineEnd})};
}
