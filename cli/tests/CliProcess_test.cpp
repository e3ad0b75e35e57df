// Runs the real zelbar-cli binary and checks what it prints and how it exits.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Common/Json.h"
#include "JsonFaults.h"
#include "Learning/MlpModelFile.h"

namespace {

using Zelbar::Common::Json;

// A status of -1 means there was no normal exit, which no expected exit status in these tests can
// match.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads in binary so the bytes compare exactly. A file that is missing or empty gives an empty
// string, not an error.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test its own directory and runs the binary through the shell with all three standard
// streams tied to files there. Run reuses the names in, out and err, so calls must follow one
// another; each Result holds its own copy of the output and outlives the next call.
class CliTest : public testing::Test {
protected:
    // The process id and the test name together keep tests that run at the same time in separate
    // processes from writing over each other's files.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zelbar-cli-test-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Arguments are the tests' own words, so plain single quotes are enough.
    Result Run(const std::string& arguments, const std::string& input = "") {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the shell opens it. With no input the file is empty, so a command that
        // reads standard input meets its end at once instead of waiting on a terminal.
        std::ofstream(dir_ / "in") << input;
        // Paths are quoted but arguments are not, so the shell splits them into words and a test
        // has to quote a path it passes itself. Separate files for the two output streams let
        // tests check that errors stay off standard output.
        const std::string command = std::string("'") + ZELBAR_CLI_PATH + "' " + arguments + " <'" +
                                    (dir_ / "in").string() + "' >'" + (dir_ / "out").string() +
                                    "' 2>'" + (dir_ / "err").string() + "'";
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so it has to be unpacked before it
        // can be compared with 0, 1 or 2.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir_ / "out"), Slurp(dir_ / "err")};
    }

    std::string NewMatch(const std::string& options = "") {
        auto result = Run("new-match " + options);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    }

    std::filesystem::path dir_;
};

TEST_F(CliTest, NewMatchMakesTheStandardLayout) {
    const auto match = Json::parse(NewMatch("--board 6x7 --first ann --second bob"));
    EXPECT_EQ(match["boardType"], "6x7");
    EXPECT_EQ(match["turnPlayerId"], "ann");
    EXPECT_EQ(match["id"].get<std::string>().size(), 32U);
    // One die per column for each side: 2 * 6 = 12.
    EXPECT_EQ(match["tokens"].size(), 12U);
    EXPECT_EQ(match["tokens"].begin().key(), "ann-0");
    // Positions count from 0, so the second player's first die stands in the far corner of a 6x7
    // board, at column 6 - 1 = 5 and row 7 - 1 = 6.
    EXPECT_EQ(match["tokens"]["bob-0"]["positionX"], 5);
    EXPECT_EQ(match["tokens"]["bob-0"]["positionZ"], 6);
    EXPECT_EQ(match["tokens"]["ann-0"]["jumpPower"], 3);
    EXPECT_TRUE(match["players"]["ann"]["isFirst"].get<bool>());
}

TEST_F(CliTest, LegalMovesOfTheOpening) {
    const auto result = Run("legal-moves", NewMatch());
    // Stops the test here on failure, because parsing the output of a failed command would throw
    // and hide the error text.
    ASSERT_EQ(result.status, 0) << result.err;
    const auto moves = Json::parse(result.out);
    // Corners reach 2 squares of row 1 and climb onto 1 neighbour; the others 3 and 2.
    EXPECT_EQ(moves.size(), 2 * (2U + 1U) + 3 * (3U + 2U));
    // Comparing the first element also fixes the order of the list: it begins with the first die
    // and its step straight ahead. The sum above comes to 6 + 15 = 21 moves.
    EXPECT_EQ(moves[0], Json::parse(R"({"tokenId":"white-0","to":{"positionX":0,
                                         "positionY":0,"positionZ":1}})"));
}

