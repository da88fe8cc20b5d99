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
    return appendFileTo(m_text, m_files, path, separator);
}

Document::Result Document::appendFileTo(TextBox& box, Files& files, const QString& path,
                                        QByteArrayView separator) {
    std::optional<TextBox::Append> append;
    const QString error = files.readBlocks(path, [&](QByteArrayView block, qint64 total) {
        // Checked against the size the file claims first, then block by block as it comes:
        // a file may grow while it is read, and only what fits goes in.
        if (!append) {
            const qint64 claimed = separator.size() + std::max(total, block.size());
            if (QString refused = box.sizeRefusal(claimed); !refused.isEmpty())
                return refused;
            append.emplace(box, separator.size() + total);
            append->add(separator);
        }
        return append->add(block);
    });
    // The end of the file may still change how the text reads (it stopped inside a UTF-8
    // character), and so what room it takes.
    const QString ending = error.isEmpty() && append ? append->finish() : QString();
    if (!error.isEmpty() || !ending.isEmpty()) {
        if (append)
            append->cancel();
        return {error.isEmpty() ? ending : error};
    }
    if (append)
        append.reset();
    else
        box.appendBytes(separator); // an empty file: the separator alone, if any
    box.Refresh();
    return {};
}

Document::Result Document::writeText(Files& files, const QString& path, QByteArrayView text) {
    const WriteResult written = files.writeAtomic(path, {text, document::lineEnd});
    return {written.error, written.oldTextIn};
}
