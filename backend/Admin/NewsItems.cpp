/*
 * Stores news items under a generated id and lists them by kind, newest first. A picture is copied
 * before the item is written, so a failed copy leaves no item pointing at a missing file.
 */
#include "Admin/NewsItems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "Store/DocumentIds.h"
#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Admin {

namespace {
std::string Collection(const std::string& kind) {
    return "news/" + kind + "/items";
}
}  // namespace

std::string NewsItems::Add(const std::string& kind, Store::Json item, const QString& picture) {
    const auto id = Store::DocumentIds::NewId();
    // Replaces an id or updatedAt given in the item; List sorts by the latter.
    item["id"] = id;
    item["updatedAt"] = Store::DocumentValues::Timestamp(QDateTime::currentDateTimeUtc());
    if (!picture.isEmpty()) {
        const auto suffix = QFileInfo(picture).suffix().toLower();
        // Named after the id, so pictures with equal file names do not collide: Photo.PNG is
        // stored as news/<id>.png.
        const auto imagePath = QStringLiteral("news/%1.%2").arg(QString::fromStdString(id), suffix);
        const QDir storage(_storage);
        if (!storage.mkpath(QStringLiteral("news")) ||
            !QFile::copy(picture, storage.filePath(imagePath))) {
            throw std::runtime_error("cannot copy the picture into the storage folder");
        }
        item["imagePath"] = imagePath.toStdString();
    }
    _store.Set({Collection(kind), id}, item, Store::Unguarded());
    return id;
}

Store::Json NewsItems::List(const std::string& kind) const {
    Store::Json items = Store::Json::array();
    const Store::DocumentQuery newestFirst{
        Collection(kind), {}, Store::Ordering{{"updatedAt"}, true}};
    for (auto& document : _store.Query(newestFirst)) {
        items.push_back(std::move(document.data));
    }
    return items;
}

}  // namespace Zelbar::Backend::Admin
