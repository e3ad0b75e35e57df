#pragma once

#include <string>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Results {

// Writes the rankings of one season and rated type from its season records:
// "rankingSeasons/<season>/rankingTypes/<type>/rankings/<ranking id>" and, under it,
// "rankingPlayers/<rank as 5 digits>" for the top `size` players; rows past the new end are
// removed. Unchanged documents are not rewritten.
class RankingPublisher {
public:
    explicit RankingPublisher(Store::DocumentStore& store) : _store(store) {}

    // The number of ranked players (all of them, not only the published top).
    int Publish(int season, const std::string& type, int size);
    // The top size the rankings were last published with, or `fallback`.
    int PublishedSize(int season, const std::string& type, int fallback);

    static std::string RankingsCollection(int season, const std::string& type);
    static std::string RowId(int rank);

private:
    void WriteIfChanged(const Store::DocumentKey& key, const Store::Json& data);

    Store::DocumentStore& _store;
};

}  // namespace Zelbar::Backend::Game::Results
