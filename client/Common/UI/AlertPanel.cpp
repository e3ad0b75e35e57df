#include "Common/UI/AlertPanel.h"

namespace Zelbar::Common::UI {

AlertPanel::AlertPanel(QQuickItem* parent) : PopupBasePanel(parent) {}

void AlertPanel::SetTitleBodyActions(const std::optional<QString>& title,
                                     const std::optional<QString>& message, AlertAction rightAction,
                                     std::optional<AlertAction> leftAction1,
                                     std::optional<AlertAction> leftAction2) {
    // Every earlier callback goes: only the actions given now can run.
    _title = title;
    _message = message;
    _right = std::move(rightAction);
    _left1 = std::move(leftAction1);
    _left2 = std::move(leftAction2);
    Q_EMIT Changed();
}

void AlertPanel::Run(const std::optional<AlertAction>& action) {
    if (action && action->Action) {
        const auto callback = action->Action;  // the action may set the alert up again
        callback();
    }
}

void AlertPanel::TapRight() {
    Run(_right);
}
void AlertPanel::TapLeft1() {
    Run(_left1);
}
void AlertPanel::TapLeft2() {
    Run(_left2);
}

}  // namespace Zelbar::Common::UI
