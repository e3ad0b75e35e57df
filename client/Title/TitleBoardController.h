#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "Common/Scenes/SceneController.h"
#include "Common/Streams/DisposalGroup.h"
#include "Match/Board/BoardObject.h"
#include "Title/TitleBoardMotion.h"

namespace Zelbar::Title {

// The title's two decorative boards, one per rated mode: they turn for ever and the chosen
// mode's board comes to the front. The pose is taken from a clock at a modest frame rate, and
// only while the boards are on screen, so a slow renderer drops frames instead of falling behind.
class TitleBoardController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double angle READ Angle NOTIFY PoseChanged)
    Q_PROPERTY(double standardDepth READ StandardDepth NOTIFY PoseChanged)
    Q_PROPERTY(double varietyDepth READ VarietyDepth NOTIFY PoseChanged)
    Q_PROPERTY(bool shown READ Shown WRITE SetShown NOTIFY ShownChanged)

public:
    static constexpr int FrameIntervalMs = 33;

    explicit TitleBoardController(QObject* parent = nullptr);

    void Start() override;
    void OnDisable() override;

    // Lays out a fresh match's dice on a board whose squares are in place.
    Q_INVOKABLE void DressBoard(Zelbar::Match::Board::BoardObject* board);

    // Reads the clock and moves the boards there.
    void Refresh();
    // Seconds since the screen started; tests stand in their own clock.
    void SetClock(std::function<double()> clock) { _clock = std::move(clock); }

    double Angle() const { return _pose.angle; }
    double StandardDepth() const { return _pose.standardDepth; }
    double VarietyDepth() const { return _pose.varietyDepth; }
    bool Shown() const { return _shown; }
    void SetShown(bool shown);
    bool Ticking() const { return _frames.isActive(); }

Q_SIGNALS:
    void PoseChanged();
    void ShownChanged();

private:
    void UpdateTicking();

    TitleBoardMotion _motion;
    TitleBoardMotion::Pose _pose;
    QElapsedTimer _elapsed;
    std::function<double()> _clock;
    QTimer _frames;
    bool _started = false;
    bool _shown = false;
    Common::Streams::DisposalGroup _disposables;
};

}  // namespace Zelbar::Title
