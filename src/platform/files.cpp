#include "files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

ReadResult Files::readAll(const QString& path) {
    ReadResult result;
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        result.error = QStringLiteral("It is a folder, not a file.");
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    result.data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        result.data.clear();
    }
    return result;
}

QString Files::readBlocks(const QString& path, const BlockSink& sink) {
    if (QFileInfo(path).isDir())
        return QStringLiteral("It is a folder, not a file.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const qint64 total = file.size();
    constexpr qint64 blockSize = 1 << 20;
    QByteArray buffer(int(std::min<qint64>(blockSize, std::max<qint64>(total, 1))),
                      Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return file.errorString();
        if (got == 0)
            return {};
        if (QString stop = sink(QByteArrayView(buffer.constData(), got), total); !stop.isEmpty())
            return stop;
    }
}

bool Files::exists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

qint64 Files::writeBlock(QIODevice& device, const char* data, qint64 size) {
    return device.write(data, size);
}

QString Files::writeAtomic(const QString& path, std::initializer_list<QByteArrayView> parts) {
    if (path.isEmpty())
        return QStringLiteral("No file name was given.");
    if (QFileInfo(path).isDir())
        return QStringLiteral("It is a folder, not a file.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    constexpr qint64 blockSize = 4 << 20;
    for (QByteArrayView part : parts) {
        for (qint64 done = 0; done < part.size();) {
            const qint64 size = std::min(blockSize, part.size() - done);
            const qint64 written = writeBlock(file, part.data() + done, size);
            if (written != size) {
                QString reason = file.errorString();
                if (reason.isEmpty() || file.error() == QFileDevice::NoError)
                    reason = QStringLiteral("The file could not be written completely.");
                file.cancelWriting();
                return reason;
            }
            done += written;
        }
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString Files::remove(const QString& path) {
    QFile file(path);
    if (!file.remove())
        return file.errorString();
    return {};
}

VbBool Files::FileExists(const QString& path) {
    if (path.isEmpty())
        return VbFalse;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? VbTrue : VbFalse;
}
