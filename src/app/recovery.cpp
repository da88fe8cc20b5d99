#include "recovery.h"

#include "document/document.h"
#include "document/editor_context.h"
#include "document/file_commands.h"
#include "platform/platform.h"
#include "platform/recovery_store.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

RecoveryKeeper::RecoveryKeeper(const Document& document, const QString& folder)
    : m_document(document),
      m_path(QFile::encodeName(QDir(folder).absoluteFilePath(recovery_store::copyName(
          QDateTime::currentDateTime(), QCoreApplication::applicationPid())))) {}

QString RecoveryKeeper::keep() const {
    // Text that a Save wrote, or that the user gave up, needs no copy, nor does an emptied
    // document; an earlier copy of this run goes.
    const QByteArray text =
        m_document.hasUnsavedText() ? m_document.txtscript().bytes() : QByteArray();
    if (text.isEmpty()) {
        recovery_store::remove(m_path);
        return QString();
    }
    return recovery_store::writeAtomically(m_path, text);
}

namespace recovery {

bool offer(const EditorContext& editor, const QString& folder) {
    const QStringList kept = recovery_store::copies(folder);
    if (kept.isEmpty())
        return false;
    const QString path = kept.constFirst();
    const QString when =
        QLocale::system().toString(recovery_store::keptAt(path), QLocale::ShortFormat);
    const int answer = editor.platform.messages->show(
        QStringLiteral("The editor was ended on %1 while a document was not saved; its text "
                       "was kept in\n%2\n\nDo you want to open it? No discards it, Cancel "
                       "keeps it for the next start.")
            .arg(when, QDir::toNativeSeparators(path)),
        msgbox::YesNoCancel | msgbox::Question, questionTitle);
    if (answer == msgbox::Yes) {
        if (!document::appendFile(editor, path))
            return false;
        editor.platform.files->remove(path);
        return true;
    }
    if (answer == msgbox::No)
        editor.platform.files->remove(path);
    return false;
}

} // namespace recovery
