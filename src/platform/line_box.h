#pragma once
// Single-line boxes that keep all of what is typed or pasted into them.

class QLineEdit;

namespace line_box {

// Qt's single-line box cuts what is pasted or set at 32,767 characters without a word, and a
// search for the cut text then matches what the user never asked for: this box takes any
// length a document can hold.
void takeAnyLength(QLineEdit& box);

} // namespace line_box
