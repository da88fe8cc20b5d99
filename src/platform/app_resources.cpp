#include "app_resources.h"

#include <QtGlobal>

void initAppResources() {
    Q_INIT_RESOURCE(app_resources);
}
