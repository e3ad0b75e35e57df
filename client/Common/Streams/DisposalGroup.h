#pragma once

#include <QMetaObject>
#include <vector>

#include "Common/Streams/Disposable.h"

namespace Zelbar::Common::Streams {

// The subscriptions one screen object or view model made; they all end together.
class DisposalGroup {
public:
    DisposalGroup() = default;
    DisposalGroup(const DisposalGroup&) = delete;
    DisposalGroup& operator=(const DisposalGroup&) = delete;
    ~DisposalGroup() { Dispose(); }

    void Add(Disposable disposable);
    void Add(QMetaObject::Connection connection);
    // Ends every subscription added so far; the group stays usable for new ones.
    void Dispose();
    int Count() const { return static_cast<int>(_items.size()); }

private:
    std::vector<Disposable> _items;
};

}  // namespace Zelbar::Common::Streams
