#include "window_rules.h"

#include <algorithm>
#include <cmath>

namespace window_rules {

QSize textBoxTwips(float outerWidthTwips, float outerHeightTwips) {
    const float height = outerHeightTwips - 840.0f;
    const float width = outerWidthTwips - 255.0f;
    return QSize(int(std::max(0.0f, std::nearbyint(width))),
                 int(std::max(0.0f, std::nearbyint(height))));
}

} // namespace window_rules
