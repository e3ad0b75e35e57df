#pragma once

#include <QCoreApplication>
#include <QObject>

namespace Zelbar::Common {

// Base of the components that live for the whole run, one instance each. The first object
// becomes Instance and is re-parented to the application so that screen changes do not destroy
// it; any later object of the same kind destroys itself.
template <typename T>
class PersistantSingleton {
public:
    static T* Instance() { return _instance; }

protected:
    PersistantSingleton() = default;
    ~PersistantSingleton() {
        if (_instance == static_cast<T*>(this)) {
            _instance = nullptr;
        }
    }
    PersistantSingleton(const PersistantSingleton&) = delete;
    PersistantSingleton& operator=(const PersistantSingleton&) = delete;

    // Call once the object is fully built; answers whether it became the instance.
    bool ClaimInstance() {
        auto* self = static_cast<T*>(this);
        if (_instance != nullptr && _instance != self) {
            self->deleteLater();
            return false;
        }
        _instance = self;
        if (auto* app = QCoreApplication::instance(); app != nullptr && self->parent() != app) {
            self->setParent(app);
        }
        return true;
    }

private:
    static inline T* _instance = nullptr;
};

}  // namespace Zelbar::Common
