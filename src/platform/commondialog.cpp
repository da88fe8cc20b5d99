#include "commondialog.h"

#include "colors.h"
#include "file_names.h"
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <sys/stat.h>

namespace {
// "*.js;*.vbs" or " *.js  *.vbs" -> "*.js *.vbs".
QString patternList(QString patterns) {
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return patterns.simplified();
}

// "Text Files (*.txt)" with "*.txt": the description already shows its patterns.
bool namesItsPatterns(const QString& description, const QString& patterns) {
    const QString shown = description.trimmed();
    const qsizetype open = shown.lastIndexOf(QLatin1Char('('));
    return open >= 0 && shown.endsWith(QLatin1Char(')')) &&
           patternList(shown.mid(open + 1, shown.size() - open - 2)) == patterns;
}
} // namespace

QStringList qtNameFilters(const QString& filter) {
    QStringList parts = filter.split(QLatin1Char('|'));
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = patternList(parts[i + 1]);
        if (namesItsPatterns(parts[i], patterns))
            result << parts[i].trimmed();
        else
            result << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    if (parts.size() % 2 == 1 && !parts.last().isEmpty())
        result << parts.last();
    return result;
}

bool CommonDialog::ShowOpen() {
    auto chosen = m_backend->openFile(qtNameFilters(Filter), FileName);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

bool CommonDialog::ShowSave() {
    auto chosen = m_backend->saveFile(qtNameFilters(Filter), FileName);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

bool CommonDialog::ShowColor() {
    auto chosen = m_backend->color(Color);
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

bool CommonDialog::ShowFont() {
    auto chosen = m_backend->font(Font);
    if (!chosen)
        return false;
    Font = *chosen;
    return true;
}

QString typedFileName(const QString& typed) {
    if (typed.size() > 2 && typed.startsWith(QLatin1Char('"')) &&
        typed.endsWith(QLatin1Char('"')) && typed.count(QLatin1Char('"')) == 2)
        return typed.sliced(1, typed.size() - 2);
    return typed;
}

namespace {
// Qt's file dialog, taking a typed name with quotes as the one name it is.
class OneFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    std::optional<QString> typedPath;

    void accept() override {
        const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text() : QString();
        // A file Qt cannot list opens by its name as its Latin-1 system wrote it.
        if (acceptMode() == AcceptOpen && !typed.isEmpty() && !typed.contains(QLatin1Char('"')))
            if (QString legacy = file_names::legacyNamed(typed.startsWith(QLatin1Char('/'))
                                                             ? typed
                                                             : directory().absoluteFilePath(typed));
                !legacy.isEmpty()) {
                typedPath = legacy;
                QDialog::accept();
                return;
            }
        if (typed.contains(QLatin1Char('"'))) {
            const QString path = directory().absoluteFilePath(typedFileName(typed));
            if (!QFileInfo(path).isDir()) {
                typedPath = path;
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }
};

// True when the folder of the path is one the dialog can show: it exists, and its name is
// UTF-8 (Qt cannot reach any other).
bool folderShown(const QString& path) {
    QByteArray folder = file_names::toBytes(path);
    folder.truncate(std::max<qsizetype>(folder.lastIndexOf('/'), 1));
    struct stat status {};
    return ::stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           QString::fromUtf8(folder).toUtf8() == folder;
}

std::optional<QString> runFileDialog(QFileDialog::AcceptMode mode, const QStringList& filters,
                                     const QString& fileName) {
    OneFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(mode);
    // Open does not insist on an existing file: a missing one is reported when it is read.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The callers ask about overwriting themselves, and Open reports a missing file itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(filters);
    if (!fileName.isEmpty()) {
        dialog.selectFile(fileName);
        // Qt shows a name whose folder it cannot show (renamed or removed since, deeper than the
        // system's path limit, or not named in UTF-8) relative to the folder it shows instead, and
        // so chooses
        // "/w/Site/w/site/page.htm" for "/w/site/page.htm", or "/w/Site/page.htm" beside a gone
        // "/w/site": such a name is shown whole, and a save to it fails with a message naming it.
        if (fileName.startsWith(QLatin1Char('/')) && !folderShown(fileName))
            if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(fileName);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (dialog.typedPath)
        return dialog.typedPath;
    if (dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}
} // namespace

std::optional<QString> QtDialogBackend::openFile(const QStringList& nameFilters,
                                                 const QString& fileName) {
    return runFileDialog(QFileDialog::AcceptOpen, nameFilters, fileName);
}

std::optional<QString> QtDialogBackend::saveFile(const QStringList& nameFilters,
                                                 const QString& fileName) {
    return runFileDialog(QFileDialog::AcceptSave, nameFilters, fileName);
}

std::optional<OleColor> QtDialogBackend::color(OleColor initial) {
    const QColor chosen =
        QColorDialog::getColor(colors::toQColor(initial), QApplication::activeWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return colors::fromQColor(chosen);
}

std::optional<QFont> QtDialogBackend::font(const QFont& initial) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, QApplication::activeWindow());
    if (!ok)
        return std::nullopt;
    return chosen;
}
