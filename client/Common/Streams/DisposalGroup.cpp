#include "Common/Streams/DisposalGroup.h"

#include <QObject>

namespace Zelbar::Common::Streams {

void DisposalGroup::Add(Disposable disposable) {
    _items.push_back(std::move(disposable));
}

void DisposalGroup::Add(QMetaObject::Connection connection) {
    _items.emplace_back([connection] { QObject::disconnect(connection); });
}

void DisposalGroup::Dispose() {
    // Disposing may add to or clear the group through callbacks; work on our own list.
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items) {
        item.Dispose();
    }
}

}  // namespace Zelbar::Common::Streams
