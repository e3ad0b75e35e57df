/*
 * Runs the settings page: it switches sections, passes sound and language choices on, links a
 * Google account and reads the supporters' names. Sound, language and link state live in shared
 * objects and are read from there each time; this class keeps only the page's own state. Choices
 * with consequences go through the one alert panel, whose actions carry on the work. Backend calls
 * answer later, and their handlers update the state and emit Changed. SetBusy brackets the account
 * calls, so that only one runs at a time.
 */
#include "Title/TabMenu/Settings/SettingsController.h"

#include "Common/Authenticator.h"
#include "Common/Backend/BackendError.h"
#include "Common/DocumentStoreClient.h"
#include "Common/LanguageManager.h"
#include "Common/Scenes/SceneManager.h"
#include "Common/UserPreferences.h"

namespace Zelbar::Title::TabMenu::Settings {

using Common::Authenticator;
using Common::UI::AlertAction;

namespace {
// Field names in the sponsors document. Their order here is the order in which the groups' names
// are listed.
const QStringList SponsorGroups = {QStringLiteral("platinumSponsors"),
                                   QStringLiteral("goldSponsors"), QStringLiteral("silverSponsors"),
                                   QStringLiteral("bronzeSponsors")};
}

void SettingsController::Start() {
    AskWhetherGoogleIsOffered();
}

// Asked again on each visit of the account section: the backend may have been unreachable.
void SettingsController::AskWhetherGoogleIsOffered() {
    // Until an answer arrives the last one stands, which is false at the beginning.
    Authenticator::Singleton().OffersGoogle().then(this, [this](bool offered) {
        _googleOffered = offered;
        Q_EMIT Changed();
    });
}

void SettingsController::SelectSection(int index) {
    // Valid sections run from 0 to IndexCredit, so 3 or -1 leaves the page where it is.
    if (index < 0 || index > IndexCredit) {
        return;
    }
    _section = index;
    // Emitted before the requests below, so the page changes section at once and their results
    // follow with a Changed of their own.
    Q_EMIT Changed();
    if (index == IndexAccount) {
        AskWhetherGoogleIsOffered();
    }
    // The names are read on the first visit only. A failed read leaves _sponsorsLoaded false, so
    // choosing the section again makes another try.
    if (index == IndexCredit && !_sponsorsLoaded) {
        GetSponsors();
    }
}

bool SettingsController::MusicOn() const {
    return Common::UserPreferences::Instance().BGMEnabled();
}

bool SettingsController::EffectsOn() const {
    return Common::UserPreferences::Instance().SEEnabled();
}

// The selector's button has played the click already, before the switch: once, audible when
// effects are being turned off and silent when they are being turned on.
void SettingsController::SetMusic(bool on) {
    // The preference is written before the signal, because MusicOn reads it back when the page
    // asks again.
    Common::UserPreferences::Instance().SetBGMEnabled(on);
    Q_EMIT Changed();
}

void SettingsController::SetEffects(bool on) {
    Common::UserPreferences::Instance().SetSEEnabled(on);
    Q_EMIT Changed();
}

QStringList SettingsController::Languages() const {
    return Common::LanguageManager::DisplayNames();
}

int SettingsController::LanguageIndex() const {
    auto* language = Common::LanguageManager::Instance();
    // Found by display name; the result is -1 if the current name is not in the list, and 0 when
    // there is no language manager.
    return language ? Languages().indexOf(language->CurrentLanguage().displayName) : 0;
}

void SettingsController::ChooseLanguage(int index) {
    auto* language = Common::LanguageManager::Instance();
    // The same index is compared with a position in Languages and used on LanguageEntities, so
    // both lists must have the same order. Choosing the language already in use, for example index
    // 1 while LanguageIndex is 1, asks nothing.
    if (language == nullptr || index < 0 || index >= language->LanguageEntities().size() ||
        index == LanguageIndex() || !_alertPanel) {
        Q_EMIT Changed();  // the selector shows the current language again
        return;
    }
    // The name is copied into the action, because the change happens only when the player
    // confirms.
    const auto name = language->LanguageEntities()[index].name;
    _alertPanel->SetTitleBodyActions(
        //% "Change the language"
        qtTrId("Settings/RestartAlertTitle"),
        //% "The game restarts in the new language."
        qtTrId("Settings/RestartAlertBody"),
        //% "Restart"
        AlertAction{qtTrId("Settings/RestartButtonLabel"),
                    [this, language, name] {
                        _alertPanel->Hide();
                        // The language is changed before the title scene is loaded, so that the
                        // title is built with the new one.
                        language->ChangeCurrentLanguage(name);
                        if (auto* scenes = Scenes()) {
                            scenes->LoadScene(QStringLiteral("TitleScene"));
                        }
                    }},
        //% "Cancel"
        AlertAction{qtTrId("Common/Cancel"), [this] {
                        _alertPanel->Hide();
                        Q_EMIT Changed();
                    }});
    _alertPanel->Show();
}

bool SettingsController::LinkedWithGoogle() const {
    return Authenticator::Singleton().IsLoggedInWithGoogle();
}

void SettingsController::SetBusy(bool busy) {
    // The flag is set even without a loading panel, since LinkAccount relies on it to refuse a
    // second start. Every outcome of a backend call has to come back here with false, or linking
    // stays blocked.
    _busy = busy;
    // The browser's sign-in can take minutes: the player sees that it is under way.
    if (_loadingPanel) {
        if (busy) {
            _loadingPanel->Show(Common::UI::LoadingPanel::DefaultMessage());
        } else {
            _loadingPanel->Hide();
        }
    }
    Q_EMIT Changed();
}

void SettingsController::LinkAccount() {
    // A second tap during a running sign-in is ignored, and so is one on an account that is
    // already linked.
    if (_busy || LinkedWithGoogle()) {
        return;
    }
    SetBusy(true);
    Authenticator::Singleton()
        .LinkWithGoogle()
        .then(this,
              [this](Authenticator::AccountLinkResultType result) {
                  // The loading panel is hidden first, so that it does not cover an alert opened
                  // by the cases below.
                  SetBusy(false);
                  switch (result) {
                      case Authenticator::AccountLinkResultType::Succeed:
                          RestartAlert();
                          break;
                      case Authenticator::AccountLinkResultType::AlreadyLinked:
                          LogInToLinkedPlayer();
                          break;
                      case Authenticator::AccountLinkResultType::Canceled:
                          break;  // the player left the browser: back to the settings quietly
                  }
              })
        .onFailed(this, [this](const Common::Backend::BackendError& error) {
            // The player gets a general message; the error's own text goes to the log only.
            SetBusy(false);
            qWarning("Linking the account failed: %s", error.what());
            //% "Linking the account failed. Please try again later."
            Alert(qtTrId("Alerts/ErrorTitle"), qtTrId("Settings/AccountLinkFailed"));
        });
}

void SettingsController::LogInToLinkedPlayer() {
    if (!_alertPanel) {
        return;
    }
    _alertPanel->SetTitleBodyActions(
        //% "Account Already Linked"
        qtTrId("Settings/AccountAlreadyLinkedTitle"),
        //% "This Google account is already linked to another player. Sign in as that player?"
        qtTrId("Settings/AccountAlreadyLinkedBody"),
        //% "Sign in with Google"
        AlertAction{qtTrId("Settings/AccountLoginWithGoogle"),
                    [this] {
                        _alertPanel->Hide();
                        // The linking attempt has already cleared the busy state, so it is set
                        // again for this second trip to the browser.
                        SetBusy(true);
                        Authenticator::Singleton()
                            .LoginWithGoogle()
                            .then(this,
                                  [this](bool switched) {
                                      SetBusy(false);
                                      // A sign-in that ends without switching the player is
                                      // reported with the same message as one that fails.
                                      if (switched) {
                                          RestartAlert();
                                      } else {
                                          Alert(qtTrId("Alerts/ErrorTitle"),
                                                qtTrId("Settings/AccountLinkFailed"));
                                      }
                                  })
                            .onFailed(this, [this](const Common::Backend::BackendError& error) {
                                SetBusy(false);
                                qWarning("Signing in with Google failed: %s", error.what());
                                Alert(qtTrId("Alerts/ErrorTitle"),
                                      qtTrId("Settings/AccountLinkFailed"));
                            });
                    }},
        //% "Cancel"
        AlertAction{qtTrId("Common/Cancel"), [this] { _alertPanel->Hide(); }});
    _alertPanel->Show();
}

void SettingsController::RestartAlert() {
    if (!_alertPanel) {
        return;
    }
    // There is one action and no cancel: the player moves on to the title scene. Both a new link
    // and a sign-in as the linked player end here with the same text.
    _alertPanel->SetTitleBodyActions(
        //% "Account Linked"
        qtTrId("Settings/AccountLinkSucceedTitle"),
        //% "Your account is now linked."
        qtTrId("Settings/AccountLinkSucceedBody"),
        //% "Restart"
        AlertAction{qtTrId("Settings/RestartButtonLabel"), [this] {
                        _alertPanel->Hide();
                        if (auto* scenes = Scenes()) {
                            scenes->LoadScene(QStringLiteral("TitleScene"));
                        }
                    }});
    _alertPanel->Show();
}

void SettingsController::Alert(const QString& title, const QString& body) {
    if (!_alertPanel) {
        return;
    }
    // An empty title is passed on as no title at all; GetSponsors uses this for its connection
    // message.
    _alertPanel->SetTitleBodyActions(
        title.isEmpty() ? std::optional<QString>() : title, body,
        //% "OK"
        AlertAction{qtTrId("Common/OK"), [this] { _alertPanel->Hide(); }});
    _alertPanel->Show();
}

void SettingsController::GetSponsors() {
    // SelectSection checks only whether the names are loaded, so this keeps a quick return to the
    // section from sending a second request.
    if (_sponsorsLoading) {
        return;
    }
    _sponsorsLoading = true;
    Common::DocumentStoreClient::GetOne(QStringLiteral("sponsors"), QStringLiteral("sponsors"))
        .then(this,
              [this](const std::optional<QJsonObject>& document) {
                  _sponsorsLoading = false;
                  // Set for a missing document too, so an empty answer is final and is not asked
                  // for again.
                  _sponsorsLoaded = true;
                  _sponsorNames.clear();
                  // No document yet means nobody to thank yet.
                  for (const auto& group : SponsorGroups) {
                      // A missing document or group turns into an empty object and the loop adds
                      // nothing. QJsonObject goes through its keys in sorted order, so within a
                      // group the names follow the member keys and not the names themselves.
                      const auto members = document.value_or(QJsonObject()).value(group).toObject();
                      for (auto it = members.begin(); it != members.end(); ++it) {
                          _sponsorNames.append(
                              it.value().toObject().value(QStringLiteral("playerName")).toString());
                      }
                  }
                  Q_EMIT Changed();
              })
        .onFailed(this, [this](const Common::Backend::BackendError& error) {
            // Only the loading flag is cleared; with _sponsorsLoaded still false, the next visit
            // to the section reads again.
            _sponsorsLoading = false;
            qWarning("The supporters could not be read: %s", error.what());
            //% "Connection failed."
            Alert({}, qtTrId("Alerts/ConnectionFailed"));
            Q_EMIT Changed();
        });
}

}  // namespace Zelbar::Title::TabMenu::Settings
