/*
 * Holds the choices for a practice match as indexes into option lists and turns them into rule
 * values. Initialize restores the indexes from the user preferences and RememberRules stores them
 * there. The difficulty also decides which board types are offered, so a change of difficulty has
 * to bring the board index back into range.
 */
#include "Title/Solo/PracticeRulesPanel.h"

#include <stdexcept>

#include "Common/UserPreferences.h"

namespace Zelbar::Title::Solo {

PracticeRulesPanel::PracticeRulesPanel(QQuickItem* parent) : PopupBasePanel(parent) {}

void PracticeRulesPanel::Initialize() {
    // The last rules played, else each drop-down's first option.
    const auto last = Common::UserPreferences::Instance().GetLastPracticeRules();
    // A missing entry counts as 0, and so does an index beyond the list: a saved 5 with 3 options
    // becomes 0.
    const auto restore = [&last](int position, int options) {
        const int index = last.value(position, 0);
        return index >= 0 && index < options ? index : 0;
    };
    _difficultyIndex = restore(0, static_cast<int>(DifficultyOptions().size()));
    _firstSecondIndex = restore(1, static_cast<int>(FirstSecondOptions().size()));
    _timeLimitIndex = restore(2, static_cast<int>(_timeLimitOptions.size()));
    // This has to follow the difficulty, because BoardTypeOptions reads _difficultyIndex. With
    // saved rules 1, 0, 2, 1 only one board is offered, so board index 1 falls back to 0.
    _boardTypeIndex = restore(3, static_cast<int>(BoardTypeOptions().size()));
    Q_EMIT OptionsChanged();
    Q_EMIT SelectionChanged();
}

void PracticeRulesPanel::RememberRules() const {
    // The order has to match the positions that Initialize reads.
    Common::UserPreferences::Instance().SetLastPracticeRules(
        {_difficultyIndex, _firstSecondIndex, _timeLimitIndex, _boardTypeIndex});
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
    // Going from difficulty 0 with board 1 to difficulty 3 cuts the list to one entry; 1 >= 1 then
    // resets the board to 5x6.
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
    // The case numbers follow the order of DifficultyOptions, so a change there has to be made
    // here and in BoardTypeOptions too.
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
