/*
 * Turns a match record into a compact board, answers questions about its moves, and writes the
 * result back. Elements are added first, tokens before obstacles, and then Seal runs Relink, which
 * derives the stacks, bit sets and hash from the stored squares, levels and heights. From then on
 * Play keeps that derived state current move by move, while Restack replaces all places and
 * relinks. FromMatch additionally loads the recorded positions into a hash table, which Apply
 * consults to decide a repetition before any other outcome. Move generation and observation only
 * read this state.
 */
#include "Match/Position.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string>

#include "Common/Errors.h"
#include "Match/MatchEntity.h"

namespace Zelbar::Match {

using Zelbar::Common::InvalidOperationError;

namespace {

// Bounds the level and the height of an added element. PlaceKey has keys for levels 0 to 15 per
// token, so a larger starting level would index past its table.
constexpr int kMaxStackLevel = 15;

using PositionKeys::Mix;

[[noreturn]] void Refuse(const std::string& what) {
    throw InvalidOperationError("The position cannot hold this match: " + what);
}

void Require(bool condition, const char* what) {
    if (!condition) {
        Refuse(what);
    }
}

// The numbering of the policy: "{player}-{n}" is n for the first player, 2C - 1 - n for the
// second.
int NumberOfId(const std::string& id, const std::string& playerId, int width, int side) {
    // The id must be exactly two characters longer than the player id, a dash and one character,
    // so numbers of two digits are refused here. A side of -1 has no numbering at all.
    if (side < 0 || id.size() != playerId.size() + 2 ||
        id.compare(0, playerId.size(), playerId) != 0 || id[playerId.size()] != '-') {
        return Position::NoToken;
    }
    // A last character that is no digit gives n below 0 or above 9. The test against 9 matters
    // only on boards wider than ten columns, where n < width alone would let characters after '9'
    // through.
    const int n = id.back() - '0';
    if (n < 0 || n >= width || n > 9) {
        return Position::NoToken;
    }
    // With width 5, the second player's "-3" becomes 2 * 5 - 1 - 3 = 6, so the two sides use 0 to
    // 4 and 9 down to 5 without overlap.
    return side == 0 ? n : 2 * width - 1 - n;
}

}  // namespace

// Builds positions from the match record; a friend so the record's history can be counted.
struct PositionReader {
    // The key of a recorded positions hash: one digit each of column, level and row per token,
    // as boards of up to ten columns and rows write it. Any other text cannot equal the hash of
    // a position this board holds, so it gets a key of its own.
    static std::uint64_t KeyOfRecord(const Position& position, const std::string& text) {
        const auto& geometry = position.Geometry();
        const auto n = static_cast<std::size_t>(position.NumTokens());
        // Three characters per token, in the order of the match's tokens: "213" is column 2, level
        // 1, row 3. The length is checked first, so the indexing below stays within the text.
        bool parsed = text.size() == 3 * n;
        std::uint64_t key = 0;
        for (std::size_t k = 0; parsed && k < n; ++k) {
            const int x = text[3 * k] - '0';
            const int y = text[3 * k + 1] - '0';
            const int z = text[3 * k + 2] - '0';
            // Inside must hold before SquareOf and PlaceKey are used. The first bad group ends the
            // loop, and the partial key is then dropped.
            parsed =
                x >= 0 && x <= 9 && y >= 0 && y <= 9 && z >= 0 && z <= 9 && geometry.Inside(x, z);
            if (parsed) {
                // Xors the same keys as HashFromScratch, so a record of the current board yields
                // exactly hash_ and TimesSeen can find it.
                key ^= PlaceKey(static_cast<int>(k), geometry.SquareOf(x, z), y);
            }
        }
        return parsed ? key : Mix(std::hash<std::string>{}(text) ^ 0x5EEDULL);
    }

