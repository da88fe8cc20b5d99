#include "screenfonts.h"

#include <QFontDatabase>

QStringList QtScreenFonts::families() {
    return QFontDatabase::families();
}
