#pragma once
// How a document's bytes are shown and typed. Text whose bytes are UTF-8 is shown as UTF-8;
// other text is a page in Windows-1252 (see platform/codepage.h), where every byte is one
// character. The text model always holds UTF-8 and turns a page's bytes into that form and back.

#include <QString>

namespace encoding_rule {

enum class Encoding { Utf8, Windows1252 };

// The mode after bytes from a file are added: an empty document takes the mode of its bytes;
// a document that has text keeps its mode, and what joins it is converted into that mode.
Encoding afterAppend(Encoding current, bool wasEmpty, bool appendedUtf8);
// The mode for typed, pasted or inserted text: an emptied document starts over as UTF-8.
Encoding forTyping(Encoding current, bool wasEmpty);

// What the user is told when a character Windows-1252 has no byte for is typed or pasted into
// a page (or a file or a tool's text holding it would join one).
QString refusalMessage(const QString& character);

} // namespace encoding_rule
