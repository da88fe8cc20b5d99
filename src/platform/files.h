#pragma once
// Whole-file reads and atomic writes. Every call reports failure with a reason; nothing here
// shows a message.

#include "vbtypes.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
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

    // Reads the whole file in one step.
    virtual ReadResult readAll(const QString& path);
    // Writes the parts, in order, to a temporary file beside the target that replaces the
    // target only when complete; on failure the old file is untouched. Returns the reason
    // of a failure, or an empty text.
    virtual QString writeAtomic(const QString& path, std::initializer_list<QByteArrayView> parts);
    // Returns the reason of a failure, or an empty text.
    virtual QString remove(const QString& path);

    // True exactly when the path can be opened for reading; never fails.
    VbBool FileExists(const QString& path);

protected:
    // One block of a write; tests override it to make a write fail half way.
    virtual qint64 writeBlock(QIODevice& device, const char* data, qint64 size);
};
