/*
 * Checks the match board without a scene: how it numbers squares, picks token templates, places
 * tokens and obstacles, lights destinations and goals, and lays out die faces. Tests that need a
 * board build a BoardFixture, which plays the layout's part, and most then call Load() to fill it
 * from a MatchEntity. The board and the match share the token records, so a position written
 * through the match is also seen by the board. Starting positions are therefore set before Load(),
 * while the test for a stuck opponent writes them afterwards on purpose. The die tests need no
 * board and read the geometry and the painted atlas directly.
 */
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>
#include <memory>
#include <set>
#include <stdexcept>

#include "Common/Errors.h"
#include "Match/Board/BoardObject.h"
#include "Match/Board/DiceFaceTexture.h"
#include "Match/Board/DiceGeometry.h"
#include "Match/MatchEntity.h"
#include "Match/MatchFactory.h"

using Zelbar::Match::MatchEntity;
using Zelbar::Match::TokenEntity;
using Zelbar::Match::TokenPtr;
using Zelbar::Match::Board::BoardObject;
using Zelbar::Match::Board::BoardSide;
using Zelbar::Match::Board::DiceFaceTexture;
using Zelbar::Match::Board::DiceGeometry;
using Zelbar::Match::Board::GoalObject;
using Zelbar::Match::Board::SquareObject;
using Zelbar::Match::Board::TokenObject;

namespace {
// A board as the layout would fill it, without a scene: squares and goals with their materials
// and one template per token kind that names itself.
struct BoardFixture {
    // Declared first and so destroyed last: the board, the components and the objects made from
    // them are gone before the engine is.
    QQmlEngine engine;
    std::unique_ptr<BoardObject> board = std::make_unique<BoardObject>();
    // Plain QObjects stand for the materials. The tests compare their addresses, so nothing has to
    // be rendered to tell which look a token, square or goal has.
    QObject white, black, gray, destination, select, highlight, idle;
    // Owns the components; the board gets raw pointers to them, so they have to stay here while
    // tokens are being created.
    std::vector<std::unique_ptr<QQmlComponent>> templates;
    GoalObject whiteGoal, blackGoal;
    // Owns the squares in row-major order, so the index in this vector is row * columns + column.
    // The board is given the same pointers in the same order.
    std::vector<std::unique_ptr<SquareObject>> squares;

    // The defaults describe the 5x6 board, with columns 0 to 4 and rows 0 to 5. White's goal edge
    // is then row 5 and black's is row 0. Six columns select Type6x7, and any other count selects
    // Type5x6, so rows has to be passed to match.
    explicit BoardFixture(int columns = 5, int rows = 6) {
        board->numberOfToken = columns;
        board->whiteGoalEdgePointZ = rows - 1;
        board->blackGoalEdgePointZ = 0;
        board->SetBoardType(columns == 6 ? BoardObject::Type::Type6x7 : BoardObject::Type::Type5x6);
        // The templates bring their selection looks, as the layout's do.
        engine.rootContext()->setContextProperty("selectLook", &select);
        // The context keeps a plain pointer and takes no ownership. Both names must be known to
        // the engine before a template is instantiated, because the bindings in Template() look
        // them up at that point.
        engine.rootContext()->setContextProperty("destinationLook", &destination);
        board->WhiteMaterial = &white;
        board->BlackMaterial = &black;
        board->GrayMaterial = &gray;
        board->TokenTemplate = Template("normal");
        board->TallTokenTemplate = Template("tall");
        board->HighJumpTokenTemplate = Template("highJump");
        board->LowJumpTokenTemplate = Template("lowJump");
        whiteGoal.HighlightMaterial = &highlight;
        blackGoal.HighlightMaterial = &highlight;
        board->WhiteGoalObject = &whiteGoal;
        board->BlackGoalObject = &blackGoal;
        std::vector<SquareObject*> list;
        for (int i = 0; i < columns * rows; ++i) {
            auto square = std::make_unique<SquareObject>();
            square->SetMaterial(&idle);
            square->DestinationMaterial = &destination;
            // Squares stand 2.2 apart on x and z. On five columns, i = 7 gives column 7 % 5 = 2
            // and row 7 / 5 = 1, so the position is (4.4, 0, 2.2).
            square->SetPosition(QVector3D(static_cast<float>(i % columns) * 2.2f, 0.0f,
                                          static_cast<float>(i / columns) * 2.2f));
            list.push_back(square.get());
            squares.push_back(std::move(square));
        }
        // The list must be handed over before InitializeSquares(), which has nothing to work on
        // without it. The local vector may go away afterwards, as the squares themselves belong to
        // the fixture.
        board->SetSquareObjects(list);
        board->InitializeSquares();
    }

