#pragma once
// A platform for tests: dialogs answer from queues, message boxes are recorded and answered
// from a queue, and file writes can be made to fail half way.

#include "platform/platform.h"
#include "scripted_registry.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

class ScriptedDialogs : public DialogBackend {
public:
    struct Call {
        QString kind; // "open", "save", "color", "font"
        QStringList filters;
        QString fileName; // the name the dialog started from
    };
    QList<Call> calls;
    QList<std::optional<QString>> files; // answers of open and save; nullopt cancels
    QList<std::optional<OleColor>> colors;
    QList<std::optional<QFont>> fonts;

    std::optional<QString> openFile(const QStringList& filters, const QString& name) override;
    std::optional<QString> saveFile(const QStringList& filters, const QString& name) override;
    std::optional<OleColor> color(OleColor initial) override;
    std::optional<QFont> font(const QFont& initial) override;
};

class ScriptedMessageBox : public MessageBox {
public:
    struct Shown {
        QString text;
        int style;
        QString title;
    };
    QList<Shown> shown;
    QList<int> answers; // taken in order; when empty, OK boxes answer OK and questions Cancel

    int show(const QString& text, int style, const QString& title) override;
    QStringList texts() const;
};

class ScriptedInputBox : public InputBox {
public:
    struct Shown {
        QString prompt;
        QString title;
        QString defaultText;
    };
    QList<Shown> shown;
    QList<std::optional<QString>> answers; // taken in order; when empty, the box is cancelled

    std::optional<QString> show(const QString& prompt, const QString& title,
                                const QString& defaultText) override;
};

class ScriptedFiles : public Files {
public:
    qint64 failWriteAfter = -1; // bytes accepted before a write fails; -1: never fails
    qint64 failReadAfter = -1;  // bytes handed over before a block read fails; -1: never

    QString readBlocks(const QString& path, const BlockSink& sink) override;

protected:
    qint64 writeBlock(int fd, const char* data, qint64 size) override;

private:
    qint64 m_written = 0;
};

class ScriptedClipboard : public Clipboard {
public:
    QString content;
    bool broken = false; // reads and writes fail

    std::optional<QString> text() override;
    bool setText(const QString& text) override;
};

class ScriptedShell : public Shell {
public:
    QStringList opened;
    int error = 0;       // returned for every call
    QStringList started; // programs started
    int startError = 0;  // returned for every start

    void openUrl(const QString& url, std::function<void(int error)> failed) override;
    int startProgram(const QString& path) override;
};

class ScriptedFonts : public ScreenFonts {
public:
    QStringList list;
    QStringList families() override { return list; }
};

struct ScriptedPlatform {
    ScriptedPlatform();
    std::unique_ptr<Platform> platform;
    ScriptedDialogs* dialogs;
    ScriptedMessageBox* messages;
    ScriptedInputBox* inputs;
    ScriptedFiles* files;
    ScriptedClipboard* clipboard;
    ScriptedShell* shell;
    ScriptedFonts* fonts;
    ScriptedRegistry* registry;
};

// Small file helpers for tests.
QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& data);
