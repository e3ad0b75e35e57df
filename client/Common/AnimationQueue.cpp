#include "Common/AnimationQueue.h"

#include <QCoreApplication>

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
        connect(entry.Sequence, &QAbstractAnimation::finished, this,
                [this, onComplete = std::move(entry.OnComplete)] {
                    if (onComplete) {
                        onComplete();
                    }
                    PlayNext();
                });
        entry.Sequence->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    _playingQueue = false;
}

}  // namespace Zelbar::Common
