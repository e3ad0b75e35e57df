#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <memory>
#include <vector>

#include "Learning/LearningModelSource.h"
#include "Learning/LearningSettings.h"
#include "Learning/TrainingStatistics.h"

namespace Zelbar::Learning {

class AgentRuntime;
class LearningBoard;
class LearningViewModel;

// The training screen: one view model and agent runtime per board, decisions at the fixed
// update rate, the delayed steps of each move on one-shot timers, a restart and a redrawn
// board whenever both agents of a board have begun a new episode. A board's runtime takes the
// newest readable model when its episode begins, never during one.
class LearningController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString modelPath READ ModelPath NOTIFY ModelChanged)
    Q_PROPERTY(QString modelError READ ModelError NOTIFY ModelChanged)
    Q_PROPERTY(int modelVersion READ ModelVersion NOTIFY ModelChanged)
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY ModelChanged)
    Q_PROPERTY(bool paused READ IsPaused WRITE SetPaused NOTIFY PausedChanged)
    Q_PROPERTY(int episodes READ Episodes NOTIFY StatisticsChanged)
    Q_PROPERTY(double winnerFirst READ WinnerFirst NOTIFY StatisticsChanged)
    Q_PROPERTY(double winnerSecond READ WinnerSecond NOTIFY StatisticsChanged)
    Q_PROPERTY(double perfectFirst READ PerfectFirst NOTIFY StatisticsChanged)
    Q_PROPERTY(double perfectSecond READ PerfectSecond NOTIFY StatisticsChanged)

public:
    // How often a missing or unreadable model is looked for again before play begins.
    static constexpr int ModelRetryMs = 1000;

    explicit LearningController(QObject* parent = nullptr);
    ~LearningController() override;

    // Reads the model and plays on every board added, before or after.
    void Start(const LearningSettings& settings);
    // A board of the layout, once its squares exist.
    Q_INVOKABLE void AddBoard(Zelbar::Learning::LearningBoard* board);

    QString ModelPath() const { return _model ? _model->Path() : QString(); }
    QString ModelError() const { return _model ? _model->Error() : QString(); }
    int ModelVersion() const { return _model ? _model->Version() : 0; }
    bool IsPlaying() const { return _model && _model->Current() != nullptr; }
    // Paused, no decision is asked for; the moves under way still finish.
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);
    int Episodes() const { return _episodes; }
    double WinnerFirst() const { return _statistics.Mean(TrainingStatistics::WinnerFirst); }
    double WinnerSecond() const { return _statistics.Mean(TrainingStatistics::WinnerSecond); }
    double PerfectFirst() const { return _statistics.Mean(TrainingStatistics::PerfectFirst); }
    double PerfectSecond() const { return _statistics.Mean(TrainingStatistics::PerfectSecond); }
    const TrainingStatistics& Statistics() const { return _statistics; }
    // The boards added so far, in the order they were added.
    std::vector<LearningBoard*> Boards() const;

Q_SIGNALS:
    void ModelChanged();
    void PausedChanged();
    void StatisticsChanged();

private:
    struct Entry;

    void TryModel();
    // Each new failure once, not at every retry or episode.
    void ReportModelError();
    void Play(Entry& entry);
    void OnCanRestart(Entry& entry);
    void UseCurrentModel(Entry& entry);
    void StopPlaying(Entry& entry);
    void FixedUpdate();

    LearningSettings _settings;
    bool _started = false;
    bool _paused = false;
    std::unique_ptr<LearningModelSource> _model;
    QString _reportedError;
    TrainingStatistics _statistics;
    std::vector<std::unique_ptr<Entry>> _entries;
    QTimer _fixedUpdate;
    QTimer _modelRetry;
    int _episodes = 0;
    std::uint64_t _seed = 0;
};

}  // namespace Zelbar::Learning
