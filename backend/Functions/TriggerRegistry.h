#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Functions {

using TriggerHandler = std::function<void(const Store::DocumentChange&)>;

// Handlers run after a commit to a collection. They run from the event loop, after the write
// has been acknowledged and fanned out, so a trigger's own writes are ordinary later commits.
class TriggerRegistry : public QObject {
    Q_OBJECT

public:
    // pattern is a collection path in which "*" stands for any one segment
    // ("matchTicketPools/*/matchTickets").
    void Register(const std::string& pattern, TriggerHandler handler);
    void OnChange(const Store::DocumentChange& change);

private:
    struct Trigger {
        std::string pattern;
        TriggerHandler handler;
    };
    std::vector<Trigger> _triggers;
};

}  // namespace Zelbar::Backend::Functions
