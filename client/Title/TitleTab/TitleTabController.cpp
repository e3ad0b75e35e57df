/*
 * Keeps the lit tab in step with the view shown and the rated mode. A tap lights its tab at once
 * and submits a navigation event; changes of view come back through FollowView and changes of mode
 * through the bus. The two rated tabs share the home view, so _modeTab remembers which of them
 * stands for it.
 */
#include "Title/TitleTab/TitleTabController.h"

#include "Common/MessageBus.h"
#include "Common/Navigation/Navigation.h"
#include "Title/Start/LanguageFontLoadedMessage.h"
#include "Title/TitleModeMessage.h"

namespace Zelbar::Title::TitleTab {

using Common::Navigation::Navigation;

void TitleTabController::Start() {
    auto& bus = Common::MessageBus::Default();
    _disposables.Add(bus.Subscribe<TitleModeMessage>([this](const TitleModeMessage& message) {
        if (message.Mode == TitleMode::Variety || message.Mode == TitleMode::Standard) {
            _modeTab =
                message.Mode == TitleMode::Variety ? TabType::VarietyMatch : TabType::StandardMatch;
            // Lights the new mode's tab only while the home view shows; in Room or Solo the mode
            // is just remembered.
            FollowView(Navigation::Instance().ActiveState());
        }
    }));
    // The bar lights the tab of the view shown, however the view was reached.
    _disposables.Add(connect(&Navigation::Instance(), &Navigation::ActiveStateChanged, this,
                             &TitleTabController::FollowView));
    FollowView(Navigation::Instance().ActiveState());
}

void TitleTabController::FollowView(const QString& state) {
    if (state == u"Room") {
        Select(TabType::RoomMatch);
    } else if (state == u"Solo") {
        Select(TabType::SoloMode);
    } else if (state == u"Home") {
        Select(_modeTab);
    }
}

void TitleTabController::OnDisable() {
    _disposables.Dispose();
}

void TitleTabController::TapTab(int tabType) {
    if (tabType < 0 || tabType > static_cast<int>(TabType::SoloMode)) {
        return;
    }
    const auto type = static_cast<TabType>(tabType);
    if (type == TabType::StandardMatch || type == TabType::VarietyMatch) {
        // Set before the event below: reaching Home makes FollowView light _modeTab, which would
        // otherwise still be the other mode's tab.
        _modeTab = type;
    }
    Select(type);
    auto& navigation = Navigation::Instance();
    switch (type) {
        case TabType::StandardMatch:
        case TabType::VarietyMatch:
            navigation.SubmitEvent(Navigation::OpenHomeTab);
            Common::MessageBus::Default().Publish(TitleModeMessage{
                type == TabType::StandardMatch ? TitleMode::Standard : TitleMode::Variety});
            break;
        case TabType::RoomMatch:
            navigation.SubmitEvent(Navigation::OpenRoomTab);
            break;
        case TabType::SoloMode:
            navigation.SubmitEvent(Navigation::OpenSoloTab);
            break;
    }
}

void TitleTabController::ViewEnabled(bool enabled) {
    const bool before = BarVisible();
    // Going from one view to another as 1, 2, 1 emits nothing, while 1, 0, 1 hides the bar and
    // shows it again. The floor at 0 keeps an unmatched false from cancelling the next true.
    _enabledViews = std::max(0, _enabledViews + (enabled ? 1 : -1));
    if (before != BarVisible()) {
        Q_EMIT BarVisibleChanged();
    }
}

void TitleTabController::Select(TabType type) {
    if (type != _selected) {
        _selected = type;
        Q_EMIT SelectedTabChanged();
    }
}

}  // namespace Zelbar::Title::TitleTab
