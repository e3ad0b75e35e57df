/*
 * Turns a result message into the texts, colours and flags that the result panel binds to.
 * Initialize fills in the result, while ShowButtons and SetNotice change their own fields and may
 * come before or after it.
 */
#include "Match/Result/ResultBaseView.h"

#include "Common/UI/Color.h"

namespace Zelbar::Match::Result {

using Zelbar::Common::UI::Color;

ResultBaseView::ResultBaseView(QObject* parent) : QObject(parent) {}

void ResultBaseView::Initialize(const MatchResultMessage& resultMessage) {
    // A draw takes precedence: IsRepetition with IsWin still set gives the DRAW headline.
    if (resultMessage.IsRepetition) {
        //% "DRAW"
        _resultText = qtTrId("Match/ResultDraw");
        _resultColor = DrawColor;
    } else if (resultMessage.IsWin) {
        //% "YOU WIN"
        _resultText = qtTrId("Match/ResultWin");
        _resultColor = Color::WinTextColor;
    } else {
        //% "YOU LOSE"
        _resultText = qtTrId("Match/ResultLose");
        _resultColor = Color::LoseTextColor;
    }
    _perfectGameEffectsVisible = resultMessage.IsWin && resultMessage.IsPerfectGame;
    _reasonVisible = resultMessage.ResultReason.has_value();
    _reasonText = resultMessage.ResultReason.value_or(QString());
    _shown = true;
    // Emitted once, after all fields are set, so bindings do not read a half-filled result.
    Q_EMIT Changed();
}

void ResultBaseView::ShowButtons(bool withAgain) {
    _buttonsVisible = true;
    _againVisible = withAgain;
    Q_EMIT Changed();
}

void ResultBaseView::SetNotice(const QString& notice) {
    _notice = notice;
    Q_EMIT Changed();
}

}  // namespace Zelbar::Match::Result
