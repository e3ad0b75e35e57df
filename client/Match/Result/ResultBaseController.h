#pragma once

#include <QPointer>
#include <QQuickItem>
#include <memory>

#include "Common/Scenes/SceneController.h"
#include "Common/StoreReview/StoreReviewManager.h"
#include "Common/UI/AlertPanel.h"
#include "Match/MatchResultMessage.h"
#include "Match/Result/ResultBaseView.h"

namespace Zelbar::Match::Result {

// What every result screen shares: the result sound, the win count behind the store-review
// prompt, the prompt itself, and sharing a picture of the screen.
class ResultBaseController : public Zelbar::Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ResultBaseController is a base class")
    Q_PROPERTY(Zelbar::Common::UI::AlertPanel* alertPanel MEMBER _alertPanel)
    Q_PROPERTY(Zelbar::Match::Result::ResultBaseView* resultView MEMBER _resultView)
    // Any item of the window; the whole window is captured.
    Q_PROPERTY(QQuickItem* captureItem MEMBER _captureItem)

public:
    static inline const QString SharedImageName = QStringLiteral("shared img.png");

    using SceneController::SceneController;

    void Start() override;
    virtual void ShowAllContents() = 0;

    void PlaySound(const MatchResultMessage& message);
    void UpdateStoreReviewEntity(const MatchResultMessage& message);
    // Saves the screen as PNG in the cache folder and hands it to the platform's share.
    Q_INVOKABLE void Share();
    void ShowStoreReviewAlert();
    // The file Share writes.
    static QString SharedImagePath();

    Zelbar::Common::StoreReview::StoreReviewManager* StoreReviewManager() const {
        return _storeReviewManager.get();
    }

protected:
    QPointer<Zelbar::Common::UI::AlertPanel> _alertPanel;
    QPointer<ResultBaseView> _resultView;
    QPointer<QQuickItem> _captureItem;
    std::unique_ptr<Zelbar::Common::StoreReview::StoreReviewManager> _storeReviewManager;
    QString _storeUrl;
};

}  // namespace Zelbar::Match::Result
