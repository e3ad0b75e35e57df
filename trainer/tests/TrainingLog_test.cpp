/*
 * Checks the text that training leaves behind: the CSV log, read back from a temporary file, and
 * the progress lines, compared as strings. The log tests share a fixture that gives each test its
 * own path and a row with known figures.
 */
#include "TrainingLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProgressReporter.h"

namespace Zelbar::Trainer {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class TrainingLogTest : public testing::Test {
protected:
    // The test's name in the path keeps the tests off each other's files. A leftover file has to
    // go first, because the log would take it for a run to resume and keep its header.
    void SetUp() override {
        path = fs::temp_directory_path() /
               ("zelbar-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".csv");
        fs::remove(path);
    }
    void TearDown() override { fs::remove(path); }

    static IterationFigures Row(std::int64_t iteration) {
        IterationFigures row;
        row.iteration = iteration;
        row.steps = iteration * 1000;
        row.episodes = iteration * 20;
        // Halves and quarters are exact in binary, so the expected cells can be written out in
        // full.
        row.winnerFirst = 0.5;
        row.meanEpisodeLength = 50;
        row.policyLoss = -0.25;
        return row;
    }

    fs::path path;
};

// The inner block destroys the log before the file is read, so the check does not depend on when
// rows are flushed.
TEST_F(TrainingLogTest, ANewLogHasTheDocumentedHeaderAndOneCellPerColumn) {
    {
        TrainingLog log(path);
        log.Append(Row(1));
        IterationFigures evaluated = Row(2);
        evaluated.easyScore = 0.75;
        log.Append(evaluated);
    }
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0],
              "iteration,steps,episodes,steps_per_s,winner_first,winner_second,perfect_first,"
              "perfect_second,mean_reward,policy_loss,value_loss,entropy,approx_kl,easy_score,"
              "elapsed_s,mean_episode_length");
    // easy_score was not set in this row, so its cell is empty rather than 0: the two commas
    // before elapsed_s.
    EXPECT_EQ(lines[1], "1,1000,20,0,0.5,0,0,0,0,-0.25,0,0,0,,0,50");
    EXPECT_EQ(lines[2], "2,2000,40,0,0.5,0,0,0,0,-0.25,0,0,0,0.75,0,50");
}

TEST_F(TrainingLogTest, AResumedLogKeepsItsOwnHeaderAndColumnOrder) {
    // The temporary stream closes at the end of this statement, before the log opens the file. The
    // final newline lets the appended row start on its own line.
    std::ofstream(path) << "iteration,steps,policy_loss,easy_score\n1,1000,-0.25,\n";
    {
        TrainingLog log(path);
        log.Append(Row(2));
    }
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], "iteration,steps,policy_loss,easy_score");
    EXPECT_EQ(lines[2], "2,2000,-0.25,");
}

TEST(ProgressReporterTest, TheBarShowsTheShareTheCountsTheRateAndTheTimeLeft) {
    struct Case {
        std::int64_t steps, total;
        double rate, left;
        std::string expected;
    };
    // The bar has 30 cells, so 2.00M of 4.00M fills 15. A negative time left prints as "--". Past
    // the total, the bar and the percentage stop at full while the counts stay true, as in
    // 5000/4000.
    const std::vector<Case> cases = {
        {0, 4000, 0, -1,
         "[------------------------------]   0.0%  0/4000 steps  0 steps/s  -- left"},
        {2'000'000, 4'000'000, 16'250, 125,
         "[###############---------------]  50.0%  2.00M/4.00M steps  16.2k steps/s  2m 05s left"},
        {5000, 4000, 900, 0,
         "[##############################] 100.0%  5000/4000 steps  900 steps/s  "
         "0m 00s left"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressReporter::Bar(c.steps, c.total, c.rate, c.left), c.expected);
    }
    // 3725 s is 1 h 2 min 5 s; from an hour up the seconds are dropped.
    EXPECT_EQ(ProgressReporter::Duration(3725), "1h 02m");
}

TEST(ProgressReporterTest, OutsideATerminalEveryIterationIsALineAndEvaluationsAddASummary) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ProgressReporter progress(out, false);
    IterationFigures row;
    row.iteration = 3;
    row.steps = 3000;
    progress.Update(row, 6000, 30);
    row.easyScore = 0.5;
    progress.Summary(row);
    progress.Finish();
    // C requires a repositioning or a flush between writing to a stream and reading from it.
    std::rewind(out);
    std::string text;
    for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) {
        text.push_back(static_cast<char>(c));
    }
    std::fclose(out);
    // A carriage return would redraw the bar in place, which makes no sense in a redirected log.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::istringstream lines(text);
    std::string bar, summary, rest;
    std::getline(lines, bar);
    std::getline(lines, summary);
    EXPECT_EQ(bar.rfind("[###############", 0), 0U) << bar;
    EXPECT_EQ(summary.rfind("it 3  steps 3000", 0), 0U) << summary;
    EXPECT_NE(summary.find("vs Easy 0.500"), std::string::npos) << summary;
    // Finish must add no line of its own here: the bar and the summary are the whole output.
    EXPECT_FALSE(std::getline(lines, rest));
}

}  // namespace
}  // namespace Zelbar::Trainer
