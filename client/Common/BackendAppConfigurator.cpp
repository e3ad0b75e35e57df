/*
 * Picks the backend address and replaces the single connection that the rest of the client reaches
 * through Instance. The pointer handed out changes with each successful replacement, so holders
 * must follow DocumentStoreReplaced or ask again.
 */
#include "Common/BackendAppConfigurator.h"

#include "Common/Backend/BackendError.h"
#include "Common/Services.h"

namespace Zelbar::Common {

QUrl BackendAppConfigurator::ResolveUrl(const QStringList& arguments) {
    // Index 0 is the program name, and the bound leaves room for a value: with only "--backend"
    // after the name, 2 < 2 fails and the environment decides.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == u"--backend") {
            return QUrl(arguments[i + 1]);
        }
    }
    const auto fromEnvironment = qEnvironmentVariable("ZELBAR_BACKEND_URL");
    return QUrl(fromEnvironment.isEmpty() ? DefaultUrl : fromEnvironment);
}

BackendAppConfigurator::BackendAppConfigurator(QUrl url, QObject* parent)
    : QObject(parent), _url(std::move(url)) {}

BackendAppConfigurator* BackendAppConfigurator::Instance() {
    auto* services = Services::Current();
    return services != nullptr ? services->Backend() : nullptr;
}

QFuture<bool> BackendAppConfigurator::Reset() {
    // Checked before anything is replaced, so a bad address leaves the connection in use
    // untouched.
    if (!_url.isValid() || (_url.scheme() != u"ws" && _url.scheme() != u"wss")) {
        qCritical("Not all dependencies of the backend client could be resolved: bad address %s",
                  qPrintable(_url.toString()));
        return QtFuture::makeExceptionalFuture<bool>(std::make_exception_ptr(Backend::BackendError(
            QStringLiteral("bad-address"), QStringLiteral("Bad backend address"))));
    }
    // A fresh connection: listeners and the session of an earlier run end with the old one.
    _documentStore = std::make_unique<Backend::BackendConnection>(_url);
    // Announced before Open, so receivers can attach to the new connection before its first
    // signals.
    Q_EMIT DocumentStoreReplaced(_documentStore.get());
    return _documentStore->Open().then([] { return true; });
}

}  // namespace Zelbar::Common
