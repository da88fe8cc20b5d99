#pragma once
// Nothing lost when the program is ended from outside: the document's unsaved text goes to a
// recovery copy in the user's state folder, and the next start offers to open it.

#include <QByteArray>
#include <QString>

class Document;
struct EditorContext;

class RecoveryKeeper {
public:
    // This run's copy goes into `folder`; it is named once, so keeping again replaces it.
    RecoveryKeeper(const Document& document, const QString& folder);

    // Writes the document's bytes, exactly, to this run's copy when the text holds changes
    // that no Save wrote and is not empty; otherwise writes nothing and removes a copy kept
    // earlier in this run.
    // Safe while the process exits. An empty text when done, else what failed.
    QString keep() const;
    const QByteArray& path() const { return m_path; }

private:
    const Document& m_document;
    QByteArray m_path;
};

namespace recovery {

inline const QString questionTitle = QStringLiteral("Recover?");

// At start, when `folder` holds a copy: asks whether to open the oldest one. Yes adds its text
// to the document as Open adds a file, then removes the copy; No removes it; Cancel keeps it
// for the next start. One copy per start, so two kept texts are never joined. True when text
// went into the document.
bool offer(const EditorContext& editor, const QString& folder);

} // namespace recovery
