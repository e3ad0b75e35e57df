/*
 * Shows the saved matches as rows for the replays page and opens or deletes one of them.
 * LoadReplay fills _matches from the store, and Rows turns them into maps seen from the signed-in
 * player's side. Each row carries its match's position in _matches, which Open and TapDelete take
 * back as their index. Store errors end up in _errorText, and loading and deleting both finish
 * with Changed so that the page reads everything again.
 */
#include "Title/TabMenu/ReplayList/ReplayListController.h"

#include "Common/Authenticator.h"
#include "Common/Scenes/SceneManager.h"
#include "Common/UI/Color.h"
#include "Match/Replay/ReplayController.h"
#include "Match/Replay/ReplayModel.h"

namespace Zelbar::Title::TabMenu::ReplayList {

using Common::UI::AlertAction;
using Match::Replay::ReplayModel;

namespace {
// Match data holds player ids as std::string, so the id is converted once here for the comparisons
// and for the replay screen.
std::string MyId() {
    return Common::Authenticator::Singleton().GetUserId().toStdString();
}
}  // namespace

void ReplayListController::LoadReplay() {
    try {
        auto entity = ReplayModel::LoadReplay();
        _matches = std::move(entity.Matches);
        // Said until the player leaves the title: the page reloads each time it comes back.
        if (!entity.DamagedFileMovedTo.isEmpty()) {
            //% "The saved replays could not be read. They were set aside and new replays are kept
            // from now on."
            _errorText = qtTrId("Title-ReplayList/Damaged");
        }
    } catch (const Match::Replay::ReplayStoreError& error) {
        qCritical("%s", error.what());
        // Drops the matches of an earlier read, so that no rows stay on the page beside the error.
        _matches.clear();
        _errorText = qtTrId("Title-ReplayList/Damaged");
    }
    Q_EMIT Changed();
}

// The translation ids are written out in each branch because Qt's lupdate finds them only as
// literals. A new match type needs its own branch here.
QString ReplayListController::TypeText(const std::string& type) {
    if (type == "standard") {
        //% "Standard"
        return qtTrId("Title-ReplayList/TypeStandard");
    }
    if (type == "variety") {
        //% "Variety"
        return qtTrId("Title-ReplayList/TypeVariety");
    }
    if (type == "free") {
        //% "Free"
        return qtTrId("Title-ReplayList/TypeFree");
    }
    if (type == "practice") {
        //% "Practice"
        return qtTrId("Title-ReplayList/TypePractice");
    }
    if (type == "room") {
        //% "Room"
        return qtTrId("Title-ReplayList/TypeRoom");
    }
    // An unknown type gets an empty text; its row is still shown.
    return {};
}

QVariantList ReplayListController::Rows() const {
    QVariantList rows;
    const auto myId = MyId();
    for (std::size_t i = 0; i < _matches.size(); ++i) {
        const auto& match = _matches[i];
        // The size is checked as well as the id, because the row needs exactly one opponent to
        // describe.
        if (match.players.size() != 2 || !match.players.Contains(myId)) {
            continue;  // not this player's match: it cannot be shown from this side
        }
        const auto& opponent = match.GetOpponentEntity(myId);
        // Counts only when the match is no repetition: below, isRepetition is asked first for both
        // the text and the colour, so a repetition reads DRAW whatever winner holds.
        const bool won = match.winner == myId;
        // The index is the position in _matches and not the row number. If the second of three
        // matches is skipped, the two rows carry 0 and 2, and Open and TapDelete still reach the
        // right match.
        rows.append(
            QVariantMap{{QStringLiteral("index"), static_cast<int>(i)},
                        {QStringLiteral("opponentName"), QString::fromStdString(opponent.name)},
                        {QStringLiteral("isShinyName"), opponent.isShinyName},
                        {QStringLiteral("gradeId"),
                         QString::fromStdString(opponent.currentGradeId.value_or("0"))},
                        {QStringLiteral("rating"), QString::number(opponent.ratingCurrent)},
                        {QStringLiteral("typeText"), TypeText(match.type)},
                        {QStringLiteral("resultText"), match.isRepetition ? QStringLiteral("DRAW")
                                                       : won              ? QStringLiteral("WIN")
                                                                          : QStringLiteral("LOSE")},
                        {QStringLiteral("resultColor"), match.isRepetition ? QColor(Qt::white)
                                                        : won ? Common::UI::Color::WinTextColor
                                                              : Common::UI::Color::LoseTextColor}});
    }
    return rows;
}

// Counts every saved match, including those that Rows skips, since the limit applies to what is
// stored.
QString ReplayListController::CountText() const {
    return QStringLiteral("%1/%2").arg(_matches.size()).arg(ReplayModel::MaxCount);
}

void ReplayListController::Open(int index) {
    if (index < 0 || index >= static_cast<int>(_matches.size()) || Scenes() == nullptr) {
        return;
    }
    // The callback gets its own copies of the match and the id and does not capture this, so it
    // needs neither this controller nor an unchanged _matches when it runs.
    const auto match = _matches.at(static_cast<std::size_t>(index));
    const auto myId = MyId();
    Scenes()->LoadScene(
        QStringLiteral("ReplayScene"), [match, myId](const Common::Scenes::Scene& scene) {
            // If the scene has no controller of that name and type, the scene opens without match
            // data being set.
            if (auto* replay = scene.FindController<Match::Replay::ReplayController>(
                    QStringLiteral("ReplayController"))) {
                replay->SetEssentialData(match, myId);
            }
        });
}

void ReplayListController::TapDelete(int index) {
    if (index < 0 || index >= static_cast<int>(_matches.size()) || !_alertPanel) {
        return;
    }
    // The match itself is kept for the delete action, not its index: the list may be reloaded
    // while the alert is open, and the index could then mean another match.
    const auto match = _matches.at(static_cast<std::size_t>(index));
    _alertPanel->SetTitleBodyActions(
        //% "Delete Replay"
        qtTrId("Title-ReplayList/DeleteAlertTitle"),
        //% "Do you want to delete this replay?"
        qtTrId("Title-ReplayList/DeleteAlertMessage"),
        //% "Delete"
        AlertAction{qtTrId("Title-ReplayList/Delete"),
                    [this, match] {
                        _alertPanel->Hide();
                        Delete(match);
                    }},
        AlertAction{qtTrId("Common/Cancel"), [this] { _alertPanel->Hide(); }});
    _alertPanel->Show();
}

void ReplayListController::Delete(const Match::MatchEntity& match) {
    try {
        // The list is taken from what the store returns after the deletion, so the page and the
        // store agree. If DeleteMatch throws, the assignment does not happen and the old rows
        // stay.
        _matches = ReplayModel::DeleteMatch(match).Matches;
    } catch (const Match::Replay::ReplayStoreError& error) {
        qCritical("%s", error.what());
        //% "The replay could not be deleted."
        _errorText = qtTrId("Title-ReplayList/DeleteFailed");
    }
    Q_EMIT Changed();
}

}  // namespace Zelbar::Title::TabMenu::ReplayList