TEST_F(CliTest, ApplyPassesTheTurnAndRefusesIllegalMoves) {
    const auto match = NewMatch();
    const auto moved = Run("apply --token white-2 --to 2,1", match);
    ASSERT_EQ(moved.status, 0) << moved.err;
    const auto after = Json::parse(moved.out);
    EXPECT_EQ(after["turnPlayerId"], "black");
    EXPECT_EQ(after["records"].size(), 1U);
    EXPECT_EQ(after["tokens"]["white-2"]["positionZ"], 1);

    // Each attempt starts from the untouched opening, where white is to move: a square two rows
    // ahead, a die of the other player, a goal entry from the home row and a die that does not
    // exist. All are well-formed requests, so they exit with 1 and not 2.
    for (const char* bad : {"--token white-2 --to 2,2", "--token black-0 --to 4,4",
                            "--token white-2 --goal", "--token nobody --to 0,1"}) {
        const auto refused = Run(std::string("apply ") + bad, match);
        EXPECT_EQ(refused.status, 1) << bad;
        EXPECT_NE(refused.err.find("zelbar-cli: "), std::string::npos) << refused.err;
        // A refused move leaves standard output empty, so a caller piping the result never takes
        // it for a new match.
        EXPECT_TRUE(refused.out.empty());
    }
}

TEST_F(CliTest, ApplyOnAFinishedMatchIsRefused) {
    auto match = Json::parse(NewMatch());
    // The ending is written straight into the document instead of being played out. "white" is the
    // id the first player gets when --first is not given.
    match["winner"] = "white";
    EXPECT_EQ(Run("apply --token white-0 --to 0,1", match.dump()).status, 1);
    const auto moves = Run("legal-moves", match.dump());
    EXPECT_EQ(moves.status, 0);
    EXPECT_EQ(Json::parse(moves.out), Json::array());
}

TEST_F(CliTest, HashTokensMapAndShow) {
    const auto match = NewMatch();
    // Pins the full hash of the opening, newline included, so any change to how the hash is formed
    // shows up here.
    EXPECT_EQ(Run("hash", match).out, "000405100305200205300105400005\n");
    const auto map = Json::parse(Run("tokens-map", match).out);
    EXPECT_EQ(map.size(), 5U);
    // Indexed by column, row and height from the bottom: black's first die is the lowest in the
    // far corner of the 5x6 board.
    EXPECT_EQ(map[4][5][0]["id"], "black-0");
    const auto board = Run("show", match);
    EXPECT_EQ(board.status, 0);
    EXPECT_NE(board.out.find(" 0  w    w    w    w    w"), std::string::npos) << board.out;
}

TEST_F(CliTest, BadInputAndUsageExitWithStatusTwoAndOneLine) {
    // The cases go from malformed JSON, members of the wrong type, a bad board name and a die at
    // column 9 to an unknown command, no command at all, bad option values, a missing destination
    // and an unknown option.
    const struct {
        const char* arguments;
        std::string input;
    } cases[] = {
        {"legal-moves", "{not json"},
        {"legal-moves", R"({"tokens": 5})"},
        {"legal-moves", R"({"boardType": "5by6", "turnPlayerId": "a", "players": {"a": {}},
                           "tokens": {}})"},
        {"legal-moves", R"({"boardType": "5x6", "turnPlayerId": "a", "players": {"a": {}},
                           "tokens": {"t": {"playerId": "a", "positionX": 9}}})"},
        {"frobnicate", ""},
        {"", ""},
        {"new-match --board 5", ""},
        {"new-match --first x --second x", ""},
        {"new-match --time-limit soon", ""},
        {"apply --token a", "{}"},
        {"hash --bogus", "{}"},
    };
    for (const auto& c : cases) {
        const auto result = Run(c.arguments, c.input);
        EXPECT_EQ(result.status, 2) << c.arguments << " / " << c.input;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(result.err.rfind("zelbar-cli", 0), 0U) << result.err;
    }
}

