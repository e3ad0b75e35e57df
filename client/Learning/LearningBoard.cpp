/*
 * Turns published positions, selections and moves into drawing steps that are carried out on the
 * board object in order. The public methods signal the event at once and then queue a step through
 * Draw, so the signals and the turn counter can run ahead of the picture. Steps hold copies of the
 * data they draw and report their end through a done callback. The drawn die height is static,
 * shared by the boards and refreshed by Redraw.
 */
#include "Learning/LearningBoard.h"

#include <algorithm>

#include "Common/AnimationQueue.h"
#include "Match/Common/TokenMove/TokenMoveFactory.h"

namespace Zelbar::Learning {

using Match::TokenEntity;
using Match::TokenPtr;
using Match::Board::BoardObject;

LearningBoard::LearningBoard(QObject* parent) : QObject(parent) {
    _agent1.PlayerId = "agent1";
    _agent2.PlayerId = "agent2";
}

LearningBoard::~LearningBoard() {
    // Emitted here because QObject's own destroyed signal comes only after this class's members,
    // the agents among them, are gone.
    Q_EMIT Destroying();
}

void LearningBoard::SetBoard(BoardObject* board) {
    if (_board != board) {
        _board = board;
        Q_EMIT BoardChanged();
    }
}

void LearningBoard::SetAgent1Id(const QString& id) {
    _agent1.PlayerId = id.toStdString();
    Q_EMIT AgentsChanged();
}

void LearningBoard::SetAgent2Id(const QString& id) {
    _agent2.PlayerId = id.toStdString();
    Q_EMIT AgentsChanged();
}

void LearningBoard::BeginEpisode(int modelVersion) {
    ++_episode;
    _turn = 0;
    _modelVersion = modelVersion;
    // EpisodeChanged also notifies the modelVersion property, so both values are set before it is
    // emitted.
    Q_EMIT EpisodeChanged();
    Q_EMIT TurnChanged();
}

void LearningBoard::InitializeTokens(const Zelbar::Common::OrderedMap<TokenPtr>& tokens,
                                     const std::string& firstPlayerId) {
    // Cloned now rather than in the step: the step may run later, when the caller's records
    // already show further moves.
    std::vector<TokenPtr> copies;
    for (const auto& [id, token] : tokens) {
        copies.push_back(TokenEntity::CloneEntity(*token));
    }
    Q_EMIT Redrawn(QString::fromStdString(firstPlayerId));
    Draw([this, copies, firstPlayerId](const std::function<void()>& done) {
        Redraw(copies, firstPlayerId);
        done();
    });
}

void LearningBoard::SelectToken(const TokenEntity& token) {
    Q_EMIT TokenSelected(QString::fromStdString(token.id));
    Draw([this, id = token.id](const std::function<void()>& done) {
        Select(id);
        done();
    });
}

void LearningBoard::MoveToken(const TokenEntity& tokenTo) {
    ++_turn;
    Q_EMIT TurnChanged();
    Q_EMIT TokenMoved(QString::fromStdString(tokenTo.id), QString::fromStdString(tokenTo.playerId),
                      tokenTo.isOnGoal);
    // The backlog is measured when the step runs, not when it is queued. With 0 or 1 steps still
    // waiting the move is animated; with 2 or more it is placed at once.
    Draw([this, to = tokenTo](std::function<void()> done) {
        Move(to, _steps.size() < MaxBacklog, std::move(done));
    });
}

void LearningBoard::Draw(Step step) {
    _steps.push_back(std::move(step));
    // While a step is being drawn the new one only waits in the queue. Otherwise drawing starts
    // here, and a step that ends at once is finished before Draw returns.
    if (!_drawing) {
        DrawNext();
    }
}

void LearningBoard::DrawNext() {
    // Steps that finish at once are taken in this loop rather than by recursion.
    while (!_steps.empty()) {
        _drawing = true;
        // Taken off the queue before it runs, so the size that a move checks counts only the steps
        // behind it.
        Step step = std::move(_steps.front());
        _steps.pop_front();
        bool finished = false;
        bool waiting = true;
        step([this, &finished, &waiting, self = QPointer<LearningBoard>(this)] {
            if (!self) {
                return;
            }
            if (waiting) {
                finished = true;
            } else {
                DrawNext();
            }
        });
        waiting = false;
        if (!finished) {
            return;  // an animation plays; its end draws the next step
        }
    }
    _drawing = false;
    Q_EMIT DrawingFinished();
}

void LearningBoard::Redraw(const std::vector<TokenPtr>& tokens, const std::string& firstPlayerId) {
    if (!_board) {
        return;
    }
    // The agent that does not go first; it owns the second goal.
    const std::string secondPlayerId =
        firstPlayerId == _agent1.PlayerId ? _agent2.PlayerId : _agent1.PlayerId;
    _board->InitializeSquares();
    _board->DestroyTokens();
    Zelbar::Common::OrderedMap<TokenPtr> ordered;
    for (const auto& token : tokens) {
        ordered.Set(token->id, token);
    }
    _board->InitializeTokens(ordered, firstPlayerId);
    _board->SetGoals(QString::fromStdString(firstPlayerId), QString::fromStdString(secondPlayerId));
    // Token ids are the player id, a dash and a number, as in "agent1-0". If that token is not
    // found, the previous height stays in use.
    if (const auto* first = _board->FindTokenObject(firstPlayerId + "-0")) {
        _tokenHeight = first->Entity()->height == 2 ? BoardObject::TallTokenSizeHeight
                                                    : BoardObject::TokenSizeHeight;
    }
}

void LearningBoard::Select(const std::string& tokenId) {
    if (auto* token = _board ? _board->FindTokenObject(tokenId) : nullptr) {
        token->Select();
    }
}

// Draws one move and updates the drawn token's record to match. Each path has to reach done, even
// when there is nothing to draw: a step that returns without calling it leaves _drawing set, and
// later steps would stay in the queue.
void LearningBoard::Move(const TokenEntity& to, bool animate, std::function<void()> done) {
    auto* token = _board ? _board->FindTokenObject(to.id) : nullptr;
    if (token == nullptr) {
        done();
        return;
    }
    auto* goal = to.isOnGoal ? _board->FindGoalObject(to.playerId) : nullptr;
    auto* square = to.isOnGoal ? nullptr : _board->FindSquareObject(to.positionX, to.positionZ);
    // The destination is a goal or a square, never both. If the one asked for is not found, the
    // token and its record stay as they were.
    if (goal == nullptr && square == nullptr) {
        done();
        return;
    }
    QAbstractAnimation* sequence = nullptr;
    // The animation is built before the record is overwritten, because the movement style, the
    // starting square and the map of stacks are all read from the old record.
    if (animate) {
        auto style = Match::Common::TokenMove::TokenMoveFactory::MakeMoveClass(
            token->Entity()->moveType, [] {});
        const auto& from = *token->Entity();
        sequence = goal != nullptr ? style->MoveTokenToGoal(token, goal, _board->Teleport)
                                   : style->MoveTokenToSquare(
                                         token, square,
                                         _board->FindSquareObject(from.positionX, from.positionZ),
                                         DrawnTokensMap(), _board->Teleport);
    }
    *token->Entity() = to;
    // The token object can be destroyed before the animation ends. The guarded pointer then skips
    // the highlight, and done is still called.
    const QPointer<Match::Board::TokenObject> moved(token);
    auto finish = [moved, done = std::move(done)] {
        if (moved) {
            moved->DeHighlight();
        }
        done();
    };
    if (sequence != nullptr) {
        Zelbar::Common::AnimationQueue::Instance().PlayInstantly(sequence, std::move(finish));
        return;
    }
    // On a square the height is the base plus one die height per level: positionY 0 rests on the
    // base, positionY 2 lies two die heights above it. On a goal the token keeps its x, and the
    // goal supplies the surface position for it.
    token->SetPosition(goal != nullptr ? goal->GetSurfacePosition(token->Position().x())
                                       : QVector3D(square->Position().x(),
                                                   _tokenHeight * static_cast<float>(to.positionY) +
                                                       BoardObject::BottomSizeHeight,
                                                   square->Position().z()));
    finish();
}

// Builds the stacks as they are drawn, indexed by x and then z, with the lowest token first. The
// entries are the drawn tokens' own records, not copies.
Match::TokensMap LearningBoard::DrawnTokensMap() const {
    const int columns = _board->numberOfToken;
    const int rows = _board->Depth();
    Match::TokensMap map(static_cast<std::size_t>(columns),
                         std::vector<std::vector<TokenPtr>>(static_cast<std::size_t>(rows)));
    for (const auto& [id, token] : _board->TokenObjects()) {
        const auto& entity = token->Entity();
        // Tokens on a goal belong to no square. The range checks keep the indexing below within
        // the map.
        if (!entity->isOnGoal && entity->positionX >= 0 && entity->positionX < columns &&
            entity->positionZ >= 0 && entity->positionZ < rows) {
            map[static_cast<std::size_t>(entity->positionX)]
               [static_cast<std::size_t>(entity->positionZ)]
                   .push_back(entity);
        }
    }
    for (auto& column : map) {
        for (auto& stack : column) {
            // The token objects do not come ordered by height: records met at levels 1, 0, 2
            // become 0, 1, 2.
            std::sort(stack.begin(), stack.end(), [](const TokenPtr& a, const TokenPtr& b) {
                return a->positionY < b->positionY;
            });
        }
    }
    return map;
}

}  // namespace Zelbar::Learning
