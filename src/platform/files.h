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

struct stat;

struct WriteResult {
    QString error; // empty when the write succeeded
    // After a failure in the middle of writing over the file itself: the copy that holds the
    // file's old text. Empty when the file was left as it was (or none was made).
    QString oldTextIn;
    bool ok() const { return error.isEmpty(); }
};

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
    // Writes the parts, in order, so that the old text is never lost. Normally to a new file
    // beside the target, given the target's owner, group, mode, ACL and extended attributes,
    // that replaces it only when complete. Where that new file would not be the same file to
    // the user (the target has other hard links, its owner or an attribute cannot be given
    // back, the folder takes no new file), the text is written over the target itself, after
    // a complete, synced copy of its old text has been made beside it (or in the user's cache
    // folder); the copy goes once the new text is on disk, or after a failure once the old
    // text is back in the file. A symbolic link is followed, and stays.
    virtual WriteResult writeAtomic(const QString& path,
                                    std::initializer_list<QByteArrayView> parts);
    // Returns the reason of a failure, or an empty text.
    virtual QString remove(const QString& path);

    // True when something (a file, a folder) stands at the path, readable or not.
    virtual bool exists(const QString& path);
    // True exactly when the path names a regular file that can be opened for reading; never
    // fails.
    VbBool FileExists(const QString& path);

protected:
    // One block of the new text: the bytes written, or -1 with errno set. Tests override it to
    // make a write fail or stop half way.
    virtual qint64 writeBlock(int fd, const char* data, qint64 size);

private:
    WriteResult writeByRename(const QByteArray& target, const struct stat* old,
                              std::initializer_list<QByteArrayView> parts);
    WriteResult writeInPlace(const QByteArray& target, std::initializer_list<QByteArrayView> parts);
    // Writes the parts from the file's current offset; the reason of a failure, or empty.
    QString writeParts(int fd, std::initializer_list<QByteArrayView> parts);
};
