/*
 * Plays a finished match back on the board, stepping through its move records while an analysis of
 * the positions arrives in the background. Start rewinds the tokens to the starting position and
 * builds the board; FillBoard then checks the match, sets up the view and starts the analysis.
 * Next and Back move a token and the turn counter together, and then refresh the clock, the reason
 * text and the highlighted move. The turn counter is the number of moves played, so it serves as
 * index both of the next record and of the judgement for the position shown.
 */
#include "Match/Replay/ReplayController.h"

#include <algorithm>
#include <numeric>

#include "Common/Scenes/SceneManager.h"
#include "Common/SoundManager.h"
#include "Match/Board/BoardObject.h"
#include "Match/Board/GoalObject.h"
#include "Match/Board/SquareObject.h"
#include "Match/Board/TokenObject.h"

namespace Zelbar::Match::Replay {

using Zelbar::Common::UI::AlertAction;

void ReplayController::SetEssentialData(const MatchEntity& matchEntity, const std::string& myId) {
    // Start reads both values, so they have to be set before it runs.
    _match = matchEntity;
    _myId = myId;
}

void ReplayController::RewindTokens(MatchEntity& match) {
    // Walking backwards lets the earliest record of a token win: if a token moves in records 0 and
    // 4, the start of record 4 is set first and then replaced by that of record 0. Tokens that
    // never moved keep their place.
    for (auto record = match.records.rbegin(); record != match.records.rend(); ++record) {
        if (record->tokenFrom) {
            // A clone, so that moving the token on the board later does not change the record.
            match.tokens.Set(record->tokenFrom->id, TokenEntity::CloneEntity(*record->tokenFrom));
        }
    }
}

void ReplayController::Start() {
    if (auto* sound = Zelbar::Common::SoundManager::Instance()) {
        sound->PlayBGM(Zelbar::Common::SoundManager::BGMType::Match);
    }
    if (_matchView) {
        connect(_matchView, &MatchView::BackClicked, this, &ReplayController::TapBackToTitle);
    }
    _maxTurn = static_cast<int>(_match.records.size());
    // Has to happen before the board is built, since FillBoard places the tokens where this leaves
    // them.
    RewindTokens(_match);
    if (!InstantiateBoard(_match.boardType, [this] { FillBoard(); })) {
        qCritical("Invalid board type");
        CannotRebuild("its board type is unknown");
    }
}

void ReplayController::FillBoard() {
    if (_match.players.size() != 2 || !_match.players.Contains(_myId)) {
        CannotRebuild("its players do not include this player");
        return;
    }
    // Next and Back use both ends of a record without checking them, and look the token up by
    // either one. This loop guarantees that both exist and name the same token.
    for (const auto& record : _match.records) {
        if (!record.tokenFrom || !record.tokenTo || !_match.tokens.Contains(record.tokenTo->id) ||
            record.tokenFrom->id != record.tokenTo->id) {
            CannotRebuild("a move record names no token of the match");
            return;
        }
    }
    const auto& player = _match.players.At(_myId);
    const auto& opponent = _match.GetOpponentEntity(_myId);
    if (_matchView) {
        _matchView->Initialize(MatchView::Type::Replay, QString::fromStdString(_match.type), player,
                               opponent);
        _matchView->SetPlayerTimeLeft(static_cast<float>(_match.timeLimit));
        _matchView->SetOpponentTimeLeft(static_cast<float>(_match.timeLimit));
    }
    // The board wants the players in order of play, while the view above wants them as own side
    // and opponent.
    const auto& first = player.isFirst ? player : opponent;
    const auto& second = player.isFirst ? opponent : player;
    _boardObject->InitializeSquares();
    _boardObject->InitializeObstacles(_match.obstacles);
    // The token objects share the replayed match's records, so its tokens map is the board's.
    _boardObject->InitializeTokens(_match.tokens, first.playerId);
    _boardObject->SetGoals(QString::fromStdString(first.playerId),
                           QString::fromStdString(second.playerId));
    // Set only once the board is complete, as it opens Next and Back. Stepped then tells the
    // bindings of the ready property.
    _ready = true;
    Q_EMIT Stepped();
    StartAnalysis();
}

void ReplayController::StartAnalysis() {
    connect(&_analysis, &ReplayAnalysisManager::Judged, this, &ReplayController::OnJudged);
    connect(&_analysis, &ReplayAnalysisManager::Finished, this, [this](bool failed) {
        _analysisFailed = failed;
        Q_EMIT analysisChanged();
    });
    _tokenIds.clear();
    for (const auto& [id, token] : _match.tokens) {
        // A judged move names its token by number, and ShowPreferredMove looks that number up in
        // this list, so the list has to keep the order of the tokens map.
        _tokenIds.push_back(id);
    }
    try {
        // Read on this thread before any step moves a token of the shared match.
        auto positions = Solo::AIs::ReplayAnalyzer::Positions(_match);
        _analysis.Start(std::move(positions), Solo::AIs::ReplayAnalyzer::SideOf(_match, _myId));
    } catch (const std::exception& error) {
        qCritical("The replay cannot be analysed: %s", error.what());
        // A failed analysis only sets the flag; the replay itself can still be stepped through.
        _analysisFailed = true;
    }
    // Sent on success and failure alike, since either the running or the failed property has
    // changed.
    Q_EMIT analysisChanged();
}

void ReplayController::OnJudged(int step, const ReplayAnalysisManager::Judgement& judgement) {
    // Accepts only the next step in line, which keeps the index into both lists equal to the step:
    // with three values stored, only step 3 is taken.
    if (step != static_cast<int>(_values.size())) {
        return;
    }
    _values.push_back(judgement.Value);
    _judgements.push_back(judgement);
    Q_EMIT analysisValueArrived(step, judgement.Value);
    Q_EMIT analysisChanged();
    // The player may have reached this position before its judgement came, in which case the step
    // itself had nothing to highlight.
    if (step == _currentTurn) {
        ShowPreferredMove();
    }
}

QVariantList ReplayController::AnalysisValues() const {
    QVariantList values;
    values.reserve(static_cast<qsizetype>(_values.size()));
    for (const double value : _values) {
        values.append(value);
    }
    return values;
}

QVariantList ReplayController::SwingSteps() const {
    QVariantList steps;
    for (const int step : LargestSwings(_values)) {
        steps.append(step);
    }
    return steps;
}

std::vector<int> ReplayController::LargestSwings(const std::vector<double>& values) {
    std::vector<int> steps;
    // Starts at 1 because a swing compares a position with the one before it; no values or a
    // single one give an empty result.
    for (std::size_t step = 1; step < values.size(); ++step) {
        if (std::abs(values[step] - values[step - 1]) >= MinSwing) {
            steps.push_back(static_cast<int>(step));
        }
    }
    const auto swing = [&](int step) {
        const auto at = static_cast<std::size_t>(step);
        // The subtraction cannot underflow, as the steps collected above begin at 1.
        return std::abs(values[at] - values[at - 1]);
    };
    // Picks by size first, then returns to step order. For the values 0, 0.5, 0.25, -0.5, 0.5 the
    // changes are 0.5, 0.25, 0.75 and 1, all large enough; the three largest are at steps 4, 3 and
    // 1, giving 1, 3, 4. The stable sort prefers the earlier step on a tie.
    std::stable_sort(steps.begin(), steps.end(), [&](int a, int b) { return swing(a) > swing(b); });
    steps.resize(std::min<std::size_t>(steps.size(), MaxSwings));
    std::sort(steps.begin(), steps.end());
    return steps;
}

void ReplayController::ShowPreferredMove() {
    if (_boardObject == nullptr || !_ready) {
        return;
    }
    // Done before the checks below, so the highlight of the previous step goes away even when this
    // step has none to show.
    _boardObject->DeselectAll();
    const auto at = static_cast<std::size_t>(_currentTurn);
    // The analysis may not have come this far yet; OnJudged calls again when it does.
    if (at >= _judgements.size() || !_judgements[at].Preferred) {
        return;
    }
    const auto& move = *_judgements[at].Preferred;
    const auto& tokenId = _tokenIds.at(static_cast<std::size_t>(move.Token));
    auto* token = _boardObject->FindTokenObject(tokenId);
    if (token == nullptr) {
        return;
    }
    token->Highlight();
    if (move.IsGoal) {
        // A goal is found by the player who owns the token, not by column and row.
        if (auto* goal = _boardObject->FindGoalObject(token->Entity()->playerId)) {
            goal->Highlight();
        }
    } else if (auto* square = _boardObject->FindSquareObject(move.Column, move.Row)) {
        square->Highlight();
    }
}

void ReplayController::Next() {
    // A press while a token is still moving is ignored, not queued.
    if (!_ready || IsTokenMoving() || _currentTurn >= _maxTurn) {
        return;
    }
    // With two moves played, the record at index 2 is the one to play now.
    const auto& record = _match.records.at(static_cast<std::size_t>(_currentTurn));
    auto* token = _boardObject->FindTokenObject(record.tokenTo->id);
    if (token == nullptr) {
        CannotRebuild("a move names a token the board lacks");
        return;
    }
    if (record.tokenTo->isOnGoal) {
        MoveTokenToGoal(token, _boardObject->FindGoalObject(record.tokenTo->playerId));
    } else {
        MoveTokenToSquare(
            token,
            _boardObject->FindSquareObject(record.tokenTo->positionX, record.tokenTo->positionZ),
            _match.TokensMap());
    }
    // The counter changes before the calls below, because SetReason and ShowPreferredMove read it.
    // Stepped comes last, so bindings read the finished state.
    ++_currentTurn;
    ShowClock(record);
    SetReason();
    ShowPreferredMove();
    Q_EMIT Stepped();
}

void ReplayController::Back() {
    if (!_ready || IsTokenMoving() || _currentTurn <= 0) {
        return;
    }
    // Takes back the last move played: at turn 3 that is the record at index 2.
    const auto& record = _match.records.at(static_cast<std::size_t>(_currentTurn - 1));
    auto* token = _boardObject->FindTokenObject(record.tokenFrom->id);
    if (token == nullptr) {
        CannotRebuild("a move names a token the board lacks");
        return;
    }
    // The target is always a square, even for a token now on a goal, because it returns to where
    // the record says it stood before.
    MoveTokenToSquare(
        token,
        _boardObject->FindSquareObject(record.tokenFrom->positionX, record.tokenFrom->positionZ),
        _match.TokensMap());
    --_currentTurn;
    ShowClock(record);
    SetReason();
    ShowPreferredMove();
    Q_EMIT Stepped();
}

void ReplayController::ShowClock(const MatchRecordEntity& record) {
    if (!_matchView) {
        return;
    }
    // A record carries the time of the player who moved, so only that side's clock is touched.
    if (record.tokenFrom->playerId == _myId) {
        _matchView->SetPlayerTimeLeft(record.timeLeft);
    } else {
        _matchView->SetOpponentTimeLeft(record.timeLeft);
    }
}

QString ReplayController::GetReasonSubject() const {
    // Names the losing side, the one who retired, disconnected or ran out of time: if this player
    // won, that is the opponent.
    return _match.winner == _myId
               //% "Opponent"
               ? qtTrId("Replay/ReasonOpponent")
               //% "You"
               : qtTrId("Replay/ReasonYou");
}

void ReplayController::SetReason() {
    // The reason belongs to the final position only, so stepping back from it clears the text.
    if (_currentTurn < _maxTurn) {
        _reasonText.clear();
        return;
    }
    // The first match decides, so a repetition is named even if another flag is set too. When no
    // branch applies, the text stays empty.
    if (_match.isRepetition) {
        //% "Repetition"
        _reasonText = qtTrId("Replay/ReasonRepetition");
    } else if (_match.isRetired) {
        //% "Retired"
        _reasonText = GetReasonSubject() + u' ' + qtTrId("Replay/ReasonRetire");
    } else if (_match.isDisconnected) {
        //% "Disconnected"
        _reasonText = GetReasonSubject() + u' ' + qtTrId("Replay/ReasonDisconnected");
    } else if (_match.isPerfectGame) {
        //% "Perfect game"
        _reasonText = qtTrId("Replay/ReasonPerfectGame");
    } else if (_match.winner && _match.players.size() == 2 &&
               _match.GetLoserEntity().timeLeft == 0.0F) {
        //% "Time up"
        _reasonText = GetReasonSubject() + u' ' + qtTrId("Replay/ReasonTimeUp");
    }
}

void ReplayController::CannotRebuild(const char* why) {
    qCritical("The replay cannot be played back: %s", why);
    // Closes Next and Back, so no step runs on a board that does not fit the match. This and the
    // signal take effect even when there is no alert panel.
    _ready = false;
    Q_EMIT Stepped();
    if (!_alertPanel) {
        return;
    }
    _alertPanel->SetTitleBodyActions(
        qtTrId("Alerts/ErrorTitle"),
        //% "This replay cannot be played back."
        qtTrId("Replay/CannotRebuild"),
        AlertAction{qtTrId("Common/TitleButtonTitle"), [this] {
                        _alertPanel->Hide();
                        if (auto* scenes = Scenes()) {
                            scenes->LoadScene(QStringLiteral("TitleScene"));
                        }
                    }});
    _alertPanel->Show();
}

void ReplayController::TapBackToTitle() {
    if (!_alertPanel) {
        return;
    }
    // The scene changes only from the first action; cancelling hides the panel and leaves the
    // replay at its current turn.
    _alertPanel->SetTitleBodyActions(
        qtTrId("Common/TitleAlertTitle"), qtTrId("Common/TitleAlertMessage"),
        AlertAction{qtTrId("Common/TitleButtonTitle"),
                    [this] {
                        _alertPanel->Hide();
                        if (auto* scenes = Scenes()) {
                            scenes->LoadScene(QStringLiteral("TitleScene"));
                        }
                    }},
        AlertAction{qtTrId("Common/Cancel"), [this] { _alertPanel->Hide(); }});
    _alertPanel->Show();
}

}  // namespace Zelbar::Match::Replay
