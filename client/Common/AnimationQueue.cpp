#include "Common/AnimationQueue.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <utility>

namespace Zelbar::Common {

AnimationQueue& AnimationQueue::Instance() {
    static auto* queue = new AnimationQueue(QCoreApplication::instance());
    return *queue;
}

AnimationQueue::AnimationQueue(QObject* parent) : QObject(parent) {}

void AnimationQueue::PlayInstantly(QAbstractAnimation* sequence, Action onComplete) {
    if (onComplete) {
        connect(sequence, &QAbstractAnimation::finished, this, std::move(onComplete));
    }
    sequence->start(QAbstractAnimation::DeleteWhenStopped);
}

void AnimationQueue::Enqueue(QAbstractAnimation* sequence, Action onComplete) {
    _queue.push_back({sequence, std::move(onComplete)});
    if (!_playingQueue) {
        PlayNext();
    }
}

void AnimationQueue::PlayNext() {
    while (!_queue.empty()) {
        auto entry = std::move(_queue.front());
        _queue.pop_front();
        if (entry.Sequence.isNull()) {
            continue;  // Deleted by its owner while waiting; nothing to play.
        }
        _playingQueue = true;
        auto settled = std::make_shared<bool>(false);
        connect(entry.Sequence, &QAbstractAnimation::finished, this,
                [this, settled, onComplete = std::move(entry.OnComplete)] {
                    if (std::exchange(*settled, true)) {
                        return;
                    }
                    if (onComplete) {
                        onComplete();
                    }
                    PlayNext();
                });
        // Stopped short of its end or deleted while playing: nothing completed, but the queue
        // must not wait for it forever. A finished sequence also stops, just before finishing,
        // hence the check one turn of the event loop later.
        const auto abandoned = [this, settled] {
            QTimer::singleShot(0, this, [this, settled] {
                if (!std::exchange(*settled, true)) {
                    PlayNext();
                }
            });
        };
        connect(entry.Sequence, &QAbstractAnimation::stateChanged, this,
                [abandoned](QAbstractAnimation::State state, QAbstractAnimation::State) {
                    if (state == QAbstractAnimation::Stopped) {
                        abandoned();
                    }
                });
        connect(entry.Sequence, &QObject::destroyed, this, abandoned);
        entry.Sequence->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    _playingQueue = false;
}

}  // namespace Zelbar::Common