    // Must run once all tokens are added, since the parsing depends on their number. A hash that
    // occurs in several records raises the count of one entry.
    static void CountRecords(Position& position, const MatchEntity& match) {
        for (const auto& record : match.records) {
            position.RecordSeen(KeyOfRecord(position, record.positionsHash));
        }
    }
};

Position::Position(int width, int depth) : geometry_(&BoardGeometry::Of(width, depth)) {
    top_.fill(-1);
    below_.fill(-1);
    number_.fill(NoToken);
    // Nothing lands off the board: full, and topped by a level no jump power reaches.
    top_[BoardGeometry::OffBoard] = 0;
    // These two values refuse a landing under both tests: 255 elements fail the "at most two"
    // test, and 127 is not below any jump power, since AddToken accepts at most 127. Relink resets
    // only the first NumSquares slots, so they need setting only here.
    count_[BoardGeometry::OffBoard] = 0xFF;
    topLevel_[BoardGeometry::OffBoard] = 0x7F;
}

Position Position::Opening(int width, int depth) {
    Position position(width, depth);
    for (int side = 0; side < 2; ++side) {
        for (int n = 0; n < width; ++n) {
            Element token;
            // The second side is laid out as the first one seen from across the board. With width
            // 5, its token 0 stands at column 4 of the last row and has number 9.
            token.Column = side == 0 ? n : width - 1 - n;
            token.Row = side == 0 ? 0 : depth - 1;
            token.Side = side;
            token.Number = side == 0 ? n : 2 * width - 1 - n;
            position.AddToken(token);
        }
    }
    position.Seal(0);
    return position;
}

void Position::AddElement(int column, int row, int level, int height) {
    Require(numElements_ < MaxElements, "more than 64 tokens and obstacles");
    if (!geometry_->Inside(column, row)) {
        throw Zelbar::Common::IndexOutOfRangeError(
            "An element at column " + std::to_string(column) + ", row " + std::to_string(row) +
            " lies outside the " + std::to_string(geometry_->Width) + "x" +
            std::to_string(geometry_->Depth) + " board");
    }
    Require(level >= 0 && level <= kMaxStackLevel && height >= 0 && height <= kMaxStackLevel,
            "a stack higher than 15");
    // Only the element's own place is stored here. Stacks, bit sets and hash don't know it until
    // Relink has run.
    const auto e = static_cast<std::size_t>(numElements_++);
    square_[e] = static_cast<std::int8_t>(geometry_->SquareOf(column, row));
    level_[e] = static_cast<std::int8_t>(level);
    height_[e] = static_cast<std::int8_t>(height);
}

void Position::AddToken(const Element& token) {
    Require(numTokens_ < MaxTokens, "more than 16 tokens");
    // A token's index serves both as its element index and as its bit in the 32-bit token sets. An
    // obstacle added earlier would shift the element index and break that match.
    Require(numTokens_ == numElements_, "tokens must come before obstacles");
    Require(token.JumpPower >= 0 && token.JumpPower <= 0x7F, "a jump power out of range");
    const int k = numTokens_++;
    AddElement(token.Column, token.Row, token.Level, token.Height);
    jumpPower_[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(token.JumpPower);
    number_[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(token.Number);
    // A token of neither side gets no bit in sideTokens_ and keeps an empty goal row, so
    // MovableTokens and the goal row set leave it out, although it still takes up its place in a
    // stack.
    if (token.Side == 0 || token.Side == 1) {
        sideTokens_[static_cast<std::size_t>(token.Side)] |= 1U << k;
        goalRowOf_[static_cast<std::size_t>(k)] =
            geometry_->GoalRowMask[static_cast<std::size_t>(token.Side)];
    }
    if (token.IsOnGoal) {
        onGoal_ |= 1U << k;
    }
}

void Position::AddObstacle(int column, int row, int level, int height) {
    AddElement(column, row, level, height);
}

// Needed after the last element is added and before the position is queried or played, because the
// derived state is built here. The outcome is left as it was.
void Position::Seal(int sideToMove) {
    sideToMove_ = sideToMove;
    Relink();
}

void Position::Restack(std::span<const std::uint8_t> cells, int sideToMove) {
    // Tokens are the first elements, so cells[k] belongs to token k. For example 0x47 is square 7
    // at level 1. Two bits allow levels 0 to 3 only. Goal flags and outcome are not touched.
    for (std::size_t k = 0; k < cells.size(); ++k) {
        square_[k] = static_cast<std::int8_t>(cells[k] & 0x3F);
        level_[k] = static_cast<std::int8_t>(cells[k] >> 6);
    }
    sideToMove_ = sideToMove;
    Relink();
}

void Position::Relink() {
    // Everything derived is cleared before rebuilding, as Restack calls this on a board that is
    // already linked and old stacks would otherwise remain.
    const auto squares = static_cast<std::size_t>(geometry_->NumSquares);
    std::fill_n(top_.begin(), squares, std::int8_t{-1});
    std::fill_n(count_.begin(), squares, std::uint8_t{0});
    std::fill_n(heightSum_.begin(), squares, std::uint8_t{0});
    std::fill_n(topLevel_.begin(), squares, std::uint8_t{0});
    occupied_ = 0;
    full_ = 0;
    uncovered_ = 0;
    inGoalRow_ = 0;
    int maxLevel = 0;
    levelsAreStackPlaces_ = true;
    for (int e = 0; e < numElements_; ++e) {
        maxLevel = std::max(maxLevel, LevelOf(e));
        // The flag survives only if each height is 1 and, in the loop below, each level equals the
        // number of elements already on its square. Elements at levels 0 and 2 alone on one square
        // clear it, because the second finds a count of 1.
        levelsAreStackPlaces_ = levelsAreStackPlaces_ && HeightOf(e) == 1;
    }
    // Bottom first by level; equal levels keep the order added, so the last of them is on top.
    for (int level = 0; level <= maxLevel; ++level) {
        for (int e = 0; e < numElements_; ++e) {
            if (LevelOf(e) != level) {
                continue;
            }
            const auto square = static_cast<std::size_t>(SquareOf(e));
            const int top = top_[square];
            // The element that was on top so far gets covered by this one, so its bit must go.
            // Each square thus ends with just its top element marked uncovered.
            if (top >= 0) {
                uncovered_ &= ~(std::uint64_t{1} << top);
            }
            levelsAreStackPlaces_ = levelsAreStackPlaces_ && level == count_[square];
            below_[static_cast<std::size_t>(e)] = static_cast<std::int8_t>(top);
            top_[square] = static_cast<std::int8_t>(e);
            uncovered_ |= std::uint64_t{1} << e;
            ++count_[square];
            // The sum of heights and the upper edge of the top element are kept apart because they
            // differ when a stack has a gap: one element of height 1 at level 2 gives a sum of 1
            // but an edge of 3. LandingLevel reads the first, CanLandOn the second.
            heightSum_[square] = static_cast<std::uint8_t>(heightSum_[square] + HeightOf(e));
            topLevel_[square] = static_cast<std::uint8_t>(level + HeightOf(e));
            occupied_ |= std::uint64_t{1} << square;
        }
    }
    for (std::size_t square = 0; square < squares; ++square) {
        Require(heightSum_[square] <= 0x7F, "a stack higher than 127");
        // Fullness counts elements, whatever their heights, as count_ does in
        // NeighboursBelowFullStack.
        if (count_[square] >= 3) {
            full_ |= std::uint64_t{1} << square;
        }
    }
    for (int side = 0; side < 2; ++side) {
        // Visits the set bits from the lowest up; tokens &= tokens - 1 clears the one just
        // handled.
        for (std::uint32_t tokens = sideTokens_[static_cast<std::size_t>(side)]; tokens != 0;
             tokens &= tokens - 1) {
            const int token = std::countr_zero(tokens);
            if (((geometry_->GoalRowMask[static_cast<std::size_t>(side)] >> SquareOf(token)) &
                 1U) != 0) {
                inGoalRow_ |= 1U << token;
            }
        }
    }
    hash_ = HashFromScratch();
}

Position Position::BoardOf(const MatchEntity& match) {
    Position position(match.Width(), match.Depth());
    const int width = position.Geometry().Width;
    // A side is told by the owner's isFirst, as the goal rows are; a token of someone who does
    // not play stands in the way but never moves.
    const auto sideOf = [&](const std::string& playerId) {
        const MatchPlayerEntity* player = match.players.Find(playerId);
        return player == nullptr ? -1 : (player->isFirst ? 0 : 1);
    };
    for (const auto& [id, token] : match.tokens) {
        if (!token) {
            throw Zelbar::Common::DecodeError("A token of the match is null");
        }
        // In the match, positionY is the level and positionZ the row, so the two swap places on
        // the way into column, row and level.
        Element element;
        element.Column = token->positionX;
        element.Row = token->positionZ;
        element.Level = token->positionY;
        element.Height = token->height;
        element.JumpPower = token->jumpPower;
        element.IsOnGoal = token->isOnGoal;
        element.Side = sideOf(token->playerId);
        element.Number = NumberOfId(id, token->playerId, width, element.Side);
        position.AddToken(element);
    }
    for (const auto& obstacle : match.obstacles) {
        if (!obstacle) {
            throw Zelbar::Common::DecodeError("An obstacle of the match is null");
        }
        position.AddObstacle(obstacle->positionX, obstacle->positionZ, obstacle->positionY,
                             obstacle->height);
    }
    int side = 0;
    // A finished match may name a turn player who isn't among its players, and side 0 then stands
    // in. A running match needs a real one, so the lookup goes through At instead.
    if (match.IsOver()) {
        side = std::max(0, sideOf(match.turnPlayerId));
    } else {
        side = match.players.At(match.turnPlayerId).isFirst ? 0 : 1;
    }
    position.Seal(side);
    // The order matters: a repetition takes precedence over a winner, and Ended is what remains
    // for a match that is over with neither.
    if (match.isRepetition) {
        position.SetOutcome(PositionOutcome::Repetition, -1);
    } else if (match.winner) {
        position.SetOutcome(
            match.isPerfectGame ? PositionOutcome::PerfectGame : PositionOutcome::Goal,
            std::max(0, sideOf(*match.winner)));
    } else if (match.IsOver()) {
        position.SetOutcome(PositionOutcome::Ended, -1);
    }
    return position;
}

void Position::WriteInto(MatchEntity& match) const {
    // Only the board size and the number of tokens are compared. Tokens are then paired by index,
    // so the match must still list them in the order in which they were read.
    if (match.Width() != geometry_->Width || match.Depth() != geometry_->Depth ||
        static_cast<int>(match.tokens.size()) != numTokens_) {
        throw InvalidOperationError("The position was not read from this match");
    }
    for (int k = 0; k < numTokens_; ++k) {
        const auto& [id, token] = match.tokens.EntryAt(static_cast<std::size_t>(k));
        const auto square = static_cast<std::size_t>(SquareOf(k));
        const int column = geometry_->Column[square];
        const int row = geometry_->Row[square];
        // An unchanged token keeps its object. A changed one is cloned before it is edited, since
        // the old object may be shared with records or copies of the match.
        if (token->positionX == column && token->positionZ == row &&
            token->positionY == LevelOf(k) && token->isOnGoal == IsOnGoal(k)) {
            continue;
        }
        TokenPtr moved = TokenEntity::CloneEntity(*token);
        moved->positionX = column;
        moved->positionZ = row;
        moved->positionY = LevelOf(k);
        moved->isOnGoal = IsOnGoal(k);
        match.tokens.Set(id, std::move(moved));
    }
    const auto playerOf = [&](int side) -> std::optional<std::string> {
        for (const auto& [playerId, player] : match.players) {
            if (player.isFirst == (side == 0)) {
                return playerId;
            }
        }
        return std::nullopt;
    };
    if (const auto toMove = playerOf(sideToMove_)) {
        match.turnPlayerId = *toMove;
    }
    // The board and the player to move have been written by now; only the result fields stay as
    // the match has them.
    if (outcome_ == PositionOutcome::Ended) {
        return;
    }
    match.isRepetition = outcome_ == PositionOutcome::Repetition;
    match.isPerfectGame = outcome_ == PositionOutcome::PerfectGame;
    match.winner = winner_ >= 0 ? playerOf(winner_) : std::nullopt;
}

Position Position::FromMatch(const MatchEntity& match) {
    // The board comes first because reading a record needs its geometry and token count.
    Position position = BoardOf(match);
    PositionReader::CountRecords(position, match);
    return position;
}

std::uint64_t Position::HashFromScratch() const {
    std::uint64_t hash = 0;
    // Covers tokens only: obstacles, the side to move and goal flags do not enter the hash. Since
    // xor undoes itself, Play can take out a token's old key and put in the new one without
    // visiting the others.
    for (int k = 0; k < numTokens_; ++k) {
        hash ^= PlaceKey(k, SquareOf(k), LevelOf(k));
    }
    return hash;
}

int Position::RecordSeen(std::uint64_t hash) {
    // Keeps the table at most half full, so that probing always meets an empty slot and ends. It
    // starts with 64 slots and doubles when a 33rd entry might be needed. Sizes stay powers of
    // two, which hash & (size - 1) relies on.
    if (2 * (numSeen_ + 1) > seen_.size()) {
        std::vector<Seen> old(std::max<std::size_t>(64, 2 * seen_.size()));
        old.swap(seen_);
        numSeen_ = 0;
        for (const Seen& entry : old) {
            if (entry.Count > 0) {
                // Old entries have distinct hashes, so each goes into the first empty slot with
                // its count, without comparing hashes.
                for (std::size_t i = entry.Hash & (seen_.size() - 1);;
                     i = (i + 1) & (seen_.size() - 1)) {
                    if (seen_[i].Count == 0) {
                        seen_[i] = entry;
                        ++numSeen_;
                        break;
                    }
                }
            }
        }
    }
    for (std::size_t i = hash & (seen_.size() - 1);; i = (i + 1) & (seen_.size() - 1)) {
        Seen& entry = seen_[i];
        if (entry.Count == 0) {
            entry = {hash, 1};
            ++numSeen_;
            return 1;
        }
        if (entry.Hash == hash) {
            // The returned count includes this recording, so a first sighting gives 1.
            return static_cast<int>(++entry.Count);
        }
    }
}

int Position::TimesSeen(std::uint64_t hash) const {
    // Without this, size() - 1 would wrap around on an empty table and the probe would read
    // outside it.
    if (seen_.empty()) {
        return 0;
    }
    for (std::size_t i = hash & (seen_.size() - 1);; i = (i + 1) & (seen_.size() - 1)) {
        const Seen& entry = seen_[i];
        if (entry.Count == 0) {
            return 0;
        }
        if (entry.Hash == hash) {
            return static_cast<int>(entry.Count);
        }
    }
}

unsigned Position::FreeNeighbours(int token) const {
    const auto& neighbours = geometry_->Neighbours[static_cast<std::size_t>(SquareOf(token))];
    unsigned free = 0;
    // All eight directions are tested without an edge check; the off-board slot fails CanLandOn by
    // itself.
    for (unsigned i = 0; i < 8; ++i) {
        free |= static_cast<unsigned>(CanLandOn(token, neighbours[i])) << i;
    }
    return free;
}

Move Position::StepTo(int token, int neighbour) const {
    // The neighbour is a direction index from 0 to 7, such as a bit position from FreeNeighbours,
    // not a square. Legality is not tested here.
    const int to = geometry_->Neighbours[static_cast<std::size_t>(SquareOf(token))]
                                        [static_cast<std::size_t>(neighbour)];
    return {static_cast<std::int8_t>(token), static_cast<std::int8_t>(to),
            static_cast<std::int8_t>(LandingLevel(to)), false};
}

void Position::LegalMoves(MoveList& out) const {
    out.Clear();
    if (IsOver()) {
        return;
    }
    const std::uint64_t goalRow = geometry_->GoalRowMask[static_cast<std::size_t>(sideToMove_)];
    for (std::uint32_t movers = MovableTokens(sideToMove_); movers != 0; movers &= movers - 1) {
        const int token = std::countr_zero(movers);
        for (unsigned free = FreeNeighbours(token); free != 0; free &= free - 1) {
            out.Push(StepTo(token, std::countr_zero(free)));
        }
        if (((goalRow >> SquareOf(token)) & 1U) != 0) {
            // A goal entry carries the token's present square and level, and IsLegal demands
            // exactly these values.
            out.Push({static_cast<std::int8_t>(token), static_cast<std::int8_t>(SquareOf(token)),
                      static_cast<std::int8_t>(LevelOf(token)), true});
        }
    }
}

bool Position::IsLegal(const Move& move) const {
    // The range of the token is checked before it is used as a shift count or an index.
    if (IsOver() || move.Token < 0 || move.Token >= numTokens_ ||
        ((TokensOf(sideToMove_) >> move.Token) & 1U) == 0 || !IsMovable(move.Token)) {
        return false;
    }
    const int from = SquareOf(move.Token);
    if (move.IsGoal) {
        const std::uint64_t goalRow = geometry_->GoalRowMask[static_cast<std::size_t>(sideToMove_)];
        return ((goalRow >> from) & 1U) != 0 && move.Square == from &&
               move.Level == LevelOf(move.Token);
    }
    // The square's range is likewise tested before the shift and the lookups. The level has to
    // equal LandingLevel, so a move prepared for an earlier state of that stack is refused.
    return move.Square >= 0 && move.Square < geometry_->NumSquares &&
           ((geometry_->NeighbourMask[static_cast<std::size_t>(from)] >> move.Square) & 1U) != 0 &&
           CanLandOn(move.Token, move.Square) && move.Level == LandingLevel(move.Square);
}

void Position::PolicyMoves(int side, MoveList& out) const {
    out.Clear();
    // The side is a parameter and need not be the side to move, and unlike LegalMoves this does
    // not look at whether the match is over.
    const std::uint32_t goals = PolicyGoalEntries(side);
    for (std::uint32_t m = goals; m != 0; m &= m - 1) {
        const int token = std::countr_zero(m);
        out.Push({static_cast<std::int8_t>(token), static_cast<std::int8_t>(SquareOf(token)),
                  static_cast<std::int8_t>(LevelOf(token)), true});
    }
    if (goals != 0) {
        return;  // entering the goal wins, so nothing else is offered
    }
    for (std::uint32_t m = MovableTokens(side); m != 0; m &= m - 1) {
        const int token = std::countr_zero(m);
        const auto& neighbours = geometry_->Neighbours[static_cast<std::size_t>(SquareOf(token))];
        for (unsigned free = NeighboursBelowFullStack(token); free != 0; free &= free - 1) {
            const int to = neighbours[static_cast<std::size_t>(std::countr_zero(free))];
            // The level given is the number of elements, which equals LandingLevel as long as
            // every height on that square is 1.
            out.Push({static_cast<std::int8_t>(token), static_cast<std::int8_t>(to),
                      static_cast<std::int8_t>(CountOn(to)), false});
        }
    }
}

void Position::Observe(int side, std::span<std::uint8_t, 90> cells) const {
    constexpr int kWidth = 5;
    constexpr int kDepth = 6;
    if (geometry_->Width != kWidth || geometry_->Depth != kDepth) {
        throw InvalidOperationError("The policy network observes the 5x6 board only");
    }
    // The shortcut holds only while an element's level is also its index in the stack. Otherwise
    // the stacks are walked below and the index is counted, whatever level is stored.
    if (levelsAreStackPlaces_) {
        ObserveByElement(side, cells);
        return;
    }
    for (int row = 0; row < kDepth; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            // Side 1 sees the board turned by half a turn: column 4 of row 5 becomes column 0 of
            // row 0.
            const int x = side == 0 ? column : kWidth - 1 - column;
            const int z = side == 0 ? row : kDepth - 1 - row;
            const int square = geometry_->SquareOf(x, z);
            std::array<std::uint8_t, ObservedLevels> values{};
            values.fill(static_cast<std::uint8_t>(EmptyCell));
            // One walk down the stack, from its top to the ground.
            int element = TopOf(square);
            for (int level = CountOn(square) - 1; level >= 0; --level, element = Below(element)) {
                // Elements above the third place are skipped before their number is checked, so an
                // obstacle up there does not throw.
                if (level >= ObservedLevels) {
                    continue;
                }
                const int number = element < numTokens_ ? NumberOf(element) : NoToken;
                if (number == NoToken) {
                    throw InvalidOperationError(
                        "The policy network cannot observe an obstacle or an unnumbered token");
                }
                // Side 1's numbers are mirrored too, 9 becoming 0, so each side sees its own
                // tokens as 0 to 4.
                values[static_cast<std::size_t>(level)] =
                    static_cast<std::uint8_t>(side == 0 ? number : 2 * kWidth - 1 - number);
            }
            for (int level = 0; level < ObservedLevels; ++level) {
                // Cells run by row, then level, then column: row 2, level 1, column 3 is (2 * 3 +
                // 1) * 5 + 3 = 38.
                cells[static_cast<std::size_t>((row * ObservedLevels + level) * kWidth + column)] =
                    values[static_cast<std::size_t>(level)];
            }
        }
    }
}

// Each element's level is its place in its stack here, so the cells are written element by
// element, without walking the stacks.
void Position::ObserveByElement(int side, std::span<std::uint8_t, 90> cells) const {
    constexpr int kWidth = 5;
    constexpr int kDepth = 6;
    // Empty cells are filled in first because the loop below writes only where an element stands.
    std::fill(cells.begin(), cells.end(), static_cast<std::uint8_t>(EmptyCell));
    for (int e = 0; e < numElements_; ++e) {
        const int level = LevelOf(e);
        if (level >= ObservedLevels) {
            continue;
        }
        const int number = e < numTokens_ ? NumberOf(e) : NoToken;
        if (number == NoToken) {
            throw InvalidOperationError(
                "The policy network cannot observe an obstacle or an unnumbered token");
        }
        const auto square = static_cast<std::size_t>(SquareOf(e));
        const int x = geometry_->Column[square];
        const int z = geometry_->Row[square];
        const int column = side == 0 ? x : kWidth - 1 - x;
        const int row = side == 0 ? z : kDepth - 1 - z;
        cells[static_cast<std::size_t>((row * ObservedLevels + level) * kWidth + column)] =
            static_cast<std::uint8_t>(side == 0 ? number : 2 * kWidth - 1 - number);
    }
}

int Position::NumCoveredBy(int side) const {
    const std::uint32_t theirs = sideTokens_[static_cast<std::size_t>(1 - side)];
    std::uint32_t covered = 0;
    for (std::uint32_t mine = sideTokens_[static_cast<std::size_t>(side)]; mine != 0;
         mine &= mine - 1) {
        const int token = std::countr_zero(mine);
        // A token on the ground has nothing lower to cover.
        if (LevelOf(token) <= 0) {
            continue;
        }
        for (int e = Below(token); e >= 0; e = Below(e)) {
            // The index test keeps obstacles, whose indices can reach 63, out of a shift on a
            // 32-bit set. Collecting bits rather than adding up counts a token once even when two
            // of the side's tokens stand above it.
            if (e < numTokens_ && ((theirs >> e) & 1U) != 0 && LevelOf(e) < LevelOf(token)) {
                covered |= 1U << e;
            }
        }
    }
    return std::popcount(covered);
}

PositionOutcome Position::Apply(const Move& move) {
    // Play passes the turn, so the mover is remembered. Each ending restores it, leaving the
    // player who made the last move as the one to move. The move is not checked for legality here.
    const int mover = sideToMove_;
    Play(move);
    // The count of earlier records decides; this move's record is added after.
    const bool repetition = TimesSeen(hash_) >= MatchEntity::maxRepetisionCount;
    RecordSeen(hash_);
    if (repetition) {
        sideToMove_ = mover;
        SetOutcome(PositionOutcome::Repetition, -1);
    } else if (move.IsGoal) {
        sideToMove_ = mover;
        SetOutcome(PositionOutcome::Goal, mover);
    } else if (CoversAll(mover)) {
        sideToMove_ = mover;
        SetOutcome(PositionOutcome::PerfectGame, mover);
    }
    return outcome_;
}

}  // namespace Zelbar::Match
