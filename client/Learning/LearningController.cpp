/*
 * Lets pairs of agents play on the added boards with the current model. Play begins on a board
 * once the controller is started and a model is loaded, so Start and AddBoard may come in either
 * order. A timer then asks each view model for a decision and steps its runtime, while selections
 * and moves go to the board through subscriptions. A restart request returns through the event
 * loop to OnCanRestart, which picks up a newer model and begins the next episode. Boards share the
 * model source and the statistics.
 */
#include "Learning/LearningController.h"

#include <QRandomGenerator>
#include <cmath>

#include "Learning/AgentRuntime.h"
#include "Learning/LearningBoard.h"
#include "Learning/LearningViewModel.h"

namespace Zelbar::Learning {

// All that belongs to one board. Callbacks keep a reference to the entry, so it is allocated on
// its own, stays at its address while the list grows, and remains in the list after its board is
// gone.
struct LearningController::Entry {
    int index = 0;
    QPointer<LearningBoard> board;
    // The context of the board's delayed steps: they go with it.
    std::unique_ptr<QObject> timers = std::make_unique<QObject>();
    std::unique_ptr<AgentRuntime> runtime;
    std::unique_ptr<LearningViewModel> viewModel;
    std::shared_ptr<Policy> policy;
    int modelVersion = 0;
    bool playing = false;
};

LearningController::LearningController(QObject* parent) : QObject(parent) {
    _fixedUpdate.setTimerType(Qt::PreciseTimer);
    connect(&_fixedUpdate, &QTimer::timeout, this, &LearningController::FixedUpdate);
    _modelRetry.setInterval(ModelRetryMs);
    connect(&_modelRetry, &QTimer::timeout, this, &LearningController::TryModel);
}

LearningController::~LearningController() {
    _fixedUpdate.stop();
    for (auto& entry : _entries) {
        StopPlaying(*entry);
    }
}

// The view model lets go of the agents, and the agents of the runtime, before either goes.
void LearningController::StopPlaying(Entry& entry) {
    // Deleting the context cancels the delayed steps still pending, so none of them can reach the
    // deleted view model. Its absence also keeps Play from starting this entry again.
    entry.timers.reset();
    entry.viewModel.reset();
    if (entry.board) {
        entry.board->Agent1().SetRuntime(nullptr);
        entry.board->Agent2().SetRuntime(nullptr);
    }
    entry.runtime.reset();
    entry.board = nullptr;
}

void LearningController::Start(const LearningSettings& settings) {
    _settings = settings;
    // Without a given seed a random one is drawn, so sampled runs then differ from start to start.
    _seed = settings.seed.value_or(QRandomGenerator::global()->generate64());
    _model = std::make_unique<LearningModelSource>(settings.modelPath);
    _started = true;
    _fixedUpdate.start(settings.decisionIntervalMs);
    TryModel();
}

void LearningController::SetPaused(bool paused) {
    if (_paused != paused) {
        _paused = paused;
        Q_EMIT PausedChanged();
    }
}

void LearningController::ReportModelError() {
    // An unchanged error is reported once, not at every retry. Recovery stores the empty text, so
    // the same error is reported again if it returns later.
    if (_model->Error() == _reportedError) {
        return;
    }
    _reportedError = _model->Error();
    if (_reportedError.isEmpty()) {
        return;
    }
    if (_model->Current()) {
        qWarning("Training screen: %s; still playing model %d", qPrintable(_reportedError),
                 _model->Version());
    } else {
        qCritical("Training screen: %s", qPrintable(_reportedError));
    }
}

// Runs at the start and then at every retry until a model is loaded. Boards that were added in the
// meantime begin to play at that point.
void LearningController::TryModel() {
    _model->Refresh();
    ReportModelError();
    if (!_model->Current()) {
        _modelRetry.start();
    } else {
        _modelRetry.stop();
        for (auto& entry : _entries) {
            Play(*entry);
        }
    }
    Q_EMIT ModelChanged();
}

void LearningController::AddBoard(LearningBoard* board) {
    if (board == nullptr || board->Board() == nullptr) {
        qCritical("Training screen: a board without its board object");
        return;
    }
    for (const auto& entry : _entries) {
        if (entry->board == board) {
            return;
        }
    }
    auto entry = std::make_unique<Entry>();
    // The index follows the order of adding and enters the board's sampling seed, so a repeatable
    // run needs the boards added in the same order.
    entry->index = static_cast<int>(_entries.size());
    entry->board = board;
    // The layout may take a board away before the controller: it stops playing first.
    connect(board, &LearningBoard::Destroying, this,
            [this, added = entry.get()] { StopPlaying(*added); });
    _entries.push_back(std::move(entry));
    // The model source exists only after Start, so _started is tested first. Otherwise TryModel
    // starts this board later.
    if (_started && _model->Current()) {
        Play(*_entries.back());
    }
}

std::vector<LearningBoard*> LearningController::Boards() const {
    std::vector<LearningBoard*> boards;
    for (const auto& entry : _entries) {
        // A board that was taken away leaves a null pointer at its place.
        boards.push_back(entry->board);
    }
    return boards;
}

void LearningController::Play(Entry& entry) {
    if (entry.playing || !entry.board || !entry.timers) {
        return;
    }
    entry.playing = true;
    // The agents get their runtime before the view model is built on them.
    UseCurrentModel(entry);
    LearningBoard* board = entry.board;
    entry.viewModel = std::make_unique<LearningViewModel>("5x6", &board->Agent1(), &board->Agent2(),
                                                          &_statistics);
    auto& viewModel = *entry.viewModel;
    const double speed = _settings.speed;
    // Delays shrink with the speed: at speed 4, a delay of 500 ms becomes 125 ms.
    viewModel.SetDelay(
        [context = entry.timers.get(), speed](int milliseconds, std::function<void()> step) {
            QTimer::singleShot(static_cast<int>(std::lround(milliseconds / speed)), context,
                               std::move(step));
        });
    viewModel.TokenFrom.Subscribe([board](const Match::TokenEntity& t) { board->SelectToken(t); });
    viewModel.TokenTo.Subscribe([board](const Match::TokenEntity& t) { board->MoveToken(t); });
    // Raised from inside the runtime's step or a delayed step: handled once they have returned.
    viewModel.CanRestart.Subscribe([this, &entry](bool) {
        QMetaObject::invokeMethod(
            this, [this, &entry] { OnCanRestart(entry); }, Qt::QueuedConnection);
    });
    viewModel.ErrorLog.Subscribe(
        [](const std::string& text) { qWarning("Training screen: %s", text.c_str()); });
    viewModel.InfoLog.Subscribe(
        [](const std::string& text) { qInfo("Training screen: %s", text.c_str()); });
    // The runtime begins the agents' first episodes.
    board->Agent1().OnEpisodeBegin();
    board->Agent2().OnEpisodeBegin();
}

void LearningController::OnCanRestart(Entry& entry) {
    // The call was queued, so the board may have stopped playing before it arrives.
    if (!entry.board || !entry.viewModel) {
        return;
    }
    const QString errorBefore = _model->Error();
    // Refresh can answer false and still leave a different error, so the error text is compared as
    // well.
    if (_model->Refresh() || _model->Error() != errorBefore) {
        ReportModelError();
        Q_EMIT ModelChanged();
    }
    // The first restart only opens episode 1; from the second on, each one closes a finished
    // episode.
    if (entry.board->Episode() > 0) {
        ++_episodes;
    }
    UseCurrentModel(entry);
    // The view model restarts first, because the board then draws the tokens of the new position.
    entry.viewModel->Restart();
    entry.board->BeginEpisode(entry.modelVersion);
    entry.board->InitializeTokens(entry.viewModel->TokensInfo->Tokens,
                                  entry.board->Agent1().PlayerId);
    Q_EMIT StatisticsChanged();
}

// Between episodes only: the runtime is replaced, never while it is deciding.
void LearningController::UseCurrentModel(Entry& entry) {
    const auto& policy = _model->Current();
    // With an unchanged policy the runtime is kept, and its sampling stream continues across
    // episodes instead of starting over.
    if (entry.runtime && entry.policy == policy) {
        return;
    }
    auto runtime = std::make_unique<AgentRuntime>(policy);
    // Greedy play does not enable sampling. Otherwise board 0 with model 3 gets the seed plus 3,
    // and board 1 with the same model the seed plus 7922.
    if (!_settings.greedy) {
        // Each board and each model its own stream, all repeatable from the one seed.
        runtime->EnableSampling(_seed + static_cast<std::uint64_t>(entry.index) * 7919U +
                                static_cast<std::uint64_t>(_model->Version()));
    }
    // Both agents move to the new runtime before the assignment below destroys the old one, so
    // neither is left pointing at it.
    entry.board->Agent1().SetRuntime(runtime.get());
    entry.board->Agent2().SetRuntime(runtime.get());
    entry.runtime = std::move(runtime);
    entry.policy = policy;
    entry.modelVersion = _model->Version();
}

void LearningController::FixedUpdate() {
    // Pausing skips decisions and runtime steps only; delayed steps already scheduled still run,
    // and so do the model retries.
    if (_paused) {
        return;
    }
    for (auto& entry : _entries) {
        // Passes over boards that still wait for a model and boards that have been stopped.
        if (entry->viewModel && entry->runtime) {
            entry->viewModel->MakeDecision();
            entry->runtime->Step();
        }
    }
}

}  // namespace Zelbar::Learning
