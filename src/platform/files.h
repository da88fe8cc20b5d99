#pragma once
// Whole-file reads and atomic writes. Every call reports failure with a reason; nothing here
// shows a message. Only regular files are read or written: a folder, pipe or device is
// refused with a reason, and nothing here ever waits for a pipe's other end.

#include "text_limits.h"
#include "vbtypes.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <initializer_list>

class QIODevice;

struct ReadResult {
    QByteArray data;
    QString error; // empty when the read succeeded
    bool ok() const { return error.isEmpty(); }
};

class Files {
public:
    virtual ~Files() = default;

    // Reads the whole file in one step; a file longer than `limit` is refused.
    virtual ReadResult readAll(const QString& path, qint64 limit = text_limits::maxBytes);
    // Reads the file in blocks, handing each to `sink` with the file's total size, so a large
    // file is never held twice in memory. The sink returns an empty text to go on, or a reason
    // to stop. Returns the reason of a failure (the sink's included), or an empty text; blocks
    // handed over before a failure are the caller's to discard.
    using BlockSink = std::function<QString(QByteArrayView block, qint64 total)>;
    virtual QString readBlocks(const QString& path, const BlockSink& sink);
    // Writes the parts, in order, to a temporary file beside the target that replaces the
    // target only when complete; on failure the old file is untouched. Returns the reason
    // of a failure, or an empty text.
    virtual QString writeAtomic(const QString& path, std::initializer_list<QByteArrayView> parts);
    // Returns the reason of a failure, or an empty text.
    virtual QString remove(const QString& path);

    // True when something (a file, a folder) stands at the path, readable or not.
    virtual bool exists(const QString& path);
    // True exactly when the path names a regular file that can be opened for reading; never
    // fails.
    VbBool FileExists(const QString& path);

protected:
    // One block of a write; tests override it to make a write fail half way.
    virtual qint64 writeBlock(QIODevice& device, const char* data, qint64 size);
};
