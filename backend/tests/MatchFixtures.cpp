/*
 * Builds match documents and moves documents in and out of a test server's store by running its
 * admin command, so a test can set up or inspect state without a client. Put and Stored run one
 * command per call and pass JSON as text, and AwaitStored polls Stored until the caller's
 * condition holds.
 */
#include "MatchFixtures.h"

#include <QElapsedTimer>
#include <QThread>

#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchFactory.h"

namespace Zelbar::Backend::Tests {

Store::Json MatchFixtures::Timestamp(const std::string& iso) {
    return {{"$timestamp", iso}};
}

Store::Json MatchFixtures::OnlineMatch(const std::string& first, const std::string& second,
                                       const std::string& startedAt, const std::string& type) {
    Match::NewMatchOptions options;
    options.firstPlayerId = first;
    options.secondPlayerId = second;
    options.type = type;
    options.timeLimit = 300;
    // The factory and codec supply the fields, so the fixture follows the core's format and
    // patches just what differs once play has begun.
    auto document = Match::Json::MatchJsonCodec::ToDocument(Match::MatchFactory::NewMatch(options));
    for (auto& [id, player] : document["players"].items()) {
        player["name"] = id == first ? "First" : "Second";
        player["isJoined"] = true;
        player["canStart"] = true;
    }
    document["turnCount"] = 1;
    document["startedAt"] = Timestamp(startedAt);
    document["createdAt"] = Timestamp(startedAt);
    return document;
}

bool MatchFixtures::Put(const BackendProcess& server, const std::string& collection,
                        const std::string& id, const Store::Json& data) {
    return server.RunAdmin({QStringLiteral("put-document"), QString::fromStdString(collection),
                            QString::fromStdString(id), QString::fromStdString(data.dump())}) == 0;
}

Store::Json MatchFixtures::Stored(const BackendProcess& server, const std::string& collection,
                                  const std::string& id) {
    QString output;
    if (server.RunAdmin({QStringLiteral("get-document"), QString::fromStdString(collection),
                         QString::fromStdString(id)},
                        &output) != 0) {
        return nullptr;
    }
    // Parsing without exceptions turns unreadable output into a discarded value, which is not an
    // object, so AwaitStored simply reads again.
    return Store::Json::parse(output.toStdString(), nullptr, false);
}

std::optional<Store::Json> MatchFixtures::AwaitStored(
    const BackendProcess& server, const std::string& collection, const std::string& id,
    const std::function<bool(const Store::Json&)>& holds, int patienceMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (true) {
        auto data = Stored(server, collection, id);
        // The type check comes first, so the condition is never called with null or a discarded
        // value.
        if (data.is_object() && holds(data)) {
            return data;
        }
        // Patience is checked after a read, so there is at least one read however small the limit.
        if (elapsed.elapsed() > patienceMs) {
            return std::nullopt;
        }
        QThread::msleep(50);
    }
}

}  // namespace Zelbar::Backend::Tests
