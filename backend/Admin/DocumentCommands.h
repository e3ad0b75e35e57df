#pragma once

#include <QStringList>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Admin {

// get-document, put-document and delete-document: the operator's direct view of any document
// (repairs, inspections). put-document takes a JSON object text, or @FILE.
class DocumentCommands {
public:
    static int Run(Store::DocumentStore& store, const QStringList& words);
};

}  // namespace Zelbar::Backend::Admin
