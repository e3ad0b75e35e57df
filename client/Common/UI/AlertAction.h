#pragma once

#include <QString>
#include <functional>

namespace Zelbar::Common::UI {

// A button of an alert: its text and what a tap does.
struct AlertAction {
    QString Title;
    std::function<void()> Action;
};

}  // namespace Zelbar::Common::UI
