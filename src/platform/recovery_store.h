#pragma once
// Recovery copies: the text of a document that was not saved when the program was ended from
// outside, kept in the user's state folder until the next start offers it. Nothing else is
// written there, and nothing at all while the program runs normally.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace recovery_store {

// $XDG_STATE_HOME/html-editor, or ~/.local/state/html-editor when XDG_STATE_HOME is unset or
// not an absolute path (as the XDG base directory rules say). `environment` reads a variable.
QString folder(const std::function<QString(const char*)>& environment);
// The same from the process's environment.
QString folder();

// The name of a copy kept at `when` by process `pid`: names sort in the order copies were kept.
QString copyName(const QDateTime& when, qint64 pid);

// The copies in `folder`, oldest first, as full paths.
QStringList copies(const QString& folder);
// When a copy was written.
QDateTime keptAt(const QString& path);

// Writes `bytes` to `path` so that the file is either absent, as it was, or complete: a
// temporary file beside it is written and synced, then renamed over it. Makes the folder
// (readable by the user alone) when missing. Plain system calls only, no toolkit, as it also
// runs while the process exits. An empty text means done; otherwise what failed.
QString writeAtomically(const QByteArray& path, QByteArrayView bytes);
// Removes a copy, if there is one; safe while the process exits too.
void remove(const QByteArray& path);

} // namespace recovery_store
