#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "Learning/Policy.h"

namespace Zelbar::Learning {

// The policy the training screen's agents play: the shipped model, or a model file that a
// trainer may overwrite with newer exports while the screen runs. A file that cannot be read
// leaves the policy that was read before (none at first) and says why.
class LearningModelSource {
public:
    static inline const QString ShippedModel = QStringLiteral(":/Zelbar/models/normal.zmlp");

    // An empty path is the shipped model.
    explicit LearningModelSource(const QString& path);

    // Reads the file when it differs from the one read last (its time or size); true when a
    // new policy was taken. A file that failed is tried again only once it changes.
    bool Refresh();

    const std::shared_ptr<Policy>& Current() const { return _policy; }
    // The count of models taken so far: 1 for the first, 2 after the first newer export, ...
    int Version() const { return _version; }
    // Why the last read failed; empty after a good one.
    const QString& Error() const { return _error; }
    const QString& Path() const { return _path; }

private:
    QString _path;
    QDateTime _modified;
    qint64 _size = -1;
    bool _tried = false;
    std::shared_ptr<Policy> _policy;
    int _version = 0;
    QString _error;
};

}  // namespace Zelbar::Learning
