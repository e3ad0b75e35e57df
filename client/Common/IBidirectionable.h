#pragma once

#include <QFuture>
#include <QJsonObject>
#include <QObject>
#include <optional>

namespace Zelbar::Common {

// A realtime channel on one document: Connect starts delivering its states on Received (none
// while the document does not exist), Send writes a partial update of it.
class IBidirectionable : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~IBidirectionable() override = default;

    virtual void Connect(const QString& path, const QString& id) = 0;
    virtual QFuture<bool> Send(const QJsonObject& updates) = 0;
    virtual void Stop() = 0;

Q_SIGNALS:
    void Received(const std::optional<QJsonObject>& document);
    void Failed(const QString& message);
    void Completed();
};

}  // namespace Zelbar::Common
