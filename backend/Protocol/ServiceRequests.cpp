#include "Protocol/ServiceRequests.h"

#include "Protocol/RequestArguments.h"
#include "Protocol/RequestError.h"
#include "Push/MessagingTokens.h"
#include "Server/RemoteConfig.h"

namespace Zelbar::Backend::Protocol {

Store::Json ServiceRequests::GetConfig(const std::string& caller, const Store::Json& body) {
    // The parameters are public and served before sign-in too: a starting client checks the
    // maintenance and its version before it makes an account.
    const Store::DocumentQuery all{Server::RemoteConfig::Collection, {}, std::nullopt};
    if (!caller.empty() && !_services.policy.AllowsQuery(caller, all)) {
        throw RequestError("permission-denied", "not allowed");
    }
    auto values = Server::RemoteConfig(_services.store).All();
    // From the server's own settings, so that the client ids always match what it verifies.
    values[IdentityProvidersKey] = _services.auth.PublicProviders().dump();
    if (RequestArguments(body).Has("keys")) {
        const auto& keys = body["keys"];
        if (!keys.is_array()) {
            throw RequestError("bad-request", "\"keys\" must be a list of strings");
        }
        Store::Json chosen = Store::Json::object();
        for (const auto& key : keys) {
            const auto name = key.get<std::string>();
            if (values.contains(name)) {
                chosen[name] = values[name];
            }
        }
        values = chosen;
    }
    return {{"values", values}};
}

Store::Json ServiceRequests::Call(const Functions::Caller& caller, const Store::Json& body) {
    const RequestArguments arguments(body);
    const auto name = arguments.String("name");
    const auto parameters =
        arguments.Has("params") ? arguments.Object("params") : Store::Json::object();
    const auto result = _services.functions.Call(name, caller, parameters);
    if (const auto* error = std::get_if<Functions::FunctionError>(&result)) {
        throw RequestError("function-error", error->message, error->code);
    }
    return {{"data", std::get<std::string>(result)}};
}

Store::Json ServiceRequests::GetMessagingToken(const std::string& caller) {
    return {{"token", Push::MessagingTokens(_services.store).Issue(caller)}};
}

}  // namespace Zelbar::Backend::Protocol
