#include "document.h"

#include "platform/files.h"
#include <optional>

Document::Document(Files& files, QObject* parent) : QObject(parent), m_files(files) {}

void Document::setDocmodified(VbBool modified) {
    m_unsavedText = modified == VbTrue;
    if (modified == m_docmodified)
        return;
    m_docmodified = modified;
    emit modifiedChanged(modified == VbTrue);
}

Document::Result Document::appendFile(const QString& path, QByteArrayView separator) {
    return m_view ? appendFileTo(*m_view, m_files, path, separator)
                  : appendFileTo(m_text, m_files, path, separator);
}

Document::Result Document::appendFileTo(TextBox& box, Files& files, const QString& path,
                                        QByteArrayView separator) {
    // Every text box of the program shows a TextModel.
    auto* text = qobject_cast<TextModel*>(&box.store());
    Q_ASSERT(text);
    const Result result = appendFileTo(*text, files, path, separator);
    if (result.ok())
        box.Refresh();
    return result;
}

Document::Result Document::appendFileTo(TextModel& text, Files& files, const QString& path,
                                        QByteArrayView separator) {
    std::optional<TextModel::Append> append;
    const QString error = files.readBlocks(path, [&](QByteArrayView block, qint64 total) {
        // Checked against the size the file claims first, then block by block as it comes:
        // a file may grow while it is read, and only what fits goes in.
        if (!append) {
            const qint64 claimed = separator.size() + std::max(total, block.size());
            if (QString refused = text.sizeRefusal(claimed); !refused.isEmpty())
                return refused;
            append.emplace(text, separator.size() + total);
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
        text.appendBytes(separator); // an empty file: the separator alone, if any
    return {};
}

Document::Result Document::writeText(Files& files, const QString& path, QByteArrayView text,
                                     QByteArrayView ending) {
    const WriteResult written = files.writeAtomic(path, {text, ending});
    return {written.error, written.oldTextIn};
}
