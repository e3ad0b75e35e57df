#pragma once

#include "Common/Scenes/SceneController.h"

namespace Zelbar::Title::TabMenu {

// The tab menu: six pages behind one strip of toggles, a tab bar of page titles and the page
// area, both of which scroll and snap to a page. Scrolling either one carries the other along to
// the same place (positions run from 0 at the first page to 1 at the last), except into an area
// that is snapping on its own, which would otherwise be pulled back from the page it is settling
// on.
class TabMenuController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ Page NOTIFY PageChanged)
    Q_PROPERTY(bool tabBarSnapping READ TabBarSnapping NOTIFY SnappingChanged)
    Q_PROPERTY(bool contentSnapping READ ContentSnapping NOTIFY SnappingChanged)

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
    // A toggle switched on: both areas snap to its page.
    Q_INVOKABLE void MoveTo(int page);

    Q_INVOKABLE void TabBarScrolled(double position);
    Q_INVOKABLE void ContentScrolled(double position);
    Q_INVOKABLE void TabBarSnapStarted();
    Q_INVOKABLE void ContentSnapStarted();
    // Either area came to rest on a page.
    Q_INVOKABLE void SnapFinished(int page);

    static constexpr double PositionOf(int page) {
        return static_cast<double>(page) / static_cast<double>(HelpsTabIndex);
    }

    int Page() const { return _page; }
    bool TabBarSnapping() const { return _tabBarSnapping; }
    bool ContentSnapping() const { return _contentSnapping; }

Q_SIGNALS:
    void PageChanged();
    void SnappingChanged();
    // A page came into view; its content loads then.
    void Activated(int page);
    // The areas are to scroll there now, without snapping.
    void TabBarPositionRequested(double position);
    void ContentPositionRequested(double position);
    // Both areas are to snap to that page.
    void SnapRequested(int page);

private:
    void SetSnapping(bool tabBar, bool content);
    void SetPage(int page);

    int _page = PlayerTabIndex;
    bool _tabBarSnapping = false;
    bool _contentSnapping = false;
    double _tabBarPosition = 0.0;
    double _contentPosition = 0.0;
};

}  // namespace Zelbar::Title::TabMenu
