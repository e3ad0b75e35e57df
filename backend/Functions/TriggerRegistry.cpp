#include "Functions/TriggerRegistry.h"

#include <QDebug>
#include <QTimer>
#include <memory>

#include "Store/CollectionPattern.h"

namespace Zelbar::Backend::Functions {

void TriggerRegistry::Register(const std::string& pattern, TriggerHandler handler) {
    _triggers.push_back({pattern, std::move(handler)});
}

void TriggerRegistry::OnChange(const Store::DocumentChange& change) {
    // One copy of the change (a whole document) for all the triggers of its collection.
    std::shared_ptr<const Store::DocumentChange> shared;
    for (const auto& trigger : _triggers) {
        if (!Store::CollectionPattern::Matches(trigger.pattern, change.key.collection)) {
            continue;
        }
        if (!shared) {
            shared = std::make_shared<const Store::DocumentChange>(change);
        }
        QTimer::singleShot(0, this, [handler = trigger.handler, shared] {
            try {
                handler(*shared);
            } catch (const std::exception& e) {
                qWarning().noquote() << "trigger on" << QString::fromStdString(shared->key.Text())
                                     << "failed:" << e.what();
            }
        });
    }
}

}  // namespace Zelbar::Backend::Functions
