#pragma once
// The file-type filters the Import, Export and Append commands give the common dialog. The
// import and export filters differ on purpose ("Java Script" against "JavaScript", and the
// export of .css and .vbs files calls them text files).

#include <QByteArrayView>
#include <QString>

namespace transfer {

inline const QString importTextFilter = QStringLiteral("Text Files (*.txt)|*.txt|");
inline const QString importJavaScriptFilter = QStringLiteral("Java Script Files (*.js)|*.js|");
inline const QString importCssFilter = QStringLiteral("CSS Files (*.css)|*.css|");
inline const QString importVbScriptFilter = QStringLiteral("VBScript Files (*.vbs)|*.vbs|");

inline const QString exportTextFilter = QStringLiteral("Text Files (*.txt)|*.txt|");
inline const QString exportJavaScriptFilter = QStringLiteral("JavaScript Files (*.js)|*.js|");
inline const QString exportCssFilter = QStringLiteral("Text Files (*.css)|*.css|");
inline const QString exportVbScriptFilter = QStringLiteral("Text Files (*.vbs)|*.vbs|");

inline const QString appendPageFilter = QStringLiteral("HTM Files (*.htm)|*.htm|");
// A web page starts on a line of its own, even in an empty document.
inline constexpr QByteArrayView appendPageSeparator = "\r\n";

} // namespace transfer
