#pragma once
// The program's booleans are 16-bit: true is -1, false is 0.

#include <QtGlobal>

using VbBool = qint16;
constexpr VbBool VbTrue = -1;
constexpr VbBool VbFalse = 0;

// Colours are 0x00BBGGRR; 0x80000000 plus an index names a system colour.
using OleColor = quint32;