// Every command that reads a match applies one rule to a document it cannot use: exit 2 with
// one line, whether the text is faulty JSON or an object lacking what a match needs.
TEST_F(CliTest, EveryMatchReaderRefusesFaultyAndIncompleteDocumentsAlike) {
    auto document = NewMatch();
    document.pop_back();  // the newline
    const std::string member = "\"timeLimit\":";
    // Points just past the colon. The value up to the next comma is then replaced by "@", so that
    // "timeLimit":600, would become "timeLimit":@, and each fault is applied to an otherwise
    // complete match. This needs the member to be present and to have a comma after its value.
    const auto at = document.find(member) + member.size();
    document.replace(at, document.find(',', at) - at, "@");
    std::vector<std::pair<std::string, std::string>> inputs = {
        {"an empty object", "{}"},
        {"a list", "[]"},
        {"no players", R"({"boardType":"5x6","turnPlayerId":"a","tokens":{}})"},
        {"null tokens", R"({"boardType":"5x6","turnPlayerId":"a","players":{},"tokens":null})"},
    };
    for (const auto& fault : Zelbar::Tests::JsonFaults()) {
        inputs.emplace_back(fault.name, fault.In(document));
    }
    // The apply case names a die that is in none of the documents, yet status 2 is expected: the
    // document is judged before the rules get to refuse a move with 1.
    for (const char* command : {"hash", "legal-moves", "tokens-map", "show",
                                "apply --token x --goal", "ai --difficulty Easy"}) {
        for (const auto& [name, input] : inputs) {
            const auto result = Run(command, input);
            EXPECT_EQ(result.status, 2) << command << " / " << name;
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1)
                << command << " / " << name << ": " << result.err.substr(0, 300);
            // A reader must not print part of an answer before it finds the fault.
            EXPECT_TRUE(result.out.empty()) << command << " / " << name;
        }
    }
}

TEST_F(CliTest, HelpListsTheCommands) {
    const auto help = Run("--help");
    // Help that was asked for is a success on standard output, unlike the hint printed on standard
    // error when no command is given.
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"new-match", "legal-moves", "apply", "hash", "tokens-map"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
}

// A game-shaped policy with fixed weights: enough to play, not to play well.
std::string WriteTestModel(const std::filesystem::path& dir) {
    // The sizes have to fit the game: 990 inputs and 188 outputs, with 16 hidden units between
    // them.
    Zelbar::Learning::MlpLayer hidden{Eigen::MatrixXf::Zero(16, 990), Eigen::VectorXf::Zero(16),
                                      Zelbar::Learning::Activation::Relu};
    // Unit i reads the single input i * 61, from 0 up to 15 * 61 = 915, so no two units share an
    // input.
    for (int i = 0; i < 16; ++i) {
        hidden.Weights(i, (i * 61) % 990) = 1.0F;
    }
    // The output weights are all zero, so the result is the bias alone: the same scores from 0 to
    // 1 for every position, each higher than the one before it. That makes the network's answer
    // predictable without any training.
    Zelbar::Learning::MlpLayer output{Eigen::MatrixXf::Zero(188, 16),
                                      Eigen::VectorXf::LinSpaced(188, 0.0F, 1.0F),
                                      Zelbar::Learning::Activation::Identity};
    auto path = (dir / "test.zmlp").string();
    Zelbar::Learning::MlpModelFile::WriteFile(path, {hidden, output});
    return path;
}

TEST_F(CliTest, AiGivesALegalMoveForEachDifficulty) {
    const auto match = NewMatch();
    const auto legal = Json::parse(Run("legal-moves", match).out);
    const std::string model = WriteTestModel(dir_);
    // The four share one command line, so Easy is handed a model as well, and Hard has to work
    // without --value.
    for (const std::string difficulty : {"Easy", "MonteCarlo", "Normal", "Hard"}) {
        std::string command = "ai --difficulty ";
        command.append(difficulty).append(" --seed 3 --model '").append(model);
        command.append("' --iterations 300");
        const auto result = Run(command, match);
        ASSERT_EQ(result.status, 0) << difficulty << ": " << result.err;
        const auto move = Json::parse(result.out);
        // The move is looked up as whole JSON, which also requires ai and legal-moves to write a
        // move in the same form.
        EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end())
            << difficulty << " chose " << move.dump();
    }
}

