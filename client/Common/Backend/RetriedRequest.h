#pragma once

#include <QFuture>
#include <functional>

#include "Common/Backend/BackendError.h"
#include "Common/Backend/Promises.h"

namespace Zelbar::Common::Backend {

namespace Detail {
template <typename T>
void AttemptInto(std::function<QFuture<T>()> request, int attemptsLeft, SharedPromise<T> promise) {
    request()
        .then([promise](const T& value) { Deliver(promise, value); })
        .onFailed([request, attemptsLeft, promise](const BackendError& error) {
            if (attemptsLeft > 1) {
                AttemptInto(request, attemptsLeft - 1, promise);
            } else {
                Fail(promise, error);
            }
        })
        .onFailed([promise] {
            Fail(promise, BackendError(BackendError::BadReply,
                                       QStringLiteral("The request failed unexpectedly")));
        });
}
}  // namespace Detail

// Makes `request` again after a failure, `attempts` times in all; the result is the first
// success or the last failure. Only for requests that are harmless to repeat.
template <typename T>
QFuture<T> RetriedRequest(std::function<QFuture<T>()> request, int attempts) {
    auto promise = StartedPromise<T>();
    Detail::AttemptInto(std::move(request), attempts, promise);
    return promise->future();
}

}  // namespace Zelbar::Common::Backend
