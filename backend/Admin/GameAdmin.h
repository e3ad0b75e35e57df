#pragma once

#include <QStringList>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Admin {

// The operator's game commands (seasons, rankings).
class GameAdmin {
public:
    static bool Handles(const QString& command);
    static int Run(Store::DocumentStore& store, const QStringList& words);
};

}  // namespace Zelbar::Backend::Admin
