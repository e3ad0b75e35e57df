/*
 * Plays a match between the local player and a computer opponent. MakeMatch must come first: it
 * creates the match, the opponent and an Easy fallback. BehaveAI opens a computer turn under a new
 * serial; the opponent's answer and a pace timer arrive independently, and TryFinishComputerTurn
 * plays the move once both are in. Moves of both sides pass through MoveToken, which records them,
 * announces the turn and, at the end, emits the result and saves. The serial lets late answers
 * from an abandoned turn be told apart and dropped.
 */
#include "Match/Solo/SoloMatchViewModel.h"

#include <QMetaObject>
#include <QtGlobal>
#include <stdexcept>

#include "Common/Constants.h"
#include "Common/Guid.h"
#include "Common/LocalDateTime.h"
#include "Common/Player/PlayerManager.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchRules.h"
#include "Match/Solo/AIs/OpponentFactory.h"
#include "Match/Solo/SoloMatchModel.h"
#include "Match/StandardLayout.h"

namespace Zelbar::Match::Solo {

namespace {
std::string Std(const QString& text) {
    return text.toStdString();
}
}  // namespace

SoloMatchViewModel::SoloMatchViewModel(const QString& playerId, const QString& playerName,
                                       int playerRating, const QString& tokenMoveType,
                                       SoloMatchModel* model, QObject* parent)
    : MatchViewModelable(parent),
      _myName(playerName),
      _tokenMoveType(tokenMoveType),
      _myRating(playerRating),
      _model(model),
      _random(std::random_device{}()) {
    _myId = Std(playerId);
    _paceTimer.setSingleShot(true);
    connect(&_paceTimer, &QTimer::timeout, this, [this] { OnPaced(_turnSerial); });
    _decisionTimer.setSingleShot(true);
    // A timeout is delivered as if the opponent had failed, so it takes the same path to the Easy
    // rules. If an answer is already waiting for the pace timer, OnBehavior ignores the timeout.
    connect(&_decisionTimer, &QTimer::timeout, this, [this] {
        OnBehavior(_turnSerial, std::make_exception_ptr(std::runtime_error("no move in time")));
    });
}

SoloMatchViewModel::~SoloMatchViewModel() {
    ClearSubscriptions();
    // The opponent first: destroying it stops and joins a search still running.
    _ai.reset();
    _fallback.reset();
}

// Called before MakeMatch, the seed also fixes the match id and the draw for the first move, since
// both come from _random, and it is handed to the opponents when they are created. Called later,
// it reaches the current opponent directly.
void SoloMatchViewModel::Seed(std::uint64_t seed) {
    _seed = seed;
    _seeded = true;
    _random.seed(seed);
    if (_ai) {
        _ai->Seed(seed);
    }
}

// Reads the time limit from _ruleEntity, so MakeMatch has to store the rules before calling this.
MatchPlayerEntity SoloMatchViewModel::MakePlayer(bool isLocal, bool isFirst) const {
    MatchPlayerEntity player;
    player.playerId = isLocal ? _myId : _cpuId;
    player.name = Std(isLocal ? _myName : _cpuName);
    player.ratingCurrent = isLocal ? _myRating : 0;
    player.ratingNew = player.ratingCurrent;
    player.isFirst = isFirst;
    player.timeLeft = isLocal ? static_cast<float>(_ruleEntity.TimeLimit)
                              : static_cast<float>(InitialOpponentTimeLeft);
    player.isJoined = true;
    player.canStart = true;
    if (isLocal) {
        player.tokenMoveType = Std(_tokenMoveType);
    }
    player.isShinyName = isLocal;
    return player;
}

void SoloMatchViewModel::MakeMatch(const SoloMatchRuleEntity& ruleEntity,
                                   Learning::ZelbarAgent* agent,
                                   std::shared_ptr<const Learning::MlpPolicy> valueNetwork) {
    // The difficulty text doubles as the computer's player id and as the name the factory receives
    // below.
    _cpuId = Std(ruleEntity.Difficulty);
    _cpuName = ruleEntity.Difficulty + BotNameSuffix;
    // Without a fixed choice a fair draw decides: 0 puts the player first, 1 the computer.
    const bool iAmFirst = ruleEntity.IsFirst.has_value()
                              ? *ruleEntity.IsFirst
                              : std::uniform_int_distribution<int>(0, 1)(_random) == 0;
    const std::string firstPlayerId = iAmFirst ? _myId : _cpuId;
    _ruleEntity = ruleEntity;

    MatchEntity match;
    match.id = Zelbar::Common::Guid::NewGuid(_random);
    // The season the backend is in now, as read at start-up.
    match.season = Zelbar::Common::Player::PlayerManager::Instance().CurrentSeason();
    match.type = Std(ruleEntity.Type);
    match.timeLimit = ruleEntity.TimeLimit;
    match.turnCount = 0;
    match.turnPlayerId = firstPlayerId;
    match.players.Set(_myId, MakePlayer(true, iAmFirst));
    match.players.Set(_cpuId, MakePlayer(false, !iAmFirst));
    match.boardType = Std(ruleEntity.BoardType);
    StandardLayout::Place(match, LayoutSide{_myId, iAmFirst, Std(_tokenMoveType), 1, 3},
                          LayoutSide{_cpuId, !iAmFirst, std::string("Teleport"), 1, 3});
    match.createdAt = Zelbar::Common::LocalDateTime::Now();
    match.startedAt = Zelbar::Common::LocalDateTime::Now();
    _match = std::move(match);

    const int width = _match.Width();
    const int depth = _match.Depth();
    _ai = AIs::OpponentFactory::Create(_cpuId, width, depth, _cpuId, _myId, firstPlayerId, agent,
                                       std::move(valueNetwork));
    // Created without an agent or value network, so it can still decide when the main opponent's
    // networks are what failed.
    _fallback =
        AIs::OpponentFactory::Create("Easy", width, depth, _cpuId, _myId, firstPlayerId, nullptr);
    if (_seeded) {
        _ai->Seed(_seed);
        // XOR with a non-zero constant always gives a different value, so the two opponents are
        // seeded differently yet repeatably.
        _fallback->Seed(_seed ^ 0x9E3779B97F4A7C15ULL);
    }
    // One subscription for the opponent's whole life: the worker of a search may be raising at
    // any moment, and the core's event is not to be changed while it does.
    _ai->Behavior.Subscribe([this](const AIs::BehaviorResult& behavior) {
        // This part runs on the thread that raises the event, hence the atomic load. The serial is
        // taken at that moment and travels with a copy of the answer to this object's thread,
        // where OnBehavior compares it with the open turn.
        const int serial = _armedSerial.load();
        QMetaObject::invokeMethod(
            this, [this, serial, behavior] { OnBehavior(serial, behavior); }, Qt::QueuedConnection);
    });
    // Raised last, so a directly connected listener finds the opponents and the subscription
    // ready.
    Q_EMIT MatchForInitialize(_match);
}

void SoloMatchViewModel::BehaveAI() {
    if (!_ai || _match.IsOver()) {
        return;
    }
    // A new serial replaces any turn still open. If turn 4 is superseded by turn 5, an answer
    // queued with serial 4 no longer matches and is dropped.
    const int serial = ++_turnSerial;
    _turn = ComputerTurn{serial, false, std::nullopt};
    // Turn, serial and timers are set before the request goes out, so an answer raised during that
    // very call already belongs to this turn.
    _armedSerial.store(serial);
    // The two timers bound the turn: the first is the least time a move takes, the second the
    // longest wait before the Easy rules step in.
    _paceTimer.start(ComputerPaceMilliseconds);
    _decisionTimer.start(_decisionTimeoutMilliseconds);
    _ai->MoveTokenRequest(_match.tokens, _match.TokensMap());
}

void SoloMatchViewModel::MakeDecision() {
    if (_ai) {
        _ai->MakeDecision();
    }
}

void SoloMatchViewModel::OnBehavior(int serial, const AIs::BehaviorResult& behavior) {
    // The first answer wins, whether it is a move, an error or the timeout.
    if (!_turn || _turn->serial != serial || _turn->behavior) {
        return;  // an abandoned turn, or a second move of the same turn
    }
    _turn->behavior = behavior;
    TryFinishComputerTurn();
}

void SoloMatchViewModel::OnPaced(int serial) {
    if (!_turn || _turn->serial != serial) {
        return;
    }
    _turn->paced = true;
    TryFinishComputerTurn();
}

// Called when either half arrives. The first call finds the other half missing and returns; the
// second plays the move.
void SoloMatchViewModel::TryFinishComputerTurn() {
    if (!_turn || !_turn->paced || !_turn->behavior) {
        return;
    }
    const auto behavior = ResolveComputerMove(*_turn->behavior);
    // Closed only after the answer has been resolved, because the answer lives inside _turn. From
    // here a late answer finds no open turn.
    _turn.reset();
    _decisionTimer.stop();
    // Empty only when the rules list no legal move at all, as ResolveComputerMove tries those
    // last.
    if (!behavior.MoveTo) {
        qCritical("The computer has no move");
        return;
    }
    // The computer's clock does not run down: it is given the same initial time after each of its
    // moves.
    MoveToken(behavior.MoveFrom, behavior.MoveTo, behavior.CanOpponentMove,
              static_cast<float>(InitialOpponentTimeLeft));
    Q_EMIT OpponentTimeLeft(static_cast<float>(InitialOpponentTimeLeft));
}

// Passes a move on only if the rules accept it in the current position. An error, or a move
// lacking either token, gives nullopt.
std::optional<AIs::AIBehaviorEntity> SoloMatchViewModel::AsLegal(
    const AIs::BehaviorResult& behavior) const {
    const auto* move = std::get_if<AIs::AIBehaviorEntity>(&behavior);
    if (move == nullptr || !move->MoveTo || !move->MoveFrom) {
        return std::nullopt;
    }
    const auto& to = *move->MoveTo;
    const auto legal =
        MatchRules::FindLegalMove(_match, to.id, to.isOnGoal, to.positionX, to.positionZ);
    // The lookup takes only positionX and positionZ, so positionY is compared here: a move to
    // positionY 1 where the rules give 0 is refused. A goal move skips this comparison.
    if (!legal || (!legal->isGoal && legal->positionY != to.positionY)) {
        return std::nullopt;
    }
    return *move;
}

// Tries three sources in turn: the opponent's own move, the Easy fallback, then the first legal
// move. The result has no MoveTo only if the list of legal moves is empty.
AIs::AIBehaviorEntity SoloMatchViewModel::ResolveComputerMove(const AIs::BehaviorResult& behavior) {
    if (auto move = AsLegal(behavior)) {
        return *move;
    }
    if (const auto* error = std::get_if<std::exception_ptr>(&behavior); error && *error) {
        // Rethrown only to read its message for the log; the turn goes on.
        try {
            std::rethrow_exception(*error);
        } catch (const std::exception& e) {
            qWarning("The computer opponent failed (%s); the Easy rules play this turn", e.what());
        }
    } else {
        qWarning("The computer opponent chose an illegal move; the Easy rules play this turn");
    }
    // The Easy opponent decides at once on this thread.
    std::optional<AIs::BehaviorResult> easy;
    const auto subscription =
        _fallback->Behavior.Subscribe([&easy](const AIs::BehaviorResult& r) { easy = r; });
    _fallback->MoveTokenRequest(_match.tokens, _match.TokensMap());
    _fallback->MakeDecision();
    // Removed at once, because the handler writes to a local variable that is gone when this
    // method returns.
    _fallback->Behavior.Unsubscribe(subscription);
    if (easy) {
        if (auto move = AsLegal(*easy)) {
            return *move;
        }
    }
    // Last resort: the first legal move, judged by the rules.
    const auto moves = MatchRules::LegalMoves(_match);
    if (moves.empty()) {
        return {};
    }
    AIs::AIBehaviorEntity first;
    first.MoveFrom = TokenEntity::CloneEntity(*_match.tokens.At(moves.front().tokenId));
    first.MoveTo = TokenEntity::CloneEntity(*first.MoveFrom);
    first.MoveTo->isOnGoal = moves.front().isGoal;
    // A goal move carries no new position, so MoveTo keeps the coordinates it was cloned with.
    if (!moves.front().isGoal) {
        first.MoveTo->positionX = moves.front().positionX;
        first.MoveTo->positionY = moves.front().positionY;
        first.MoveTo->positionZ = moves.front().positionZ;
    }
    // Whether the player can still move depends on the position after this move, which RecordMove
    // has not applied yet, so the move is tried on a clone.
    MatchEntity after = _match.Clone();
    *after.tokens.At(first.MoveTo->id) = *first.MoveTo;
    first.CanOpponentMove = MatchRules::CanMoveOpponent(after, _cpuId, _myId);
    return first;
}

// Plays the player's move and then hands the turn to the computer. The tokens are taken by value,
// so writing into the match's record below cannot change tokenEntityFrom even if the caller passed
// that same record.
void SoloMatchViewModel::UpdateToken(TokenEntity tokenEntityFrom, TokenEntity tokenEntityTo,
                                     bool opponentCanMove, float timeLeft) {
    // The board shares its records with the match; write the values into that same record.
    TokenPtr to = _match.tokens.Contains(tokenEntityTo.id) ? _match.tokens.At(tokenEntityTo.id)
                                                           : std::make_shared<TokenEntity>();
    *to = tokenEntityTo;
    MoveToken(TokenEntity::CloneEntity(tokenEntityFrom), to, opponentCanMove, timeLeft);
    // The computer answers only if play goes on: not after a repetition, a move onto the goal or a
    // move that leaves it unable to move.
    if (!_match.isRepetition && !tokenEntityTo.isOnGoal && opponentCanMove) {
        BehaveAI();
    }
}

void SoloMatchViewModel::MoveToken(const TokenPtr& from, const TokenPtr& to, bool opponentCanMove,
                                   float timeLeft) {
    // Recorded before any signal, because the code below reads the turn, winner and repetition
    // from the updated match.
    MatchRules::RecordMove(_match, from, to, opponentCanMove, timeLeft);
    // Announced for the computer's moves only.
    if (_match.previousMovedToken && _match.previousMovedToken->playerId == _cpuId) {
        Q_EMIT PreviousMovedToken(*_match.previousMovedToken);
    }
    Q_EMIT IsMyTurn(_match.turnPlayerId == _myId);
    if (!_match.isRepetition && !_match.winner) {
        return;
    }
    std::optional<QString> reason;
    if (_match.isRepetition) {
        //% "The same position appeared four times."
        reason = qtTrId("Match/ResultReasonRepetition");
    } else if (_match.isRetired) {
        //% "You retired."
        reason = qtTrId("Match/ResultReasonYouRetired");
    }
    EmitResult(reason);
    SaveMatch();
}

void SoloMatchViewModel::EmitResult(const std::optional<QString>& reason) {
    MatchResultViewEntity result;
    result.IsRepetition = _match.isRepetition;
    // With no winner, as in a position still undecided, this is false rather than a comparison
    // with an absent id.
    result.IsWin = _match.winner.has_value() && *_match.winner == _myId;
    result.Reason = reason;
    result.IsPerfectGame = _match.isPerfectGame;
    Q_EMIT MatchResult(result);
}

void SoloMatchViewModel::UpdateForTimeUp() {
    // The winner is set before the signal, so a listener that reads the match finds it already
    // decided.
    _match.winner = _cpuId;
    _match.players.At(_myId).timeLeft = 0.0F;
    MatchResultViewEntity result;
    result.IsRepetition = _match.isRepetition;
    //% "Time is up."
    result.Reason = qtTrId("Match/ResultReasonTimeUp");
    Q_EMIT MatchResult(result);
}

void SoloMatchViewModel::Retire() {
    _match.winner = _cpuId;
    _match.isRetired = true;
    MatchResultViewEntity result;
    result.IsRepetition = _match.isRepetition;
    result.Reason = qtTrId("Match/ResultReasonYouRetired");
    Q_EMIT MatchResult(result);
}

void SoloMatchViewModel::SaveMatch() {
    // The end time and flag are set before the match is turned into JSON, so the saved text
    // carries them. They are set even when there is no model to save to.
    _match.endedAt = Zelbar::Common::LocalDateTime::Now();
    _match.isEnded = true;
    if (!_model) {
        return;
    }
    _model->Save(QString::fromStdString(Json::MatchJsonCodec::ToSavedJson(_match)));
}

// Abandons the open turn without touching the opponent, which may still be searching on its
// worker. Answers already queued find no open turn, and those raised afterwards are tagged -1.
// Stopping the timers keeps a pace or timeout call from following.
void SoloMatchViewModel::ClearSubscriptions() {
    ++_turnSerial;
    _armedSerial.store(-1);
    _turn.reset();
    _paceTimer.stop();
    _decisionTimer.stop();
}

}  // namespace Zelbar::Match::Solo
