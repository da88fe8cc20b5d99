#include "script_debugger_files.h"

#include "platform/textbox.h"

namespace script_debugger {

using script_file::Encoding;

bool appendScript(TextBox& box, QByteArrayView fileBytes, Encoding& encoding) {
    const bool wasEmpty = box.byteLength() == 0;
    const script_file::Decoded script = script_file::decode(fileBytes);
    const bool added = script.encoding == Encoding::Windows1252 ? box.appendBytes(fileBytes)
                                                                : box.appendText(script.text);
    if (added && wasEmpty)
        encoding = script.encoding;
    // Typing goes on after what was loaded.
    if (added && !fileBytes.isEmpty())
        box.showEnd();
    box.Refresh();
    return added;
}

QByteArray scriptFileBytes(const TextBox& box, Encoding loaded) {
    Encoding encoding = loaded;
    if (box.encoding() == codepage::Encoding::Windows1252)
        encoding = Encoding::Windows1252;
    else if (encoding == Encoding::Windows1252)
        encoding = Encoding::Utf8;
    return script_file::encode(box.Text() + QStringLiteral("\r\n"), encoding);
}

} // namespace script_debugger
