#pragma once

#include <QAbstractAnimation>
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>

namespace Zelbar::Common {

// Plays animation sequences either at once or one after another in arrival order. The queue
// takes ownership of every sequence handed to it and deletes it when it has finished.
class AnimationQueue : public QObject {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    static AnimationQueue& Instance();
    explicit AnimationQueue(QObject* parent = nullptr);

    void PlayInstantly(QAbstractAnimation* sequence, Action onComplete = {});
    void Enqueue(QAbstractAnimation* sequence, Action onComplete = {});

    bool IsPlayingQueue() const { return _playingQueue; }
    int PendingCount() const { return static_cast<int>(_queue.size()); }

private:
    struct AnimationQueueEntity {
        QPointer<QAbstractAnimation> Sequence;
        Action OnComplete;
    };

    void PlayNext();

    std::deque<AnimationQueueEntity> _queue;
    bool _playingQueue = false;
};

}  // namespace Zelbar::Common
