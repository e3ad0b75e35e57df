#pragma once

#include <QHostAddress>
#include <QString>
#include <map>

namespace Zelbar::Backend::Server {

// Counts the open connections of each peer address against one bound.
class ConnectionQuota {
public:
    explicit ConnectionQuota(int perAddress) : _perAddress(perAddress) {}

    // Takes a place for the address, or returns false when it holds all it may.
    bool TryTake(const QHostAddress& address);
    void Release(const QHostAddress& address);
    // The address as every per-address bound counts it.
    static QString KeyOf(const QHostAddress& address);

private:
    int _perAddress;
    std::map<QString, int> _open;
};

}  // namespace Zelbar::Backend::Server
