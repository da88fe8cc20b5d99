#pragma once
// The Customize menu's commands: the editing area's background colour, text colour and font
// face, each chosen in the main window's common dialog. A cancelled dialog changes nothing.

class CommonDialog;
class TextBox;

namespace appearance {

void chooseBackColor(CommonDialog& dialog, TextBox& box);
void chooseForeColor(CommonDialog& dialog, TextBox& box);
// Only the face changes: size, weight and style stay.
void chooseFontFace(CommonDialog& dialog, TextBox& box);

} // namespace appearance
