/*
 * Keeps the tab bar and the page area in step by passing scroll positions between them. A scroll
 * report stores its own area's position and is then forwarded, unless the other area is snapping
 * or already there. MoveTo marks both areas as snapping, and SnapFinished releases both.
 */
#include "Title/TabMenu/TabMenuController.h"

#include "Common/Navigation/Navigation.h"

namespace Zelbar::Title::TabMenu {

using Common::Navigation::Navigation;

void TabMenuController::Open(int page) {
    Navigation::Instance().SubmitEvent(Navigation::OpenTabMenu);
    MoveTo(page);
}

void TabMenuController::Close() {
    Navigation::Instance().SubmitEvent(Navigation::CloseView);
}

namespace {
// Below this the areas already agree: a follower's own echo is not sent back.
constexpr double SamePosition = 1e-4;
}  // namespace

void TabMenuController::MoveTo(int page) {
    if (page < PlayerTabIndex || page > HelpsTabIndex) {
        return;
    }
    // The flags are raised before SnapRequested, so scroll reports made during the snap are stored
    // but not forwarded. Page 2 of 0 to 5 lies at position 0.4.
    SetSnapping(true, true);
    SetPage(page);
    _tabBarPosition = PositionOf(page);
    _contentPosition = PositionOf(page);
    Q_EMIT SnapRequested(page);
}

void TabMenuController::TabBarScrolled(double position) {
    _tabBarPosition = position;
    if (_contentSnapping || qAbs(position - _contentPosition) < SamePosition) {
        return;
    }
    // Storing the target before asking for it ends the exchange: after a scroll to 0.3 both
    // positions are 0.3, so the content's own report of 0.3 is not sent back.
    _contentPosition = position;
    Q_EMIT ContentPositionRequested(position);
}

void TabMenuController::ContentScrolled(double position) {
    _contentPosition = position;
    if (_tabBarSnapping || qAbs(position - _tabBarPosition) < SamePosition) {
        return;
    }
    _tabBarPosition = position;
    Q_EMIT TabBarPositionRequested(position);
}

void TabMenuController::TabBarSnapStarted() {
    SetSnapping(true, _contentSnapping);
}

void TabMenuController::ContentSnapStarted() {
    SetSnapping(_tabBarSnapping, true);
}

void TabMenuController::SnapFinished(int page) {
    if (page < PlayerTabIndex || page > HelpsTabIndex) {
        return;
    }
    SetSnapping(false, false);
    SetPage(page);
    // Sent even when the page is the same as before, unlike PageChanged.
    Q_EMIT Activated(page);
}

void TabMenuController::SetSnapping(bool tabBar, bool content) {
    if (tabBar != _tabBarSnapping || content != _contentSnapping) {
        _tabBarSnapping = tabBar;
        _contentSnapping = content;
        Q_EMIT SnappingChanged();
    }
}

void TabMenuController::SetPage(int page) {
    if (page != _page) {
        _page = page;
        Q_EMIT PageChanged();
    }
}

}  // namespace Zelbar::Title::TabMenu