    // Builds a component from inline QML whose objectName is the given name, so a test can read
    // from a token's View() which template was chosen. The token property is where the view refers
    // back to its TokenObject, and the two material properties resolve to the fixture's select and
    // destination objects.
    QQmlComponent* Template(const char* name) {
        auto component = std::make_unique<QQmlComponent>(&engine);
        component->setData(QByteArray("import QtQml\nQtObject { property QtObject token; "
                                      "property QtObject selectMaterial: selectLook; "
                                      "property QtObject destinationMaterial: destinationLook; "
                                      "objectName: \"") +
                               name + "\" }",
                           QUrl());
        templates.push_back(std::move(component));
        return templates.back().get();
    }

    // Fills the board from a record, in the screen's order.
    void Load(const MatchEntity& match) {
        // Obstacles and tokens are made from the match's own records. The first player's id tells
        // InitializeTokens which tokens are white, and SetGoals ties the goals to the two players,
        // which FindGoalObject needs to find one by player id.
        board->InitializeObstacles(match.obstacles);
        board->InitializeTokens(match.tokens, match.GetFirstPlayer().playerId);
        board->SetGoals(QString::fromStdString(match.GetFirstPlayer().playerId),
                        QString::fromStdString(match.GetSecondPlayer().playerId));
    }

