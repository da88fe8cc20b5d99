#include "scripted_platform.h"

#include <QFile>

namespace {
template <typename T> std::optional<T> takeAnswer(QList<std::optional<T>>& queue) {
    if (queue.isEmpty())
        return std::nullopt;
    return queue.takeFirst();
}
} // namespace

std::optional<QString> ScriptedDialogs::openFile(const QStringList& filters, const QString& name) {
    calls << Call{QStringLiteral("open"), filters, name};
    return takeAnswer(files);
}

std::optional<QString> ScriptedDialogs::saveFile(const QStringList& filters, const QString& name) {
    calls << Call{QStringLiteral("save"), filters, name};
    return takeAnswer(files);
}

std::optional<OleColor> ScriptedDialogs::color(OleColor) {
    calls << Call{QStringLiteral("color"), {}, {}};
    return takeAnswer(colors);
}

std::optional<QFont> ScriptedDialogs::font(const QFont&) {
    calls << Call{QStringLiteral("font"), {}, {}};
    return takeAnswer(fonts);
}

int ScriptedMessageBox::show(const QString& text, int style, const QString& title) {
    shown << Shown{text, style, title};
    if (!answers.isEmpty())
        return answers.takeFirst();
    return (style & 0x7) == 0 ? msgbox::Ok : msgbox::Cancel;
}

QStringList ScriptedMessageBox::texts() const {
    QStringList result;
    for (const auto& box : shown)
        result << box.text;
    return result;
}

QString ScriptedFiles::readBlocks(const QString& path, const BlockSink& sink) {
    if (failReadAfter < 0)
        return Files::readBlocks(path, sink);
    const ReadResult read = readAll(path);
    if (!read.ok())
        return read.error;
    const QString stop =
        sink(QByteArrayView(read.data).first(std::min(failReadAfter, read.data.size())),
             read.data.size());
    return stop.isEmpty() ? QStringLiteral("Input/output error") : stop;
}

std::optional<QString> ScriptedInputBox::show(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    shown << Shown{prompt, title, defaultText};
    return takeAnswer(answers);
}

qint64 ScriptedFiles::writeBlock(int fd, const char* data, qint64 size) {
    if (failWriteAfter >= 0 && m_written + size > failWriteAfter) {
        const qint64 part = failWriteAfter - m_written;
        if (part > 0)
            Files::writeBlock(fd, data, part);
        m_written = failWriteAfter;
        return part;
    }
    m_written += size;
    return Files::writeBlock(fd, data, size);
}

std::optional<QString> ScriptedClipboard::text() {
    if (broken)
        return std::nullopt;
    return content;
}

bool ScriptedClipboard::setText(const QString& text) {
    if (broken)
        return false;
    content = text;
    return true;
}

void ScriptedShell::openUrl(const QString& url, std::function<void(int error)> failed) {
    opened << url;
    if (error != 0)
        failed(error);
}

int ScriptedShell::startProgram(const QString& path) {
    started << path;
    return startError;
}

ScriptedPlatform::ScriptedPlatform() : platform(std::make_unique<Platform>()) {
    auto d = std::make_unique<ScriptedDialogs>();
    auto m = std::make_unique<ScriptedMessageBox>();
    auto f = std::make_unique<ScriptedFiles>();
    dialogs = d.get();
    messages = m.get();
    files = f.get();
    platform->dialogs = std::move(d);
    platform->messages = std::move(m);
    platform->files = std::move(f);
    auto c = std::make_unique<ScriptedClipboard>();
    auto s = std::make_unique<ScriptedShell>();
    auto fonts_ = std::make_unique<ScriptedFonts>();
    clipboard = c.get();
    shell = s.get();
    fonts = fonts_.get();
    platform->clipboard = std::move(c);
    platform->shell = std::move(s);
    platform->screenFonts = std::move(fonts_);
    auto i = std::make_unique<ScriptedInputBox>();
    inputs = i.get();
    platform->inputs = std::move(i);
    auto r = std::make_unique<ScriptedRegistry>();
    registry = r.get();
    platform->registry = std::move(r);
    platform->app = Application::current();
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}
