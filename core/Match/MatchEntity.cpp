/*
 * Answers questions about one match record: what stands on each square, which tokens touch or
 * cover another, whether a position has come up before, and who the players are. The board map is
 * rebuilt from tokens and obstacles on each request, so nothing cached has to be kept in step when
 * a token moves. Adjacency works on that map, while covering and the positions hash read the
 * tokens alone. Player lookups depend on the insertion order of players.
 */
#include "Match/MatchEntity.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <unordered_map>

#include "Common/Errors.h"
#include "Match/Common/MatchUtil.h"

namespace Zelbar::Match {

using Zelbar::Common::IndexOutOfRangeError;
using Zelbar::Common::InvalidOperationError;
using Zelbar::Match::Common::MatchUtil;

void MatchEntity::ThrowOffBoard(const TokenEntity& element, int width, int depth) {
    throw IndexOutOfRangeError("Token \"" + element.id + "\" at column " +
                               std::to_string(element.positionX) + ", row " +
                               std::to_string(element.positionZ) + " lies outside the " +
                               std::to_string(width) + "x" + std::to_string(depth) + " board");
}

namespace {

// The range check has to come before the indexing, since operator[] of a vector does not check. On
// a 5x6 board columns 0 to 4 and rows 0 to 5 pass.
void Place(TokensMap& map, const TokenPtr& element, int width, int depth) {
    if (!element) {
        throw Zelbar::Common::DecodeError("A token of the match is null");
    }
    if (element->positionX < 0 || element->positionX >= width || element->positionZ < 0 ||
        element->positionZ >= depth) {
        MatchEntity::ThrowOffBoard(*element, width, depth);
    }
    map[element->positionX][element->positionZ].push_back(element);
}

}  // namespace

MatchEntity MatchEntity::Clone() const {
    MatchEntity copy;
    // Room for one more record, kept by the assignment below: a copy is usually made to play a
    // move on, and a history copied to its exact size would be moved whole by that move.
    copy.records.reserve(records.size() + 1);
    copy = *this;
    // Keyed by the address of the source object, so a token reached through several fields is
    // cloned once and those fields end up sharing the one clone.
    std::unordered_map<const TokenEntity*, TokenPtr> cloned;
    // Upper bound on distinct tokens: two per record, and one for previousMovedToken.
    cloned.reserve(tokens.size() + obstacles.size() + 2 * records.size() + 1);
    const auto cloneOf = [&](TokenPtr& token) {
        if (!token) {
            return;
        }
        // The entry starts with a null pointer and is filled only for an address not met before.
        auto [entry, isNew] = cloned.try_emplace(token.get());
        if (isNew) {
            entry->second = TokenEntity::CloneEntity(*token);
        }
        token = entry->second;
    };
    for (auto& entry : copy.tokens) {
        cloneOf(entry.second);
    }
    cloneOf(copy.previousMovedToken);
    for (auto& obstacle : copy.obstacles) {
        cloneOf(obstacle);
    }
    for (auto& record : copy.records) {
        cloneOf(record.tokenTo);
        cloneOf(record.tokenFrom);
    }
    return copy;
}

int MatchEntity::Width() const {
    return MatchUtil::GetNumberOfWidth(boardType);
}

int MatchEntity::Depth() const {
    return MatchUtil::GetNumberOfDepth(boardType);
}

// Tokens are placed before obstacles and the sort is stable, so at equal levels a token lies below
// an obstacle. Tokens with isOnGoal set are still placed, at their last coordinates.
TokensMap MatchEntity::TokensMap() const {
    const int width = Width();
    const int depth = Depth();
    Match::TokensMap map(width, std::vector<std::vector<TokenPtr>>(depth));
    for (const auto& [tokenId, token] : tokens) {
        Place(map, token, width, depth);
    }
    for (const auto& obstacle : obstacles) {
        Place(map, obstacle, width, depth);
    }
    for (auto& column : map) {
        for (auto& square : column) {
            std::stable_sort(square.begin(), square.end(), [](const auto& a, const auto& b) {
                return a->positionY < b->positionY;
            });
        }
    }
    return map;
}

// Only the column and row of the argument are used, so it need not belong to this match. Its own
// square is skipped with everything stacked there.
std::vector<TokenPtr> MatchEntity::FindAdjacentTokens(const TokenEntity& token) const {
    const auto map = TokensMap();
    std::vector<TokenPtr> adjacent;
    for (int x = 0; x < static_cast<int>(map.size()); ++x) {
        for (int z = 0; z < static_cast<int>(map[x].size()); ++z) {
            const auto& square = map[x][z];
            const bool own = x == token.positionX && z == token.positionZ;
            if (!square.empty() && !own && std::abs(x - token.positionX) <= 1 &&
                std::abs(z - token.positionZ) <= 1) {
                // Squares are sorted bottom first, so the last element is the top one.
                adjacent.push_back(square.back());
            }
        }
    }
    return adjacent;
}

// Obstacles are not scanned and so never block a token. The id test keeps a token from covering
// itself, even when the argument is a clone.
bool MatchEntity::CanMoveToken(const TokenEntity& token) const {
    return std::none_of(tokens.begin(), tokens.end(), [&](const auto& entry) {
        return entry.second->IsUpperOf(token) && entry.second->id != token.id;
    });
}

// Joins x, y and z of each token without ids or separators, so two hashes compare meaningfully
// only while the tokens keep their order in the map.
std::string MatchEntity::GetPositionsHash() const {
    std::string hash;
    // Positions are small numbers: build the text in one buffer and allocate once.
    char buffer[512];
    std::size_t used = 0;
    for (const auto& [tokenId, token] : tokens) {
        // Three ints need at most 11 characters each, 33 in all, so 36 free bytes ensure that
        // to_chars cannot run out of room.
        if (used + 36 > sizeof buffer) {
            hash.append(buffer, used);
            used = 0;
        }
        for (int value : {token->positionX, token->positionY, token->positionZ}) {
            if (value >= 0 && value < 10) {
                buffer[used++] = static_cast<char>('0' + value);
            } else {
                used = static_cast<std::size_t>(
                    std::to_chars(buffer + used, buffer + sizeof buffer, value).ptr - buffer);
            }
        }
    }
    hash.append(buffer, used);
    return hash;
}

// Counts stored records only. With a limit of 3, the third match returns true, so the caller
// decides whether the current position is already among them.
bool MatchEntity::IsRepetition(const std::string& latestPositionsHash) const {
    int count = 0;
    for (const auto& record : records) {
        if (record.positionsHash == latestPositionsHash && ++count >= maxRepetisionCount) {
            return true;
        }
    }
    return false;
}

// An id that belongs to no player is not refused: the first key differs from it and is returned.
const std::string& MatchEntity::GetOpponentId(const std::string& playerId) const {
    for (const auto& [key, player] : players) {
        if (key != playerId) {
            return key;
        }
    }
    throw InvalidOperationError("Must be set the opponent id");
}

const MatchPlayerEntity& MatchEntity::GetOpponentEntity(const std::string& playerId) const {
    return players.At(GetOpponentId(playerId));
}

// Without a winner the first entry is returned. The throw is reached when players is empty or
// holds just the winner.
const MatchPlayerEntity& MatchEntity::GetLoserEntity() const {
    for (const auto& [key, player] : players) {
        if (!winner || key != *winner) {
            return player;
        }
    }
    throw InvalidOperationError("Must be set the winner id");
}

const MatchPlayerEntity& MatchEntity::GetFirstPlayer() const {
    if (players.size() < 2) {
        throw IndexOutOfRangeError("The match needs two players, it has " +
                                   std::to_string(players.size()));
    }
    const auto& first = players.EntryAt(0).second;
    // Only the flag of the first entry is read; if it is false, the second entry counts as first
    // whatever its own flag says.
    return first.isFirst ? first : players.EntryAt(1).second;
}

const MatchPlayerEntity& MatchEntity::GetSecondPlayer() const {
    const auto& first = GetFirstPlayer();
    // Compared by address, because two players with equal fields would also compare equal by
    // value.
    return &first == &players.EntryAt(0).second ? players.EntryAt(1).second
                                                : players.EntryAt(0).second;
}

const std::string& MatchEntity::GetMyName(const std::string& playerId) const {
    return players.At(playerId).name;
}

int MatchEntity::GetMyCurrentRating(const std::string& playerId) const {
    return players.At(playerId).ratingCurrent;
}

int MatchEntity::GetMyCurrentStreak(const std::string& playerId) const {
    return players.At(playerId).currentStreak;
}

const std::optional<std::string>& MatchEntity::GetMyCurrentGradeId(
    const std::string& playerId) const {
    return players.At(playerId).currentGradeId;
}

int MatchEntity::NumOfSpectators() const {
    return spectators ? static_cast<int>(spectators->size()) : 0;
}

// The first player heads for the last row, which is row 5 on a 5x6 board, and the other player for
// row 0.
int MatchEntity::GoalRowOf(const std::string& playerId) const {
    return players.At(playerId).isFirst ? Depth() - 1 : 0;
}

}  // namespace Zelbar::Match