    // Counts over all squares of the fixture, so a test can show that no square was lit beyond the
    // one it names.
    int HighlightedSquares() const {
        return static_cast<int>(std::count_if(squares.begin(), squares.end(),
                                              [](const auto& s) { return s->IsHighlighted(); }));
    }
};

MatchEntity NewMatch(const std::string& boardType = "5x6") {
    Zelbar::Match::NewMatchOptions options;
    options.boardType = boardType;
    return Zelbar::Match::MatchFactory::NewMatch(options);
}

// Returns the shared pointer held by the match, not a new record: writing through it changes the
// match itself.
TokenPtr Token(MatchEntity& match, const std::string& id) {
    return match.tokens.At(id);
}

// Here x is the column, y the level in a stack counted from 0, and z the row. The values are
// simply assigned, with no check of the move rules and no change to other tokens, so a test must
// build a stack level by level itself.
void PlaceAt(const TokenPtr& token, int x, int y, int z) {
    token->positionX = x;
    token->positionY = y;
    token->positionZ = z;
}
}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the rows for the
// slot of the same name, which then runs once per row.
class BoardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void squaresAreNumberedRowMajor_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        // Index 7 lands on a different column for each width: 7 % 5 = 2 but 7 % 6 = 1. The last
        // squares are 29 = 5 * 5 + 4 and 41 = 6 * 6 + 5, which would expose swapped rows and
        // columns.
        QTest::newRow("5x6 square 7") << 5 << 6 << 7 << 2 << 1;
        QTest::newRow("5x6 last") << 5 << 6 << 29 << 4 << 5;
        QTest::newRow("6x7 square 7") << 6 << 7 << 7 << 1 << 1;
        QTest::newRow("6x7 last") << 6 << 7 << 41 << 5 << 6;
    }
    void squaresAreNumberedRowMajor() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, index);
        QFETCH(int, column);
        QFETCH(int, row);
        BoardFixture fixture(columns, rows);
        const auto& square = fixture.squares.at(static_cast<std::size_t>(index));
        QCOMPARE(square->PositionX(), column);
        QCOMPARE(square->PositionZ(), row);
        // Goes the opposite way from the two checks above: from column and row back to the very
        // same square object.
        QCOMPARE(fixture.board->FindSquareObject(column, row), square.get());
        QVERIFY(!square->IsActive());  // hidden, so a touch cannot hit it
    }

    void boardTypeTextsAreTheRecordsBoardTypes() {
        QCOMPARE(BoardObject::GetDescription(BoardObject::Type::Type5x6), QStringLiteral("5x6"));
        QCOMPARE(BoardObject::GetDescription(BoardObject::Type::Type6x7), QStringLiteral("6x7"));
        QCOMPARE(BoardObject::TypeFromDescription(QStringLiteral("6x7")),
                 BoardObject::Type::Type6x7);
        // A size that is not one of the board's types has to throw rather than fall back to a
        // default type.
        QVERIFY_THROWS_EXCEPTION(Zelbar::Common::FormatError,
                                 BoardObject::TypeFromDescription(QStringLiteral("7x7")));
    }

    void tokenTemplateFollowsHeightThenJumpPower_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("jumpPower");
        QTest::addColumn<QString>("templateName");
        QTest::newRow("ordinary") << 1 << 3 << "normal";
        QTest::newRow("tall") << 2 << 3 << "tall";
        // Height is decided before jump power. With height 2 and jump power 2 both the tall and
        // the low jump template would fit, and tall must win.
        QTest::newRow("tall wins over low jump") << 2 << 2 << "tall";
        QTest::newRow("low jump") << 1 << 2 << "lowJump";
        QTest::newRow("high jump") << 1 << 4 << "highJump";
        // Powers 2 and 4 have templates of their own at height 1; a power outside the known ones
        // uses the ordinary template instead of failing.
        QTest::newRow("other power") << 1 << 5 << "normal";
    }
    void tokenTemplateFollowsHeightThenJumpPower() {
        QFETCH(int, height);
        QFETCH(int, jumpPower);
        QFETCH(QString, templateName);
        BoardFixture fixture;
        auto entity = std::make_shared<TokenEntity>();
        entity->id = "t";
        entity->height = height;
        entity->jumpPower = jumpPower;
        // Passing false asks for a token that is not white, hence the black material expected
        // below.
        auto* token = fixture.board->CreateTokenObject(entity, false);
        QVERIFY(token->View());
        QCOMPARE(token->View()->objectName(), templateName);
        // The view must point back to its token, since the QML side reaches the token through this
        // property.
        QCOMPARE(token->View()->property("token").value<QObject*>(), token);
        QCOMPARE(token->Material(), &fixture.black);
        QCOMPARE(token->MatchTagText(), QStringLiteral("Token"));
        QCOMPARE(token->Entity(), entity);
        // This token was created directly instead of through InitializeTokens(), so the test
        // deletes it itself.
        delete token;
    }

    void tokensShareTheRecordsAndStandAtTheirStackHeight() {
        auto match = NewMatch();
        // Builds a stack of three on square (2, 2), with levels 0, 1 and 2 from bottom to top.
        // This has to happen before Load(), which places the token objects from these values.
        PlaceAt(Token(match, "black-1"), 2, 0, 2);
        PlaceAt(Token(match, "white-1"), 2, 1, 2);
        PlaceAt(Token(match, "white-2"), 2, 2, 2);
        BoardFixture fixture;
        fixture.Load(match);
        auto* top = fixture.board->FindTokenObject("white-2");
        QCOMPARE(top->Entity(), Token(match, "white-2"));  // the same record, not a copy
        // A level is 2 units high and the lowest token stands at 0.1, so level 2 gives 0.1 + 2 * 2
        // = 4.1.
        QCOMPARE(top->Position().y(), 4.1f);
        QCOMPARE(fixture.board->FindTokenObject("black-1")->Position().y(), 0.1f);
        QCOMPARE(top->Position().x(), fixture.board->FindSquareObject(2, 2)->Position().x());
        QCOMPARE(top->Direction, BoardSide::White);
        QCOMPARE(top->Material(), &fixture.white);
        QCOMPARE(fixture.board->FindTokenObject("black-1")->Direction, BoardSide::Black);
        // Standing on other tokens does not join a token to them; the obstacle test below expects
        // the opposite for stacked obstacles.
        QVERIFY(!top->IsJoined());
        QCOMPARE(fixture.board->TokenObjects().size(), std::size_t{10});
    }

    void obstaclesAreGrayAndJoinedToTheObstacleBeneath() {
        auto match = NewMatch();
        // Two obstacles on square (2, 3), at levels 0 and 1. No jump power is set on the records,
        // and the ordinary template is still expected for them.
        for (int level = 0; level < 2; ++level) {
            auto obstacle = std::make_shared<TokenEntity>();
            obstacle->id = "obstacle-" + std::to_string(level);
            obstacle->height = 1;
            PlaceAt(obstacle, 2, level, 3);
            match.obstacles.push_back(obstacle);
        }
        BoardFixture fixture;
        fixture.Load(match);
        auto* lower = fixture.board->FindTokenObject("obstacle-0");
        auto* upper = fixture.board->FindTokenObject("obstacle-1");
        QCOMPARE(upper->Material(), &fixture.gray);
        QCOMPARE(upper->View()->objectName(), QStringLiteral("normal"));
        QCOMPARE(upper->Position().y(), 2.1f);
        // The joint points downwards: the upper obstacle holds on to the lower one, and the lowest
        // has nothing beneath it to join.
        QCOMPARE(upper->JointTarget(), lower);
        QVERIFY(!lower->IsJoined());
    }

    // The top face shows the jump power, the bottom its complement to seven, and every face
    // of the die still shows a different number.
    void aDiesTopFaceShowsItsJumpPower() {
        for (int pips = 1; pips <= 6; ++pips) {
            // CellFor takes the face, 0 for the top and 5 for the bottom, and returns a cell
            // counted from 0, so adding 1 gives the pips. With 3 pips on top, face 0 gives cell 2
            // and face 5 gives cell 3, which is 4 pips.
            QCOMPARE(DiceGeometry::CellFor(0, pips) + 1, pips);
            QCOMPARE(DiceGeometry::CellFor(5, pips) + 1, 7 - pips);
            // A set drops duplicates, so six entries prove that no two faces share a cell.
            std::set<int> cells;
            for (int cell = 0; cell < 6; ++cell) {
                cells.insert(DiceGeometry::CellFor(cell, pips));
            }
            QCOMPARE(cells.size(), std::size_t{6});
        }
        QCOMPARE(DiceGeometry::CellFor(0, 0), 0);  // no jump power (an obstacle): one pip
    }

    // Every face of a tall die comes from the marked half of the atlas, an usual die's from the
    // plain half; the marked faces differ from the plain ones under the pips only.
    void aTallDiesFacesShowItsHeight() {
        // Collects the atlas rows that the die's faces use at a given stack height, read from the
        // vertex data the geometry would send to the renderer.
        const auto textureRows = [](int stackHeight) {
            DiceGeometry geometry;
            geometry.SetTopPips(3);
            geometry.SetStackHeight(stackHeight);
            const auto data = geometry.vertexData();
            // The pointer looks into data's buffer, so data must stay alive as long as values is
            // read. A vertex is 8 floats, and the float at offset 7 is the vertical texture
            // coordinate.
            const auto* values = reinterpret_cast<const float*>(data.constData());
            std::set<int> rows;
            for (qsizetype vertex = 0; vertex < data.size() / qsizetype(8 * sizeof(float));
                 vertex += 4) {
                // A face has four vertices, and vertices 0 and 2 are opposite corners, so their
                // mean is the middle of the cell. A corner lies on the border between rows and
                // could round into the neighbour. With four rows, a face from 0.5 to 0.75 has its
                // middle at 0.625, which gives 0.625 * 4 = 2.5 and so row 2.
                const float t = (values[vertex * 8 + 7] + values[(vertex + 2) * 8 + 7]) / 2;
                rows.insert(static_cast<int>(t * DiceFaceTexture::Rows));
            }
            return rows;
        };
        QCOMPARE(textureRows(1), (std::set<int>{0, 1}));
        QCOMPARE(textureRows(DiceFaceTexture::TallHeight), (std::set<int>{2, 3}));

        const QImage atlas = DiceFaceTexture::Paint(Qt::white, Qt::black, Qt::gray);
        const int size = DiceFaceTexture::CellSize;
        for (int pips = 1; pips <= 6; ++pips) {
            const auto cellImage = [&](int cell) {
                // The atlas is three cells wide: cell 7 is at column 7 % 3 = 1 and row 7 / 3 = 2.
                return atlas.copy((cell % 3) * size, (cell / 3) * size, size, size);
            };
            const QImage plain = cellImage(DiceFaceTexture::CellOf(pips, 1));
            const QImage tall = cellImage(DiceFaceTexture::CellOf(pips, 2));
            // The lowest fifth of a cell is where the mark may be painted. Above it the plain and
            // the tall image must match exactly; below it they must differ.
            const int markTop = size * 4 / 5;
            QCOMPARE(tall.copy(0, 0, size, markTop), plain.copy(0, 0, size, markTop));
            QVERIFY(tall.copy(0, markTop, size, size - markTop) !=
                    plain.copy(0, markTop, size, size - markTop));
        }
    }

    void lookupsOfMissingThingsFail() {
        auto match = NewMatch();
        BoardFixture fixture;
        fixture.Load(match);
        // Column 5 is the first one past the edge. Its row-major index, 0 * 5 + 5 = 5, belongs to
        // the real square (0, 1), so a lookup by index alone would return a wrong square instead
        // of throwing.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fixture.board->FindSquareObject(5, 0));
        QVERIFY_THROWS_EXCEPTION(Zelbar::Common::KeyNotFoundError,
                                 fixture.board->FindTokenObject("nobody-0"));
        // Written out as try and catch because the message is compared too. QFAIL is reached only
        // if nothing was thrown.
        try {
            fixture.board->FindGoalObject("nobody");
            QFAIL("no error");
        } catch (const Zelbar::Common::InvalidOperationError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Player id must be set on Goal Object."));
        }
        try {
            fixture.board->FindSelectedTokenObject();
            QFAIL("no error");
        } catch (const Zelbar::Common::InvalidOperationError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("No selected tokens"));
        }
        QCOMPARE(fixture.board->FindGoalObject("white"), &fixture.whiteGoal);
        QCOMPARE(fixture.board->FindGoalObject("black"), &fixture.blackGoal);
    }

    // The record's rules decide what is reachable; the board shows it.
    void highlightsShowTheDestinationsTheRecordAllows() {
        auto match = NewMatch();
        // white-1 at (1, 0); a stack of three at (2, 1) is too high for jump power 3; black-0
        // alone at (0, 1) can be climbed.
        PlaceAt(Token(match, "black-4"), 2, 0, 1);
        PlaceAt(Token(match, "black-3"), 2, 1, 1);
        PlaceAt(Token(match, "black-2"), 2, 2, 1);
        PlaceAt(Token(match, "black-0"), 0, 0, 1);
        BoardFixture fixture;
        fixture.Load(match);
        auto* touched = fixture.board->FindTokenObject("white-1");
        touched->Select();
        // Selecting swaps in the selectMaterial of the token's own template, which the fixture
        // bound to select.
        QCOMPARE(touched->Material(), &fixture.select);
        // The match works out the neighbours from the shared record, and the board lights what it
        // is given together with the free squares around the token.
        fixture.board->HighlightAdjacentPositions(touched,
                                                  match.FindAdjacentTokens(*touched->Entity()));

        QVERIFY(fixture.board->FindTokenObject("black-0")->IsHighlighted());
        QCOMPARE(fixture.board->FindTokenObject("black-0")->Material(), &fixture.destination);
        QVERIFY(!fixture.board->FindTokenObject("black-2")->IsHighlighted());
        // white-0 and white-2 beside it are climbable tokens, not squares.
        QVERIFY(fixture.board->FindTokenObject("white-0")->IsHighlighted());
        QVERIFY(!fixture.board->FindSquareObject(2, 1)->IsHighlighted());
        QVERIFY(!fixture.board->FindSquareObject(0, 1)->IsHighlighted());
        QVERIFY(fixture.board->FindSquareObject(1, 1)->IsHighlighted());
        QVERIFY(fixture.board->FindSquareObject(1, 1)->IsActive());
        // Of the squares around white-1, (1, 1) is the one without a token. A count of 1 also
        // rules out squares farther away.
        QCOMPARE(fixture.HighlightedSquares(), 1);
        QVERIFY(!fixture.whiteGoal.IsHighlighted());
        QVERIFY(fixture.board->IsAlreadyExistSelectedToken());
        QCOMPARE(fixture.board->FindSelectedTokenObject(), touched);

        // Has to undo everything above: the selection, the lit square and tokens, and the active
        // goals. The touched token returns to its side's own material, and the square becomes
        // inactive again so it takes no touches.
        fixture.board->DeselectAll();
        QVERIFY(!fixture.board->IsAlreadyExistSelectedToken());
        QCOMPARE(fixture.HighlightedSquares(), 0);
        QVERIFY(!fixture.board->FindSquareObject(1, 1)->IsActive());
        QVERIFY(!fixture.board->FindTokenObject("black-0")->IsHighlighted());
        QCOMPARE(touched->Material(), &fixture.white);
        QVERIFY(!fixture.whiteGoal.IsActive() && !fixture.blackGoal.IsActive());
    }

    void goalsLightForTheirOwnSideOnTheirEdgeRow_data() {
        QTest::addColumn<QString>("tokenId");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("whiteGoal");
        QTest::addColumn<bool>("blackGoal");
        // On the 5x6 board black scores at row 0 and white at row 5. The two rows with no goal
        // show that standing on the other side's edge lights neither goal.
        QTest::newRow("black on row 0") << "black-2" << 0 << false << true;
        QTest::newRow("white on row 0") << "white-2" << 0 << false << false;
        QTest::newRow("white on last row") << "white-2" << 5 << true << false;
        QTest::newRow("black on last row") << "black-2" << 5 << false << false;
    }
    void goalsLightForTheirOwnSideOnTheirEdgeRow() {
        QFETCH(QString, tokenId);
        QFETCH(int, row);
        QFETCH(bool, whiteGoal);
        QFETCH(bool, blackGoal);
        auto match = NewMatch();
        PlaceAt(Token(match, "black-2"), 2, 0, 3);  // out of the way
        PlaceAt(Token(match, "white-2"), 2, 0, 2);
        // The last write wins: the token under test ends in column 2 of the given row, while the
        // other of the pair keeps row 2 or 3 and so never shares an edge square with it.
        PlaceAt(Token(match, tokenId.toStdString()), 2, 0, row);
        BoardFixture fixture;
        fixture.Load(match);
        fixture.board->HighlightGoalIfPossible(
            fixture.board->FindTokenObject(tokenId.toStdString()));
        QCOMPARE(fixture.whiteGoal.IsHighlighted(), whiteGoal);
        QCOMPARE(fixture.blackGoal.IsHighlighted(), blackGoal);
        QCOMPARE(fixture.whiteGoal.IsActive(), whiteGoal);
        if (blackGoal) {
            QCOMPARE(fixture.blackGoal.Material(), &fixture.highlight);
        }
    }

    void theOpponentIsStuckOnceTheLastOfItsTokensIsCovered() {
        auto match = NewMatch();
        BoardFixture fixture;
        fixture.Load(match);
        // Cover black tokens one by one by writing through the shared records, as moves do.
        for (int n = 0; n < 5; ++n) {
            // Asked before each token is covered, so with 0 to 4 black tokens covered black can
            // still move. A single free token is enough.
            QVERIFY(fixture.board->CanMoveOpponent("white", "black"));
            const auto black = Token(match, "black-" + std::to_string(n));
            PlaceAt(Token(match, "white-" + std::to_string(n)), black->positionX, 1,
                    black->positionZ);
        }
        QVERIFY(!fixture.board->CanMoveOpponent("white", "black"));
        // The white tokens now stand on top at level 1 with nothing above them, so white is not
        // stuck.
        QVERIFY(fixture.board->CanMoveOpponent("black", "white"));
    }

    void destroyingTokensEmptiesTheBoard() {
        auto match = NewMatch();
        BoardFixture fixture;
        fixture.Load(match);
        // QPointer turns null when its object is destroyed. No events are processed before the
        // check below, so the view has to be deleted at once and not merely scheduled for
        // deletion.
        QPointer<QObject> view = fixture.board->FindTokenObject("white-0")->View();
        fixture.board->DestroyTokens();
        QCOMPARE(fixture.board->TokenObjects().size(), std::size_t{0});
        QVERIFY(view.isNull());
        fixture.board->InitializeTokens(match.tokens, "white");
        // Ten again and not more: the board can be refilled from the same records, with nothing
        // left over from the first filling.
        QCOMPARE(fixture.board->TokenObjects().size(), std::size_t{10});
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated moc code has to be included
// after it; without that the meta-object would be missing when linking.
QTEST_MAIN(BoardTest)
#include "Board_test.moc"