TEST_F(CliTest, AiRefusesUnknownOpponentsMissingModelsAndFinishedMatches) {
    const auto match = NewMatch();
    EXPECT_EQ(Run("ai --difficulty Impossible", match).status, 2);
    EXPECT_EQ(Run("ai", match).status, 2);
    const auto missing = Run("ai --difficulty Normal --model /nonexistent/model.zmlp", match);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("model"), std::string::npos);
    auto ended = Json::parse(match);
    // A match also ends by repetition, with no winner set, and ai has to refuse that ending too.
    ended["isRepetition"] = true;
    EXPECT_EQ(Run("ai --difficulty Easy", ended.dump()).status, 2);
}

TEST_F(CliTest, HardRefusesAMissingOrDamagedValueNetwork) {
    const auto match = NewMatch();
    const auto damaged = (dir_ / "damaged.zmlp").string();
    // A readable file whose content is no model, to tell a damaged network from a path that does
    // not exist; the two must give different messages.
    std::ofstream(damaged, std::ios::binary) << "ZLBRMLP1 and then nothing a model holds";
    struct Case {
        std::string value;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{{damaged, "The value network " + damaged},
                                           {"/nonexistent/value.zmlp", "no value model"}}) {
        const auto result = Run("ai --difficulty Hard --value '" + c.value + "'", match);
        EXPECT_EQ(result.status, 2) << c.value;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    // Play creates its bots inside the game loop, so this shows that an error thrown there still
    // ends the command with status 2.
    const auto play = Run("play --white Hard --black Easy --value '" + damaged + "'");
    EXPECT_EQ(play.status, 2);
    EXPECT_NE(play.err.find("The value network"), std::string::npos) << play.err;
}

TEST_F(CliTest, PlayReportsEveryGameAndASummary) {
    const auto result = Run("play --white Easy --black Random --games 5 --seed 9 --json");
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::vector<Json> objects;
    for (std::string line; std::getline(lines, line);) {
        objects.push_back(Json::parse(line));
    }
    // Five games and the summary, one object per line.
    ASSERT_EQ(objects.size(), 6U);
    const auto& summary = objects.back();
    EXPECT_EQ(summary["games"], 5);
    // Every game has to land in exactly one of the four counts; one counted twice or not at all
    // breaks the sum.
    EXPECT_EQ(summary["whiteWins"].get<int>() + summary["blackWins"].get<int>() +
                  summary["draws"].get<int>() + summary["capped"].get<int>(),
              5);
    for (const char* key : {"avgMoves", "msPerMove"}) {
        EXPECT_TRUE(summary.contains(key)) << key;
    }
    EXPECT_EQ(objects[0]["game"], 1);
    // The same seed plays the same games.
    std::istringstream again(Run("play --white Easy --black Random --games 5 --seed 9 --json").out);
    // Only the five game lines are compared, and only by outcome: msPerMove is measured time and
    // differs between runs even when the moves are the same.
    for (std::size_t i = 0; i < 5; ++i) {
        std::string line;
        ASSERT_TRUE(std::getline(again, line));
        const auto game = Json::parse(line);
        for (const char* key : {"winner", "reason", "moves"}) {
            EXPECT_EQ(game[key], objects[i][key]) << key << " of game " << i + 1;
        }
    }
}

TEST_F(CliTest, PlayShowsTheBoardAfterEachMove) {
    // No --seed is given, so the default of 1 applies and the same three moves are played on each
    // run.
    const auto result = Run("play --white Random --black Random --max-moves 3 --show");
    ASSERT_EQ(result.status, 0) << result.err;
    // The last move the cap allows is still shown before the game is stopped.
    EXPECT_NE(result.out.find("move 3: "), std::string::npos);
    EXPECT_NE(result.out.find("stopped at the move cap"), std::string::npos);
    EXPECT_EQ(Run("play --white Impossible --black Easy").status, 2);
}

}  // namespace
