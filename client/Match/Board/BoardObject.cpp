/*
 * Fills the board with squares, obstacles and tokens, then finds and highlights them during play.
 * InitializeSquares has to run first, because placing a piece looks its square up by column and
 * row. Obstacles and tokens follow the same path: a square check, creation from a QML template,
 * placement, and registration by id in one shared map. Lookups, selection and highlighting work
 * from that map and the square list, and DestroyTokens empties the map again.
 */
#include "Match/Board/BoardObject.h"

#include <QtQuick3D/qquick3dobject.h>
#include <QQmlContext>
#include <QQmlEngine>
#include <algorithm>
#include <stdexcept>

#include "Common/Errors.h"
#include "Match/Common/MatchUtil.h"
#include "Match/MatchEntity.h"
#include "Match/MatchRules.h"

namespace Zelbar::Match::Board {

namespace {
// The list's object is the board that Squares() passed in, which makes the downcast valid for
// lists built there.
BoardObject* Of(QQmlListProperty<SquareObject>* list) {
    return static_cast<BoardObject*>(list->object);
}

QString FromView(std::string_view text) {
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

QString BoardObject::GetDescription(Type type) {
    return FromView(type == Type::Type6x7 ? Match::Common::MatchUtil::LargeBoardType
                                          : Match::Common::MatchUtil::SmallBoardType);
}

BoardObject::Type BoardObject::TypeFromDescription(const QString& description) {
    // The reverse lookup compares against GetDescription, so a new board type must be added to
    // this list to be readable.
    for (Type type : {Type::Type5x6, Type::Type6x7}) {
        if (GetDescription(type) == description) {
            return type;
        }
    }
    throw Zelbar::Common::FormatError("Unknown board type: " + description.toStdString());
}

BoardObject::BoardObject(QObject* parent) : QObject(parent) {}

BoardObject::~BoardObject() {
    // Runs while the token map still exists, before the QObject base deletes the remaining
    // children.
    DestroyTokens();
}

void BoardObject::componentComplete() {
    // The layout's properties are assigned by now, but a layout may leave a goal out.
    for (auto* goal : {WhiteGoalObject, BlackGoalObject}) {
        if (goal != nullptr) {
            goal->DeHighlight();
        }
    }
}

void BoardObject::SetBoardType(Type type) {
    if (_type != type) {
        _type = type;
        Q_EMIT TypeChanged();
    }
}

int BoardObject::Depth() const {
    return Match::Common::MatchUtil::GetNumberOfDepth(GetDescription(_type).toStdString());
}

QQmlListProperty<SquareObject> BoardObject::Squares() {
    using List = QQmlListProperty<SquareObject>;
    // The callbacks are plain function pointers and cannot capture the board, so each reaches it
    // through Of(list). They are, in order, append, count, at and clear.
    return List(
        this, nullptr,
        [](List* list, SquareObject* square) {
            Of(list)->_squareObjects.push_back(square);
            Q_EMIT Of(list)->SquareObjectsChanged();
        },
        [](List* list) { return static_cast<qsizetype>(Of(list)->_squareObjects.size()); },
        [](List* list, qsizetype index) {
            return Of(list)->_squareObjects.at(static_cast<std::size_t>(index));
        },
        [](List* list) {
            Of(list)->_squareObjects.clear();
            Q_EMIT Of(list)->SquareObjectsChanged();
        });
}

void BoardObject::InitializeSquares() {
    for (std::size_t i = 0; i < _squareObjects.size(); ++i) {
        const int index = static_cast<int>(i);
        // Squares are listed row by row, so the remainder is the column and the quotient the row:
        // with 5 per row, index 7 becomes column 2, row 1.
        _squareObjects[i]->SetCell(index % numberOfToken, index / numberOfToken);
        _squareObjects[i]->Start();
    }
}

void BoardObject::InitializeObstacles(const std::vector<TokenPtr>& obstacleEntities) {
    std::vector<TokenObject*> placed;
    for (const auto& entity : obstacleEntities) {
        // The result is dropped on purpose: the call throws for a cell that is not on the board,
        // before a token object has been created for it.
        FindSquareObject(entity->positionX, entity->positionZ);
        auto* obstacle = InitializeTokenObject(TokenTemplate, GrayMaterial, entity);
        // Stack level 1 gives a height of 1 * 2.0 + 0.1 = 2.1.
        Place(obstacle, LevelHeight(static_cast<float>(entity->positionY)));
        Register(obstacle);
        placed.push_back(obstacle);
    }
    // Joints need a second pass, since an obstacle may rest on one that comes later in the list.
    // Both orders of each pair are tried because IsOn is asked of one obstacle about the other.
    for (auto* a : placed) {
        for (auto* b : placed) {
            if (a != b && a->Entity()->IsOn(*b->Entity())) {
                a->AddJointWith(b);
            }
        }
    }
}

void BoardObject::InitializeTokens(const Zelbar::Common::OrderedMap<TokenPtr>& tokenEntities,
                                   const std::string& firstPlayerId) {
    std::vector<TokenPtr> ordered;
    for (const auto& [id, entity] : tokenEntities) {
        ordered.push_back(entity);
    }
    // Lower tokens are created before those stacked above them, and tokens on the same level keep
    // the map's order. Sorting a separate vector leaves the caller's map as it was.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TokenPtr& a, const TokenPtr& b) {
        return a->positionY < b->positionY;
    });
    for (const auto& entity : ordered) {
        FindSquareObject(entity->positionX, entity->positionZ);
        // Ownership decides both material and direction. A token with any other player id is
        // treated as the second player's.
        const bool isFirst = entity->playerId == firstPlayerId;
        auto* token = CreateTokenObject(entity, isFirst);
        token->Direction = isFirst ? BoardSide::White : BoardSide::Black;
        Place(token, LevelHeight(static_cast<float>(entity->positionY)));
        Register(token);
    }
}

TokenObject* BoardObject::CreateTokenObject(const TokenPtr& tokenEntity, bool isFirst) {
    // Placing, registering and setting the direction are left to the caller; InitializeTokens does
    // all three.
    return InitializeTokenObject(TemplateFor(*tokenEntity), isFirst ? WhiteMaterial : BlackMaterial,
                                 tokenEntity);
}

QQmlComponent* BoardObject::TemplateFor(const TokenEntity& entity) const {
    // Height is tested before jump power, so a token of height 2 and jump power 4 gets the tall
    // template.
    if (entity.height == 2) {
        return TallTokenTemplate;
    }
    if (entity.jumpPower == 2) {
        return LowJumpTokenTemplate;
    }
    if (entity.jumpPower == 4) {
        return HighJumpTokenTemplate;
    }
    return TokenTemplate;
}

TokenObject* BoardObject::InitializeTokenObject(QQmlComponent* component, QObject* material,
                                                const TokenPtr& entity) {
    // The board is the QObject parent, and the token is returned even when no view can be made for
    // it.
    auto* token = new TokenObject(entity, this);
    if (material != nullptr) {
        token->SetMaterial(material);
    }
    // Without a template the token still starts and works as a record holder with nothing to show.
    if (component == nullptr) {
        token->Start();
        return token;
    }
    // Templates are made in the board's own context; a board made in C++ has none, so they
    // get the engine's root context instead.
    QQmlContext* context = qmlContext(this);
    if (context == nullptr) {
        // The context the template itself was created in is tried before the engine's root
        // context.
        context = component->creationContext();
    }
    if (context == nullptr && component->engine() != nullptr) {
        context = component->engine()->rootContext();
    }
    // beginCreate holds back the completion of the view until completeCreate, which leaves room to
    // hand it its token and parents first.
    QObject* view = context != nullptr ? component->beginCreate(context) : nullptr;
    if (view == nullptr) {
        qWarning("Token template failed: %s", qPrintable(component->errorString()));
        token->Start();
        return token;
    }
    view->setProperty("token", QVariant::fromValue(static_cast<QObject*>(token)));
    if (auto* node = qobject_cast<QQuick3DObject*>(view)) {
        // The parent item puts the view into the 3D scene, while setParent below settles who
        // deletes it. A TokenParent that is not a 3D object gives the view no scene parent.
        node->setParentItem(qobject_cast<QQuick3DObject*>(TokenParent));
    }
    view->setParent(TokenParent != nullptr ? TokenParent : this);
    component->completeCreate();
    // Read after completeCreate, when the view's bindings have been evaluated. A template without
    // these properties leaves the materials null.
    token->SelectMaterial = view->property("selectMaterial").value<QObject*>();
    token->DestinationMaterial = view->property("destinationMaterial").value<QObject*>();
    token->SetView(view);
    token->Start();
    return token;
}

void BoardObject::Place(TokenObject* token, float height) const {
    const auto* square = FindSquareObject(token->Entity()->positionX, token->Entity()->positionZ);
    // Column and row come from the record, x and z from the matching square, and the height from
    // the caller, so the square's own y is ignored.
    token->SetPosition({square->Position().x(), height, square->Position().z()});
}

void BoardObject::Register(TokenObject* token) {
    _tokenObjects.Set(token->Entity()->id, token);
    Q_EMIT TokenObjectsChanged();
}

void BoardObject::SetGoals(const QString& firstPlayerId, const QString& secondPlayerId) {
    // Both goals must be assigned before this call. White belongs to the first player, matching
    // the token directions set in InitializeTokens.
    WhiteGoalObject->Initialize(firstPlayerId);
    BlackGoalObject->Initialize(secondPlayerId);
}

void BoardObject::DestroyTokens() {
    for (auto& [id, token] : _tokenObjects) {
        // Joints are released before the token they belong to is deleted.
        token->RemoveJoint();
        delete token;
    }
    // The map is emptied before the signal, so listeners that read it do not meet deleted tokens.
    _tokenObjects.Clear();
    Q_EMIT TokenObjectsChanged();
}

SquareObject* BoardObject::FindSquareObject(int positionX, int positionZ) const {
    // Compares the cells given out by InitializeSquares, so a search before that call does not see
    // them. Callers get a valid square or an exception, not null.
    for (auto* square : _squareObjects) {
        if (square->PositionX() == positionX && square->PositionZ() == positionZ) {
            return square;
        }
    }
    throw std::invalid_argument("No square at column " + std::to_string(positionX) + ", row " +
                                std::to_string(positionZ));
}

TokenObject* BoardObject::FindTokenObject(const std::string& tokenId) const {
    return _tokenObjects.At(tokenId);
}

GoalObject* BoardObject::FindGoalObject(const std::string& playerId) const {
    const auto id = QString::fromStdString(playerId);
    // Ids match once SetGoals has run. A goal missing from the layout is skipped, and an id held
    // by neither goal throws.
    if (WhiteGoalObject != nullptr && WhiteGoalObject->PlayerId() == id) {
        return WhiteGoalObject;
    }
    if (BlackGoalObject != nullptr && BlackGoalObject->PlayerId() == id) {
        return BlackGoalObject;
    }
    throw Zelbar::Common::InvalidOperationError("Player id must be set on Goal Object.");
}

bool BoardObject::IsAlreadyExistSelectedToken() const {
    return std::any_of(_tokenObjects.begin(), _tokenObjects.end(),
                       [](const auto& entry) { return entry.second->IsSelected(); });
}

TokenObject* BoardObject::FindSelectedTokenObject() const {
    // Returns the first selected token in map order and throws when there is none, so check
    // IsAlreadyExistSelectedToken first if that can happen.
    for (const auto& [id, token] : _tokenObjects) {
        if (token->IsSelected()) {
            return token;
        }
    }
    throw Zelbar::Common::InvalidOperationError("No selected tokens");
}

std::vector<SquareObject*> BoardObject::FindAdjacentSquares(int positionX, int positionZ) const {
    std::vector<SquareObject*> adjacent;
    std::copy_if(
        _squareObjects.begin(), _squareObjects.end(), std::back_inserter(adjacent),
        [&](const SquareObject* square) { return square->IsAdjacent(positionX, positionZ); });
    return adjacent;
}

void BoardObject::DeselectAll() {
    for (auto& [id, token] : _tokenObjects) {
        token->DeHighlight();
    }
    for (auto* square : _squareObjects) {
        square->DeHighlight();
    }
    // Unlike tokens and squares, the goals may be null here.
    for (auto* goal : {WhiteGoalObject, BlackGoalObject}) {
        if (goal != nullptr) {
            goal->DeHighlight();
        }
    }
}

void BoardObject::HighlightTokenObject(const std::string& tokenId) {
    FindTokenObject(tokenId)->Highlight();
}

void BoardObject::DehighlightTokenObject(const std::string& tokenId) {
    FindTokenObject(tokenId)->DeHighlight();
}

void BoardObject::HighlightAdjacentPositions(TokenObject* touchedTokenObject,
                                             const std::vector<TokenPtr>& adjacentTokens) {
    const auto& touched = *touchedTokenObject->Entity();
    for (const auto& top : adjacentTokens) {
        // The token's record decides whether the touched token may land on it; a refused one is
        // left unlit.
        if (top->CanBeDestination(touched)) {
            FindTokenObject(top->id)->Highlight();
        }
    }
    for (auto* square : FindAdjacentSquares(touched.positionX, touched.positionZ)) {
        // A square under a token stays dark even when that token was refused, so a blocked
        // neighbour shows no highlight at all.
        const bool occupied =
            std::any_of(adjacentTokens.begin(), adjacentTokens.end(), [&](const TokenPtr& top) {
                return top->positionX == square->PositionX() &&
                       top->positionZ == square->PositionZ();
            });
        if (!occupied) {
            square->Highlight();
        }
    }
    HighlightGoalIfPossible(touchedTokenObject);
}

void BoardObject::HighlightGoalIfPossible(TokenObject* tokenObject) {
    const int row = tokenObject->Entity()->positionZ;
    // A goal lights up when the token stands on the edge row for its own direction. With the
    // default rows, a White token at row 5 lights the white goal and a Black token needs row 0.
    if (tokenObject->Direction == BoardSide::White && row == whiteGoalEdgePointZ) {
        WhiteGoalObject->Highlight();
    } else if (tokenObject->Direction == BoardSide::Black && row == blackGoalEdgePointZ) {
        BlackGoalObject->Highlight();
    }
}

bool BoardObject::CanMoveOpponent(const std::string& playerId,
                                  const std::string& opponentId) const {
    // The covering rule is the match record's; ask it about the records these objects show.
    MatchEntity view;
    // Just the board type and tokens are filled in, so the rule called below must not come to
    // depend on other match fields without setting them here.
    view.boardType = GetDescription(_type).toStdString();
    for (const auto& [id, token] : _tokenObjects) {
        // Registered obstacles are in this map too, and so take part in the answer.
        view.tokens.Set(id, token->Entity());
    }
    return MatchRules::CanMoveOpponent(view, playerId, opponentId);
}

QList<QObject*> BoardObject::TokenObjectList() const {
    QList<QObject*> list;
    // The list is built anew on each read, so QML holds a snapshot until TokenObjectsChanged.
    for (const auto& [id, token] : _tokenObjects) {
        list.append(token);
    }
    return list;
}

}  // namespace Zelbar::Match::Board
