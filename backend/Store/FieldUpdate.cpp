/*
 * Applies one field change to a JSON document in place, walking down the path to the parent map
 * and then writing or erasing the last segment.
 */
#include "Store/FieldUpdate.h"

namespace Zelbar::Backend::Store {

bool FieldUpdate::IsDeletion(const Json& value) {
    return value.is_object() && value.size() == 1 && value.contains("$delete") &&
           value["$delete"] == true;
}

// The path must hold at least one segment, since its last one is read unconditionally.
void FieldUpdate::ApplyTo(Json& document) const {
    Json* current = &document;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (!current->is_object()) {
            *current = Json::object();
        }
        auto found = current->find(path[i]);
        if (found == current->end()) {
            // With the parent absent there is nothing to delete, so no empty maps are created on
            // the way.
            if (IsDeletion(value)) {
                return;
            }
            (*current)[path[i]] = Json::object();
            // Looked up again because the insertion may have invalidated the iterator.
            found = current->find(path[i]);
        }
        current = &*found;
    }
    if (!current->is_object()) {
        if (IsDeletion(value)) {
            return;
        }
        *current = Json::object();
    }
    if (IsDeletion(value)) {
        current->erase(path.back());
    } else {
        (*current)[path.back()] = value;
    }
}

}  // namespace Zelbar::Backend::Store
