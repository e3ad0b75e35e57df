#include "Title/Solo/PracticeRulesPanel.h"

#include <stdexcept>

namespace Zelbar::Title::Solo {

PracticeRulesPanel::PracticeRulesPanel(QQuickItem* parent) : PopupBasePanel(parent) {}

void PracticeRulesPanel::Initialize() {
    _difficultyIndex = 0;
    _firstSecondIndex = 0;
    _timeLimitIndex = 0;
    _boardTypeIndex = 0;
    Q_EMIT OptionsChanged();
    Q_EMIT SelectionChanged();
}

QStringList PracticeRulesPanel::DifficultyOptions() const {
    //% "Easy"
    return {qtTrId("Title-Rules/DifficultyEasy"),
            //% "Normal"
            qtTrId("Title-Rules/DifficultyNormal"),
            //% "Monte Carlo"
            qtTrId("Title-Rules/DifficultyMonteCarlo"),
            //% "Hard"
            qtTrId("Title-Rules/DifficultyHard")};
}

QStringList PracticeRulesPanel::FirstSecondOptions() const {
    //% "Random"
    return {qtTrId("Title-Rules/Random"),
            //% "First"
            qtTrId("Title-Rules/First"),
            //% "Second"
            qtTrId("Title-Rules/Second")};
}

std::optional<bool> PracticeRulesPanel::GetIsFirst() const {
    switch (_firstSecondIndex) {
        case 1:
            return true;
        case 2:
            return false;
        default:
            return std::nullopt;
    }
}

int PracticeRulesPanel::GetTimeLimit() const {
    bool ok = false;
    const int seconds = _timeLimitOptions.value(_timeLimitIndex).toInt(&ok);
    if (!ok) {
        throw std::invalid_argument("The time limit is not a number");
    }
    return seconds;
}

QStringList PracticeRulesPanel::BoardTypeOptions() const {
    const bool policyOnly = _difficultyIndex == 1 || _difficultyIndex == 3;
    return policyOnly ? _boardTypeOptions.mid(0, 1) : _boardTypeOptions;
}

void PracticeRulesPanel::SetDifficultyIndex(int index) {
    if (index == _difficultyIndex) {
        return;
    }
    _difficultyIndex = index;
    if (_boardTypeIndex >= BoardTypeOptions().size()) {
        _boardTypeIndex = 0;
    }
    Q_EMIT OptionsChanged();
    Q_EMIT SelectionChanged();
}

QString PracticeRulesPanel::GetBoardType() const {
    const auto options = BoardTypeOptions();
    return options.value(_boardTypeIndex, options.first());
}

QString PracticeRulesPanel::GetDifficulty() const {
    switch (_difficultyIndex) {
        case 0:
            return DifficultyEasy;
        case 1:
            return DifficultyNormal;
        case 2:
            return DifficultyMonteCarlo;
        case 3:
            return DifficultyHard;
        default:
            throw std::invalid_argument("Undefined difficulty");
    }
}

}  // namespace Zelbar::Title::Solo
