#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <deque>
#include <functional>
#include <string>

#include "Common/OrderedMap.h"
#include "Learning/ZelbarAgent.h"
#include "Match/Board/BoardObject.h"
#include "Match/MatchEntity.h"
#include "Match/TokenEntity.h"

namespace Zelbar::Learning {

// One board of the training screen with its pair of agents. It draws what its view model
// publishes: the position at each restart, the chosen token, the move in the token's movement
// style. Drawing may fall behind the moves (an animation outlasts the delays when the screen
// runs fast); the steps are then shown in order, and a backlog is caught up without animation.
class LearningBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        Zelbar::Match::Board::BoardObject* board READ Board WRITE SetBoard NOTIFY BoardChanged)
    Q_PROPERTY(QString agent1Id READ Agent1Id WRITE SetAgent1Id NOTIFY AgentsChanged)
    Q_PROPERTY(QString agent2Id READ Agent2Id WRITE SetAgent2Id NOTIFY AgentsChanged)
    Q_PROPERTY(int episode READ Episode NOTIFY EpisodeChanged)
    Q_PROPERTY(int turn READ Turn NOTIFY TurnChanged)
    Q_PROPERTY(int modelVersion READ ModelVersion NOTIFY EpisodeChanged)

public:
    // Steps waiting beyond which moves are placed at once instead of animated.
    static constexpr std::size_t MaxBacklog = 2;
    // The drawn height of one die, read from the first player's token 0 at every redraw.
    static inline float _tokenHeight = Match::Board::BoardObject::TokenSizeHeight;

    explicit LearningBoard(QObject* parent = nullptr);
    ~LearningBoard() override;

    Match::Board::BoardObject* Board() const { return _board; }
    void SetBoard(Match::Board::BoardObject* board);
    ZelbarAgent& Agent1() { return _agent1; }
    ZelbarAgent& Agent2() { return _agent2; }
    QString Agent1Id() const { return QString::fromStdString(_agent1.PlayerId); }
    QString Agent2Id() const { return QString::fromStdString(_agent2.PlayerId); }
    void SetAgent1Id(const QString& id);
    void SetAgent2Id(const QString& id);

    // The board drawn afresh: squares, goals (white to firstPlayerId) and copies of the tokens,
    // so that the drawing never writes into the view model's records.
    void InitializeTokens(const Zelbar::Common::OrderedMap<Match::TokenPtr>& tokens,
                          const std::string& firstPlayerId);
    void SelectToken(const Match::TokenEntity& token);
    void MoveToken(const Match::TokenEntity& tokenTo);

    // What the controller counts, shown beside the board.
    int Episode() const { return _episode; }
    int Turn() const { return _turn; }
    int ModelVersion() const { return _modelVersion; }
    void BeginEpisode(int modelVersion);
    // True while drawing steps are waiting or an animation plays.
    bool IsDrawing() const { return _drawing; }

Q_SIGNALS:
    void BoardChanged();
    void AgentsChanged();
    void EpisodeChanged();
    void TurnChanged();
    // As the view model publishes them, before they are drawn.
    void TokenSelected(const QString& tokenId);
    void TokenMoved(const QString& tokenId, const QString& playerId, bool isOnGoal);
    void Redrawn(const QString& firstPlayerId);
    void DrawingFinished();
    // From the destructor, while the agents still exist.
    void Destroying();

private:
    using Step = std::function<void(std::function<void()> done)>;
    void Draw(Step step);
    void DrawNext();
    void Redraw(const std::vector<Match::TokenPtr>& tokens, const std::string& firstPlayerId);
    void Select(const std::string& tokenId);
    void Move(const Match::TokenEntity& to, bool animate, std::function<void()> done);
    Match::TokensMap DrawnTokensMap() const;

    QPointer<Match::Board::BoardObject> _board;
    ZelbarAgent _agent1;
    ZelbarAgent _agent2;
    std::deque<Step> _steps;
    bool _drawing = false;
    int _episode = 0;
    int _turn = 0;
    int _modelVersion = 0;
};

}  // namespace Zelbar::Learning
