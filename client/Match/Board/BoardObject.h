/*
 * Gives QML layouts a board to fill with squares, goals, materials and token templates, and gives
 * C++ callers the operations on it. The board reads the layout properties when it builds tokens,
 * so they must be set before the Initialize calls. Squares and goals stay the layout's, while
 * registered tokens are created and deleted by the board. Signals tell QML when the type, the
 * squares or the tokens have changed.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <string>
#include <vector>

#include "Common/OrderedMap.h"
#include "Match/Board/BoardSide.h"
#include "Match/Board/GoalObject.h"
#include "Match/Board/SquareObject.h"
#include "Match/Board/TokenObject.h"
#include "Match/TokenEntity.h"

namespace Zelbar::Match::Board {

// The touchable board of one match screen: square and goal markers from the layout, one token
// object per token record, and the highlighting the touch handler drives. Which moves are legal
// is the match record's business; the board only shows its answers.
class BoardObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Type type READ BoardType WRITE SetBoardType NOTIFY TypeChanged)
    Q_PROPERTY(QQmlListProperty<Zelbar::Match::Board::SquareObject> squareObjects READ Squares
                   NOTIFY SquareObjectsChanged)
    Q_PROPERTY(QQmlComponent* tokenTemplate MEMBER TokenTemplate)
    Q_PROPERTY(QQmlComponent* tallTokenTemplate MEMBER TallTokenTemplate)
    Q_PROPERTY(QQmlComponent* highJumpTokenTemplate MEMBER HighJumpTokenTemplate)
    Q_PROPERTY(QQmlComponent* lowJumpTokenTemplate MEMBER LowJumpTokenTemplate)
    Q_PROPERTY(QObject* whiteMaterial MEMBER WhiteMaterial)
    Q_PROPERTY(QObject* blackMaterial MEMBER BlackMaterial)
    Q_PROPERTY(QObject* grayMaterial MEMBER GrayMaterial)
    Q_PROPERTY(Zelbar::Match::Board::GoalObject* whiteGoalObject MEMBER WhiteGoalObject)
    Q_PROPERTY(Zelbar::Match::Board::GoalObject* blackGoalObject MEMBER BlackGoalObject)
    Q_PROPERTY(QObject* teleport MEMBER Teleport)
    Q_PROPERTY(QObject* tokenParent MEMBER TokenParent)
    Q_PROPERTY(int numberOfToken MEMBER numberOfToken)
    Q_PROPERTY(int whiteGoalEdgePointZ MEMBER whiteGoalEdgePointZ)
    Q_PROPERTY(int blackGoalEdgePointZ MEMBER blackGoalEdgePointZ)
    Q_PROPERTY(QList<QObject*> tokenObjects READ TokenObjectList NOTIFY TokenObjectsChanged)

public:
    enum class Side {
        // Values are taken from BoardSide, so a number read in QML can be cast straight to it.
        // Q_ENUM needs an enumeration declared in this class.
        White = static_cast<int>(BoardSide::White),
        Black = static_cast<int>(BoardSide::Black)
    };
    Q_ENUM(Side)
    enum class Type { Type5x6 = 0, Type6x7 = 1 };
    Q_ENUM(Type)

    static constexpr float BottomSizeHeight = 0.1f;
    // The height of one stack level: level 0 sits at 0.1, level 1 at 2.1 and level 2 at 4.1.
    static constexpr float TokenSizeHeight = 2.0f;
    // Two levels of 2.0, in step with the record height of 2 that selects the tall template.
    static constexpr float TallTokenSizeHeight = 4.0f;

    // The record's boardType of a board size, and back; FormatError for an unknown text.
    static QString GetDescription(Type type);
    static Type TypeFromDescription(const QString& description);
    // Height, relative to the board, of stack level `level`.
    static float LevelHeight(float level) { return level * TokenSizeHeight + BottomSizeHeight; }

    explicit BoardObject(QObject* parent = nullptr);
    ~BoardObject() override;

    // Required by QQmlParserStatus; there is nothing to prepare before the properties are set.
    void classBegin() override {}
    void componentComplete() override;

    // Call again after replacing the squares, since new ones have not been given their cells.
    void InitializeSquares();
    void InitializeObstacles(const std::vector<TokenPtr>& obstacleEntities);
    void InitializeTokens(const Zelbar::Common::OrderedMap<TokenPtr>& tokenEntities,
                          const std::string& firstPlayerId);
    // The result is a child of the board but is not in the token map, so FindTokenObject and
    // DestroyTokens do not reach it.
    TokenObject* CreateTokenObject(const TokenPtr& tokenEntity, bool isFirst);
    void SetGoals(const QString& firstPlayerId, const QString& secondPlayerId);
    // Token pointers obtained earlier must not be used after this call.
    void DestroyTokens();

    SquareObject* FindSquareObject(int positionX, int positionZ) const;
    TokenObject* FindTokenObject(const std::string& tokenId) const;
    GoalObject* FindGoalObject(const std::string& playerId) const;
    bool IsAlreadyExistSelectedToken() const;
    TokenObject* FindSelectedTokenObject() const;
    std::vector<SquareObject*> FindAdjacentSquares(int positionX, int positionZ) const;

    void DeselectAll();
    void HighlightTokenObject(const std::string& tokenId);
    void DehighlightTokenObject(const std::string& tokenId);
    // Adds highlights without clearing earlier ones; DeselectAll does that.
    void HighlightAdjacentPositions(TokenObject* touchedTokenObject,
                                    const std::vector<TokenPtr>& adjacentTokens);
    void HighlightGoalIfPossible(TokenObject* tokenObject);

    bool CanMoveOpponent(const std::string& playerId, const std::string& opponentId) const;

    Type BoardType() const { return _type; }
    // Changes the type alone. The squares per row and the goal edge rows keep their values and
    // must be set to suit the new size.
    void SetBoardType(Type type);
    int Depth() const;
    const std::vector<SquareObject*>& SquareObjects() const { return _squareObjects; }
    // The layout's squares in row-major order; the layout usually sets them as a list property.
    void SetSquareObjects(std::vector<SquareObject*> squares) {
        // The old list is replaced as a whole, and the squares in it are not deleted.
        _squareObjects = std::move(squares);
        Q_EMIT SquareObjectsChanged();
    }
    const Zelbar::Common::OrderedMap<TokenObject*>& TokenObjects() const { return _tokenObjects; }
    QList<QObject*> TokenObjectList() const;

    // The fallback for tokens without a special height or jump power, and the template for
    // obstacles. A null template gives a token without a view.
    QQmlComponent* TokenTemplate = nullptr;
    QQmlComponent* TallTokenTemplate = nullptr;
    QQmlComponent* HighJumpTokenTemplate = nullptr;
    QQmlComponent* LowJumpTokenTemplate = nullptr;
    QObject* WhiteMaterial = nullptr;
    QObject* BlackMaterial = nullptr;
    QObject* GrayMaterial = nullptr;
    // Goals must be set before SetGoals and before a token on its goal edge row is highlighted.
    GoalObject* WhiteGoalObject = nullptr;
    GoalObject* BlackGoalObject = nullptr;
    QObject* Teleport = nullptr;
    // The scene node token objects are made under.
    QObject* TokenParent = nullptr;
    // Squares per row. InitializeSquares divides by it, so it must be above zero; a layout six
    // squares wide needs 6.
    int numberOfToken = 5;
    // The row from which White tokens can reach their goal: with 5 squares per row and 30 squares,
    // rows run from 0 to 5.
    int whiteGoalEdgePointZ = 5;
    int blackGoalEdgePointZ = 0;

Q_SIGNALS:
    void TypeChanged();
    void SquareObjectsChanged();
    // Emitted for each registered token, so setting up ten tokens notifies ten times, and once
    // more when they are destroyed.
    void TokenObjectsChanged();

private:
    QQmlListProperty<SquareObject> Squares();
    QQmlComponent* TemplateFor(const TokenEntity& entity) const;
    TokenObject* InitializeTokenObject(QQmlComponent* component, QObject* material,
                                       const TokenPtr& entity);
    void Place(TokenObject* token, float height) const;
    void Register(TokenObject* token);

    Type _type = Type::Type5x6;
    // Not owned. The order matters, because InitializeSquares derives each cell from the index.
    std::vector<SquareObject*> _squareObjects;
    // Holds obstacles and player tokens by record id. DestroyTokens deletes what is registered
    // here.
    Zelbar::Common::OrderedMap<TokenObject*> _tokenObjects;
};

}  // namespace Zelbar::Match::Board
