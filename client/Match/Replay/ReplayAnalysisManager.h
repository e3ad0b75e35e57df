#pragma once

#include <QObject>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "Match/Position.h"
#include "Match/Solo/AIs/ReplayAnalyzer.h"

namespace Zelbar::Match::Replay {

// Judges a replay's positions one after another on its own thread, with the bundled policy
// and value network, and hands each judgement to the GUI thread as it is made. Destroying the
// manager stops the work after the position being judged.
class ReplayAnalysisManager : public QObject {
    Q_OBJECT

public:
    using Judgement = Solo::AIs::PositionJudgement;

    explicit ReplayAnalysisManager(QObject* parent = nullptr) : QObject(parent) {}
    ~ReplayAnalysisManager() override;
    ReplayAnalysisManager(const ReplayAnalysisManager&) = delete;
    ReplayAnalysisManager& operator=(const ReplayAnalysisManager&) = delete;

    // Judges the positions for side 0 or 1, in order; a running analysis is stopped first.
    void Start(std::vector<Position> positions, int side);
    void Stop();
    bool IsRunning() const { return _running; }

    // The networks the analysis judges with, read from the bundled files. Throws when they
    // cannot be read or are refused.
    static Solo::AIs::ReplayAnalyzer MakeAnalyzer();

Q_SIGNALS:
    void Judged(int step, const Zelbar::Match::Solo::AIs::PositionJudgement& judgement);
    // After the last position, or when the networks could not be read (failed).
    void Finished(bool failed);

private:
    void Run(std::stop_token stop, const std::vector<Position>& positions, int side);

    std::jthread _worker;
    bool _running = false;
};

}  // namespace Zelbar::Match::Replay
