#pragma once

#include <QPointer>

#include "Common/Streams/DisposalGroup.h"
#include "Match/Solo/ReadyForSoloMatchController.h"
#include "Title/RecordsMessage.h"
#include "Title/Solo/PracticeRulesPanel.h"

namespace Zelbar::Title::Solo {

// The way into solo play from the first screen: the practice rules panel, and the tutorial
// match when the title asks for it.
class SoloModeController : public Zelbar::Match::Solo::ReadyForSoloMatchController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        Zelbar::Title::Solo::PracticeRulesPanel* practiceRulesPanel MEMBER _practiceRulesPanel)

public:
    explicit SoloModeController(QObject* parent = nullptr);

    void Start() override;
    void OnDisable() override;

    Q_INVOKABLE void TapPractice();
    Q_INVOKABLE void TapTutorial();
    void StartPractice();
    void StartTutorial();
    // The tutorial's rules and a practice match's, from the panel's choice.
    static Zelbar::Match::Solo::SoloMatchRuleEntity TutorialRule();
    Zelbar::Match::Solo::SoloMatchRuleEntity PracticeRule() const;
    // The variety record when its rating is strictly higher, else the standard one.
    static const Zelbar::Common::Player::RecordEntity& GetHigherRecord(
        const RecordsMessage& records);
    // The rating solo matches are made and saved with, from the records of the start-up.
    int PlayerRating() const { return _rating; }
    bool RecordsLoaded() const { return _recordsLoaded; }

private:
    QPointer<PracticeRulesPanel> _practiceRulesPanel;
    int _rating = 0;
    // Until the records are read the practice button does nothing.
    bool _recordsLoaded = false;
    Zelbar::Common::Streams::DisposalGroup _disposables;
};

}  // namespace Zelbar::Title::Solo
