#include "script_debugger_files.h"

#include "document/text_model.h"
#include "platform/textbox.h"

namespace script_debugger {

using script_file::Encoding;

bool appendScript(TextModel& script, TextBox& box, QByteArrayView fileBytes, Encoding& encoding) {
    const bool wasEmpty = script.byteLength() == 0;
    const script_file::Decoded decoded = script_file::decode(fileBytes);
    const bool added = decoded.encoding == Encoding::Windows1252 ? script.appendBytes(fileBytes)
                                                                 : script.appendText(decoded.text);
    if (added && wasEmpty)
        encoding = decoded.encoding;
    // Typing goes on after what was loaded.
    if (added && !fileBytes.isEmpty())
        box.showEnd();
    box.Refresh();
    return added;
}

QByteArray scriptFileBytes(const TextModel& script, Encoding loaded) {
    Encoding encoding = loaded;
    if (script.encoding() == encoding_rule::Encoding::Windows1252)
        encoding = Encoding::Windows1252;
    else if (encoding == Encoding::Windows1252)
        encoding = Encoding::Utf8;
    return script_file::encode(script.Text() + QStringLiteral("\r\n"), encoding);
}

} // namespace script_debugger
