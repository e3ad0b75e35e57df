#include "Server/ConnectionQuota.h"

namespace Zelbar::Backend::Server {

QString ConnectionQuota::KeyOf(const QHostAddress& address) {
    // An IPv4 peer on a dual-stack socket shows as ::ffff:a.b.c.d; count it as a.b.c.d.
    bool isV4 = false;
    const auto v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

bool ConnectionQuota::TryTake(const QHostAddress& address) {
    auto& open = _open[KeyOf(address)];
    if (open >= _perAddress) {
        return false;
    }
    ++open;
    return true;
}

void ConnectionQuota::Release(const QHostAddress& address) {
    const auto it = _open.find(KeyOf(address));
    if (it != _open.end() && --it->second <= 0) {
        _open.erase(it);
    }
}

}  // namespace Zelbar::Backend::Server
