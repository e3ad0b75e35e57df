#pragma once

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace Zelbar::Tests {

// Where a test keeps a screenshot: the artefacts folder of the run, else the temporary folder.
inline QString ArtifactPath(const QString& name) {
    auto folder = qEnvironmentVariable("ZELBAR_ARTIFACTS_DIR");
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

// Drives the real window as a player does: finds items by object name and taps their centre.
class UiDriver {
public:
    explicit UiDriver(QQuickWindow* window) : _window(window) {}

    // Every item of that name in the window's visual tree (screens are not QObject children).
    QList<QQuickItem*> FindAll(const QString& name) const {
        QList<QQuickItem*> found;
        if (_window) {
            Collect(_window->contentItem(), name, found);
        }
        return found;
    }

    QQuickItem* Find(const QString& name) const {
        const auto all = FindAll(name);
        return all.isEmpty() ? nullptr : all.first();
    }

    // The item with that name that is shown now (names repeat across pages).
    QQuickItem* FindShown(const QString& name) const {
        for (auto* item : FindAll(name)) {
            if (IsShown(item)) {
                return item;
            }
        }
        return nullptr;
    }

    // Visible, not transparent, and its centre inside every clipping parent (pages scrolled
    // out of a list are visible but not on screen).
    static bool IsShown(const QQuickItem* item) {
        if (item == nullptr) {
            return false;
        }
        const QPointF centre(item->width() / 2, item->height() / 2);
        for (auto* at = item; at != nullptr; at = at->parentItem()) {
            if (!at->isVisible() || at->opacity() <= 0.0) {
                return false;
            }
            if (at->clip() &&
                !QRectF(0, 0, at->width(), at->height()).contains(item->mapToItem(at, centre))) {
                return false;
            }
        }
        return true;
    }

    // Taps the shown item of that name; false when there is none.
    bool Tap(const QString& name) const {
        auto* item = FindShown(name);
        if (item == nullptr) {
            qWarning("Nothing to tap named %s", qPrintable(name));
            return false;
        }
        const auto centre =
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(_window, Qt::LeftButton, {}, centre);
        return true;
    }

    QString TextOf(const QString& name) const {
        auto* item = FindShown(name);
        return item ? item->property("text").toString() : QString();
    }

    // Keeps a screenshot among the test's artefacts; its path.
    QString Screenshot(const QString& name) const {
        const auto path = ArtifactPath(name);
        _window->grabWindow().save(path);
        return path;
    }

private:
    static void Collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
        if (item->objectName() == name) {
            found.append(item);
        }
        for (auto* child : item->childItems()) {
            Collect(child, name, found);
        }
    }

    QQuickWindow* _window;
};

}  // namespace Zelbar::Tests
