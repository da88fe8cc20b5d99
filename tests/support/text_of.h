#pragma once
// The text a text box shows: every box of the program shows a TextModel.

#include "document/text_model.h"
#include "platform/textbox.h"

inline TextModel& textOf(TextBox& box) {
    auto* text = qobject_cast<TextModel*>(&box.store());
    Q_ASSERT(text);
    return *text;
}
