#pragma once

#include <QString>
#include <string>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Admin {

// News items ("news/<kind>/items", kind "updates" or "notices") as the admin command adds and
// lists them; a picture is copied into the storage folder and named by the item's imagePath.
class NewsItems {
public:
    NewsItems(Store::DocumentStore& store, QString storageDirectory)
        : _store(store), _storage(std::move(storageDirectory)) {}

    static bool IsKind(const std::string& kind) { return kind == "updates" || kind == "notices"; }
    // The new item's id; throws std::runtime_error when the picture cannot be copied.
    std::string Add(const std::string& kind, Store::Json item, const QString& picture);
    Store::Json List(const std::string& kind) const;

private:
    Store::DocumentStore& _store;
    QString _storage;
};

}  // namespace Zelbar::Backend::Admin
