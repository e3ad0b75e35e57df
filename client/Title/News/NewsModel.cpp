/*
 * Queries a news list and converts its documents, skipping those that cannot be read.
 */
#include "Title/News/NewsModel.h"

#include "Common/DocumentStoreClient.h"

namespace Zelbar::Title::News {

QFuture<NewsItems> NewsModel::FindItems(const QString& docName) const {
    // For "updates" the path is "news/updates/items".
    const auto collection = CollectionName + u'/' + docName + u'/' + SubCollectionName;
    auto query = Common::DocumentStoreClient::GetCollectionRef(collection);
    query.OrderByDescending(QStringLiteral("updatedAt"));
    // Runs only on success; a failed query passes its error on to the caller's future.
    return Common::DocumentStoreClient::GetList(query).then(
        [](const QList<QJsonObject>& documents) {
            NewsItems items;
            for (const auto& document : documents) {
                if (auto item = NewsItemEntity::FromJson(document)) {
                    items.append(*item);
                } else {
                    qWarning("A news item without a date is left out");
                }
            }
            return items;
        });
}

}  // namespace Zelbar::Title::News
