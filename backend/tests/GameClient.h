#pragma once

#include <QUrl>
#include <functional>
#include <optional>
#include <string>

#include "ProtocolClient.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Tests {

// A player's connection for game tests: signed in on opening, with one-call helpers for the
// operations the game's clients make.
class GameClient {
public:
    struct CallResult {
        bool ok = false;
        Store::Json data;          // the function's result, parsed from its JSON text
        std::string code;          // "function-error", "unauthenticated", ...
        std::string functionCode;  // the function's own code
        std::string message;
    };

    explicit GameClient(const QUrl& url);

    const std::string& Id() const { return _id; }
    ProtocolClient& Protocol() { return _client; }

    CallResult Call(const std::string& name, const Store::Json& params = Store::Json::object());
    // The document's data; null when it does not exist or cannot be read.
    Store::Json Get(const std::string& collection, const std::string& id);
    // "ok" or the error reply's code.
    std::string Update(const std::string& collection, const std::string& id,
                       const Store::Json& updates);
    std::string Set(const std::string& collection, const std::string& id, const Store::Json& data);
    std::string Delete(const std::string& collection, const std::string& id);
    // The error reply's message of the last write that failed.
    const std::string& LastError() const { return _lastError; }
    // Reads the document until the condition holds on it (or the patience runs out).
    std::optional<Store::Json> AwaitDocument(const std::string& collection, const std::string& id,
                                             const std::function<bool(const Store::Json&)>& holds,
                                             int patienceMs = 10000);

private:
    std::string Outcome(const Store::Json& reply);

    ProtocolClient _client;
    std::string _id;
    std::string _lastError;
};

}  // namespace Zelbar::Backend::Tests
