#pragma once

#include <QPromise>
#include <memory>

#include "Common/Backend/BackendError.h"

namespace Zelbar::Common::Backend {

// One-shot results handed out as QFutures: shared, because the promise outlives the call that
// made it in a reply's callback.
template <typename T>
using SharedPromise = std::shared_ptr<QPromise<T>>;

template <typename T>
SharedPromise<T> StartedPromise() {
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    return promise;
}

template <typename T>
void Deliver(const SharedPromise<T>& promise, T value) {
    promise->addResult(std::move(value));
    promise->finish();
}

template <typename T>
void Fail(const SharedPromise<T>& promise, const BackendError& error) {
    promise->setException(error);
    promise->finish();
}

}  // namespace Zelbar::Common::Backend
