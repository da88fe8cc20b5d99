#include "appearance.h"

#include "platform/commondialog.h"
#include "platform/textbox.h"

namespace appearance {

void chooseBackColor(CommonDialog& dialog, TextBox& box) {
    if (dialog.ShowColor())
        box.setBackColor(dialog.Color);
}

void chooseForeColor(CommonDialog& dialog, TextBox& box) {
    if (dialog.ShowColor())
        box.setForeColor(dialog.Color);
}

void chooseFontFace(CommonDialog& dialog, TextBox& box) {
    if (dialog.ShowFont())
        box.setFontName(dialog.FontName());
}

} // namespace appearance
