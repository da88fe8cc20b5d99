#include "textbox_keys.h"

#include <Qsci/qsciscintillabase.h>
#include <array>

namespace textbox_keys {

namespace {
using Sci = QsciScintillaBase;

constexpr int none = 0;
constexpr int shift = 1;
constexpr int ctrl = 2;
constexpr int ctrlShift = 3;

struct Binding {
    int key;
    int modifiers; // none, shift, ctrl, ctrlShift
    int command;
};

constexpr std::array plainBindings{
    Binding{Qt::Key_Left, none, Sci::SCI_CHARLEFT},
    Binding{Qt::Key_Left, shift, Sci::SCI_CHARLEFTEXTEND},
    Binding{Qt::Key_Left, ctrl, Sci::SCI_WORDLEFT},
    Binding{Qt::Key_Left, ctrlShift, Sci::SCI_WORDLEFTEXTEND},
    Binding{Qt::Key_Right, none, Sci::SCI_CHARRIGHT},
    Binding{Qt::Key_Right, shift, Sci::SCI_CHARRIGHTEXTEND},
    Binding{Qt::Key_Right, ctrl, Sci::SCI_WORDRIGHT},
    Binding{Qt::Key_Right, ctrlShift, Sci::SCI_WORDRIGHTEXTEND},
    Binding{Qt::Key_Up, none, Sci::SCI_LINEUP},
    Binding{Qt::Key_Up, shift, Sci::SCI_LINEUPEXTEND},
    Binding{Qt::Key_Down, none, Sci::SCI_LINEDOWN},
    Binding{Qt::Key_Down, shift, Sci::SCI_LINEDOWNEXTEND},
    // Home goes to the very start of the line, as in any text box, not to its first word.
    Binding{Qt::Key_Home, none, Sci::SCI_HOME},
    Binding{Qt::Key_Home, shift, Sci::SCI_HOMEEXTEND},
    Binding{Qt::Key_Home, ctrl, Sci::SCI_DOCUMENTSTART},
    Binding{Qt::Key_Home, ctrlShift, Sci::SCI_DOCUMENTSTARTEXTEND},
    Binding{Qt::Key_End, none, Sci::SCI_LINEEND},
    Binding{Qt::Key_End, shift, Sci::SCI_LINEENDEXTEND},
    Binding{Qt::Key_End, ctrl, Sci::SCI_DOCUMENTEND},
    Binding{Qt::Key_End, ctrlShift, Sci::SCI_DOCUMENTENDEXTEND},
    Binding{Qt::Key_PageUp, none, Sci::SCI_PAGEUP},
    Binding{Qt::Key_PageUp, shift, Sci::SCI_PAGEUPEXTEND},
    Binding{Qt::Key_PageDown, none, Sci::SCI_PAGEDOWN},
    Binding{Qt::Key_PageDown, shift, Sci::SCI_PAGEDOWNEXTEND},
    Binding{Qt::Key_Backspace, none, Sci::SCI_DELETEBACK},
    Binding{Qt::Key_Backspace, shift, Sci::SCI_DELETEBACK},
    Binding{Qt::Key_Backspace, ctrl, Sci::SCI_DELWORDLEFT},
    Binding{Qt::Key_Delete, ctrl, Sci::SCI_DELWORDRIGHT},
    // Enter makes the box's line end, CR LF.
    Binding{Qt::Key_Return, none, Sci::SCI_NEWLINE},
    Binding{Qt::Key_Return, shift, Sci::SCI_NEWLINE},
    Binding{Qt::Key_Enter, none, Sci::SCI_NEWLINE},
    Binding{Qt::Key_Enter, shift, Sci::SCI_NEWLINE},
};

constexpr std::array editingBindings{
    Binding{Qt::Key_Z, ctrl, Sci::SCI_UNDO},       Binding{Qt::Key_Y, ctrl, Sci::SCI_REDO},
    Binding{Qt::Key_X, ctrl, Sci::SCI_CUT},        Binding{Qt::Key_C, ctrl, Sci::SCI_COPY},
    Binding{Qt::Key_V, ctrl, Sci::SCI_PASTE},      Binding{Qt::Key_A, ctrl, Sci::SCI_SELECTALL},
    Binding{Qt::Key_Delete, none, Sci::SCI_CLEAR}, Binding{Qt::Key_Delete, shift, Sci::SCI_CUT},
};

// Shift and Ctrl as the table counts them; -1 for any other modifier (Alt, Meta).
int modifierCode(Qt::KeyboardModifiers modifiers) {
    // The keypad's arrows and the second keyboard group count as the plain keys.
    modifiers &= ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier))
        return -1;
    return (modifiers & Qt::ShiftModifier ? shift : 0) |
           (modifiers & Qt::ControlModifier ? ctrl : 0);
}

template <size_t N> int find(const std::array<Binding, N>& table, int key, int modifiers) {
    for (const Binding& binding : table)
        if (binding.key == key && binding.modifiers == modifiers)
            return binding.command;
    return 0;
}

bool printable(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isPrint() && !c.isSurrogate())
            return false;
    return true;
}
} // namespace

Outcome forKey(int key, Qt::KeyboardModifiers modifiers, const QString& text, Set set) {
    const int mods = modifierCode(modifiers);
    if (mods < 0)
        return {};
    if (int command = find(plainBindings, key, mods))
        return {Kind::Command, command, {}};
    if (set == Set::WithEditing) {
        if (int command = find(editingBindings, key, mods))
            return {Kind::Command, command, {}};
        if (key == Qt::Key_Tab && mods == ctrl)
            return {Kind::Type, 0, QStringLiteral("\t")};
    }
    // Tab types a tab: it replaces a selection like any character (it never indents lines).
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (mods == none || mods == shift))
        return {Kind::Type, 0, QStringLiteral("\t")};
    if ((mods == none || mods == shift) && printable(text))
        return {Kind::Type, 0, text};
    return {};
}

bool edits(int command) {
    switch (command) {
    case Sci::SCI_DELETEBACK:
    case Sci::SCI_CLEAR:
    case Sci::SCI_DELWORDLEFT:
    case Sci::SCI_DELWORDRIGHT:
    case Sci::SCI_NEWLINE:
    case Sci::SCI_CUT:
    case Sci::SCI_PASTE:
        return true;
    default:
        return false;
    }
}

} // namespace textbox_keys
