#pragma once

#include "Common/Scenes/SceneController.h"

namespace Zelbar::Title::TabMenu {

// The tab menu: six pages behind one strip of toggles.
class TabMenuController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ Page NOTIFY PageChanged)

public:
    static constexpr int PlayerTabIndex = 0;
    static constexpr int RankingTabIndex = 1;
    static constexpr int RecordTabIndex = 2;
    static constexpr int ReplayTabIndex = 3;
    static constexpr int SettingsTabIndex = 4;
    static constexpr int HelpsTabIndex = 5;

    using SceneController::SceneController;

    Q_INVOKABLE void Open(int page);
    Q_INVOKABLE void Close();
    Q_INVOKABLE void TappedPlayer() { MoveTo(PlayerTabIndex); }
    Q_INVOKABLE void TappedRanking() { MoveTo(RankingTabIndex); }
    Q_INVOKABLE void TappedRecord() { MoveTo(RecordTabIndex); }
    Q_INVOKABLE void TappedReplay() { MoveTo(ReplayTabIndex); }
    Q_INVOKABLE void TappedSetting() { MoveTo(SettingsTabIndex); }
    Q_INVOKABLE void TappedHelp() { MoveTo(HelpsTabIndex); }
    Q_INVOKABLE void MoveTo(int page);

    int Page() const { return _page; }

Q_SIGNALS:
    void PageChanged();
    // A page came into view; its content loads then.
    void Activated(int page);

private:
    int _page = PlayerTabIndex;
};

}  // namespace Zelbar::Title::TabMenu
