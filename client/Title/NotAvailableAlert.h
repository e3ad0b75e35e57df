#pragma once

#include <QPointer>
#include <functional>

#include "Common/UI/AlertPanel.h"

namespace Zelbar::Title {

// Tells the player that an online mode cannot be played in this version.
inline void ShowNotAvailableAlert(const QPointer<Common::UI::AlertPanel>& alert,
                                  std::function<void()> afterwards) {
    if (!alert) {
        return;
    }
    alert->SetTitleBodyActions(
        //% "Not available yet"
        qtTrId("Title/NotAvailableTitle"),
        //% "Online matches are not available in this version. Solo play works offline."
        qtTrId("Title/NotAvailableBody"),
        //% "OK"
        Common::UI::AlertAction{qtTrId("Common/OK"), [alert, afterwards] {
                                    if (alert) {
                                        alert->Hide();
                                    }
                                    if (afterwards) {
                                        afterwards();
                                    }
                                }});
    alert->Show();
}

}  // namespace Zelbar::Title
