#pragma once

#include <QStringList>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Admin {

// `zelbar-backend admin [--data DIR] COMMAND ...`: remote config, news items, sponsors and the
// defaults of a fresh store. Works on the store file directly; a running server reads them
// fresh on every request (its listeners do not see these writes).
class AdminCommand {
public:
    static int Run(const QStringList& arguments);

private:
    static int RunContent(Store::DocumentStore& store, const QString& storage,
                          const QStringList& words);
};

}  // namespace Zelbar::Backend::Admin
