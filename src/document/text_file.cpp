#include "text_file.h"

#include "platform/textbox.h"
#include <algorithm>
#include <optional>

namespace text_file {

QString append(TextBox& box, Files& files, const QString& path, QByteArrayView separator) {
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
        return error.isEmpty() ? ending : error;
    }
    if (append)
        append.reset();
    else
        box.appendBytes(separator); // an empty file: the separator alone, if any
    box.Refresh();
    return QString();
}

ReadResult read(Files& files, const QString& path) {
    return files.readAll(path);
}

WriteResult write(Files& files, const QString& path, QByteArrayView text, QByteArrayView ending) {
    return files.writeAtomic(path, {text, ending});
}

} // namespace text_file
