#include "line_box.h"

#include <QLineEdit>
#include <limits>

namespace line_box {

void takeAnyLength(QLineEdit& box) {
    box.setMaxLength(std::numeric_limits<int>::max());
}

} // namespace line_box
