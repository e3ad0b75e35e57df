/*
 * Brings up a backend, connects the services to its address and signs in with a token store in a
 * temporary directory. Start has to succeed before Backend or PlayerId is used, since both
 * dereference pointers it fills.
 */
#pragma once

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

#include "BackendProcess.h"
#include "Common/Authenticator.h"
#include "Common/BackendAppConfigurator.h"
#include "Common/Services.h"
#include "TestSupport.h"

namespace Zelbar::Tests {

// The app's side of an online test: a real backend of its own (with `game` settings) and the
// process-wide services connected to it, signed in as a new anonymous player.
class SignedInClient {
public:
    bool Start(const QJsonObject& gameSettings = {}) {
        _backend = std::make_unique<BackendProcess>();
        if (!gameSettings.isEmpty()) {
            _backend->SetSettings({{QStringLiteral("game"), gameSettings}});
        }
        if (!_backend->Start()) {
            return false;
        }
        Common::Services::Parts parts;
        parts.backend = std::make_unique<Common::BackendAppConfigurator>(_backend->Url());
        // Taken before the parts are moved away; moving the unique_ptr leaves the object at the
        // same address.
        auto* configurator = parts.backend.get();
        _services = std::make_unique<Common::Services>(std::move(parts));
        if (!WaitFor(configurator->Reset())) {
            return false;
        }
        _authenticator = std::make_unique<Common::Authenticator>(
            Common::AuthTokenStore(_device.filePath(QStringLiteral("auth-token"))));
        QSignalSpy users(_authenticator.get(), &Common::Authenticator::CurrentUserChanged);
        _authenticator->CheckLogin();
        // The user change must arrive within 5 s, and an empty id still counts as failure.
        return users.wait(5000) && !PlayerId().isEmpty();
    }

    void Stop() { _services.reset(); }

    BackendProcess& Backend() { return *_backend; }
    QString PlayerId() const { return _authenticator->GetUserId(); }

private:
    // Members are destroyed from the last upwards: the authenticator before its token directory,
    // the backend at the end.
    std::unique_ptr<BackendProcess> _backend;
    std::unique_ptr<Common::Services> _services;
    QTemporaryDir _device;
    std::unique_ptr<Common::Authenticator> _authenticator;
};

}  // namespace Zelbar::Tests
