#pragma once

#include <QFuture>

#include "Title/News/NewsItemEntity.h"

namespace Zelbar::Title::News {

// The two news lists of the backend, newest first.
class NewsModel {
public:
    static inline const QString CollectionName = QStringLiteral("news");
    static inline const QString UpdatesDocumentName = QStringLiteral("updates");
    static inline const QString NoticesDocumentName = QStringLiteral("notices");
    static inline const QString SubCollectionName = QStringLiteral("items");

    QFuture<NewsItems> FindUpdates() const { return FindItems(UpdatesDocumentName); }
    QFuture<NewsItems> FindNotices() const { return FindItems(NoticesDocumentName); }
    // A missing list is an empty one; an item without a readable date is left out.
    QFuture<NewsItems> FindItems(const QString& docName) const;
};

}  // namespace Zelbar::Title::News
