#pragma once
// The common dialog: one object whose Filter, FileName, Color and face name keep their
// values from one use to the next. The dialogs themselves come from a backend: Qt's in the
// program, a scripted one in tests.

#include "vbtypes.h"
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    // Each returns nullopt when the user cancels.
    virtual std::optional<QString> openFile(const QStringList& nameFilters,
                                            const QString& fileName) = 0;
    virtual std::optional<QString> saveFile(const QStringList& nameFilters,
                                            const QString& fileName) = 0;
    virtual std::optional<OleColor> color(OleColor initial) = 0;
    virtual std::optional<QFont> font(const QFont& initial) = 0;
};

class QtDialogBackend : public DialogBackend {
public:
    std::optional<QString> openFile(const QStringList& nameFilters,
                                    const QString& fileName) override;
    std::optional<QString> saveFile(const QStringList& nameFilters,
                                    const QString& fileName) override;
    std::optional<OleColor> color(OleColor initial) override;
    std::optional<QFont> font(const QFont& initial) override;
};

// "Text Files (*.txt)|*.txt|HTM Files (*.htm)|*.htm|" -> {"Text Files (*.txt)", ...}. A
// description that already ends with its patterns is shown as it is; any other gets them
// added in parentheses, where Qt reads them. A pattern with several parts ("*.js;*.vbs")
// becomes a space-separated list.
QStringList qtNameFilters(const QString& filter);

// The file a name typed in a file dialog names. Qt's own dialog reads a name with a '"' in it
// as a list of quoted names and keeps only what stands between quotes ("q"uote.htm" would
// save as "uote.htm"); ours choose one file, so the name is taken as typed, quotes and all.
// Only a name wholly in quotes, as some people type it, loses them.
QString typedFileName(const QString& typed);

class CommonDialog {
public:
    explicit CommonDialog(DialogBackend& backend) : m_backend(&backend) {}

    QString Filter;
    QString FileName;
    OleColor Color = 0;
    VbBool CancelError = VbFalse;
    QFont Font; // the face name is Font.family()

    // Each returns true when the user chose, false when the dialog was cancelled. A cancelled
    // dialog leaves FileName, Color and Font as they were.
    bool ShowOpen();
    // The save dialog starts from FileName, with an extension the filter lists
    // (proposed_name::forSave): `preferredExtension` when the filter lists it.
    bool ShowSave(const QString& preferredExtension = {});
    bool ShowColor();
    bool ShowFont();

    QString FontName() const { return Font.family(); }

private:
    DialogBackend* m_backend;
};
