/*
 * Matches each change against the registered patterns and queues one event-loop call per matching
 * trigger, in registration order.
 */
#include "Functions/TriggerRegistry.h"

#include <QDebug>
#include <QTimer>

#include "Store/CollectionPattern.h"

namespace Zelbar::Backend::Functions {

void TriggerRegistry::Register(const std::string& pattern, TriggerHandler handler) {
    _triggers.push_back({pattern, std::move(handler)});
}

void TriggerRegistry::OnChange(const Store::DocumentChange& change) {
    for (const auto& trigger : _triggers) {
        if (!Store::CollectionPattern::Matches(trigger.pattern, change.key.collection)) {
            continue;
        }
        // The handler and change are captured by copy because the call outlives this function.
        // Passing this as context drops queued calls if the registry is destroyed first.
        QTimer::singleShot(0, this, [handler = trigger.handler, change] {
            try {
                handler(change);
            } catch (const std::exception& e) {
                qWarning().noquote() << "trigger on" << QString::fromStdString(change.key.Text())
                                     << "failed:" << e.what();
            }
        });
    }
}

}  // namespace Zelbar::Backend::Functions
