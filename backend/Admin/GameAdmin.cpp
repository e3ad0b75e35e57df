#include "Admin/GameAdmin.h"

#include <cstdio>

namespace Zelbar::Backend::Admin {

bool GameAdmin::Handles(const QString&) {
    return false;
}

int GameAdmin::Run(Store::DocumentStore&, const QStringList&) {
    std::fprintf(stderr, "unknown game command\n");
    return 2;
}

}  // namespace Zelbar::Backend::Admin
