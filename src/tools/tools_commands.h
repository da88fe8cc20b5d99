#pragma once
// The Tools menu's windows, each shown modally and made afresh at every opening: closing one
// discards what it held (the debugger's script, errors and host included).

struct EditorContext;

namespace tools {

void runScriptDebugger(const EditorContext& editor);
void runColorCodeDeveloper(const EditorContext& editor);
void runFontsLibrary(const EditorContext& editor);

} // namespace tools
