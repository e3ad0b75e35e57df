/*
 * Gives QML the settings page's state and actions: the actions change a setting or start a backend
 * call, and the properties are read again on the shared Changed signal. Music, effects, language
 * and link state are looked up on each read, while the section, the busy flag and the supporters
 * are kept here. The two panels are set from QML and may be absent.
 */
#pragma once

#include <QPointer>
#include <QStringList>

#include "Common/Scenes/SceneController.h"
#include "Common/UI/AlertPanel.h"
#include "Common/UI/LoadingPanel.h"

namespace Zelbar::Title::TabMenu::Settings {

// The settings page: music, effects and language; the Google account; the supporters.
class SettingsController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Zelbar::Common::UI::AlertPanel* alertPanel MEMBER _alertPanel)
    Q_PROPERTY(Zelbar::Common::UI::LoadingPanel* loadingPanel MEMBER _loadingPanel)
    Q_PROPERTY(int section READ Section NOTIFY Changed)
    Q_PROPERTY(bool musicOn READ MusicOn NOTIFY Changed)
    Q_PROPERTY(bool effectsOn READ EffectsOn NOTIFY Changed)
    Q_PROPERTY(QStringList languages READ Languages CONSTANT)
    Q_PROPERTY(int languageIndex READ LanguageIndex NOTIFY Changed)
    Q_PROPERTY(bool linkedWithGoogle READ LinkedWithGoogle NOTIFY Changed)
    Q_PROPERTY(bool googleOffered READ GoogleOffered NOTIFY Changed)
    Q_PROPERTY(bool busy READ Busy NOTIFY Changed)
    Q_PROPERTY(QStringList sponsorNames READ SponsorNames NOTIFY Changed)
    Q_PROPERTY(bool sponsorsLoaded READ SponsorsLoaded NOTIFY Changed)

public:
    // Section numbers as SelectSection receives them. IndexCredit is also the upper bound there,
    // so a section added after it needs that check moved too.
    static constexpr int IndexAccount = 1;
    static constexpr int IndexCredit = 2;

    using SceneController::SceneController;

    void Start() override;

    Q_INVOKABLE void SelectSection(int index);
    Q_INVOKABLE void SetMusic(bool on);
    Q_INVOKABLE void SetEffects(bool on);
    Q_INVOKABLE void ChooseLanguage(int index);
    Q_INVOKABLE void LinkAccount();

    int Section() const { return _section; }
    bool MusicOn() const;
    bool EffectsOn() const;
    // The property is declared CONSTANT, so Changed does not make QML read this list again; only
    // languageIndex follows a change.
    QStringList Languages() const;
    int LanguageIndex() const;
    bool LinkedWithGoogle() const;
    bool GoogleOffered() const { return _googleOffered; }
    bool Busy() const { return _busy; }
    QStringList SponsorNames() const { return _sponsorNames; }
    bool SponsorsLoaded() const { return _sponsorsLoaded; }

Q_SIGNALS:
    void Changed();

private:
    void GetSponsors();
    void AskWhetherGoogleIsOffered();
    void LogInToLinkedPlayer();
    void Alert(const QString& title, const QString& body);
    // The account is another one now: the title starts again with it.
    void RestartAlert();
    void SetBusy(bool busy);

    // Null until QML sets it, and null again once the panel is destroyed. The methods therefore
    // test it before they build an alert, and without a panel no question is asked.
    QPointer<Common::UI::AlertPanel> _alertPanel;
    QPointer<Common::UI::LoadingPanel> _loadingPanel;
    int _section = 0;
    // True from the start of a Google call until its answer or failure; see SetBusy.
    bool _busy = false;
    bool _googleOffered = false;  // until the backend says it accepts Google accounts
    // Both sponsor flags are false before the first read and after a failed one, which is what
    // allows another try. They are not true together.
    bool _sponsorsLoading = false;
    bool _sponsorsLoaded = false;
    // One flat list, platinum names first and bronze last; it does not record where one group ends
    // and the next begins.
    QStringList _sponsorNames;
};

}  // namespace Zelbar::Title::TabMenu::Settings
