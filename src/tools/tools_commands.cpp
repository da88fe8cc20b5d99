#include "tools_commands.h"

#include "frm_html_color_code_developer.h"
#include "frm_html_fonts_library.h"
#include "frm_script_debugger.h"
#include "run_modal.h"

namespace tools {

void runScriptDebugger(const EditorContext& editor) {
    frm_script_debugger window(editor);
    window.exec();
}

void runColorCodeDeveloper(const EditorContext& editor) {
    frm_html_color_code_developer window(editor);
    runModal(window);
}

void runFontsLibrary(const EditorContext& editor) {
    frm_html_fonts_library window(editor);
    runModal(window);
}

} // namespace tools
