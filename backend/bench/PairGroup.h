#pragma once

#include <QObject>
#include <QUrl>
#include <QWebSocket>
#include <atomic>
#include <memory>
#include <vector>

namespace Zelbar::Backend::Bench {

// The pairs one driver thread serves: for each, a writer and a listener signed in as one
// player; the writer updates the player's document, the listener times each change's snapshot.
// Lives on its own thread; the driver reads the counters and, once done, the latencies.
class PairGroup : public QObject {
    Q_OBJECT

public:
    // Writers connect to writerUrl, listeners to listenerUrl (another instance, or the same).
    PairGroup(QUrl writerUrl, QUrl listenerUrl, int pairs, int writesPerPair, int pauseMs);
    ~PairGroup() override;

    // Both run on the group's thread (queued from the driver).
    void Open();
    void StartWriting();

    std::atomic<int> listening{0};  // pairs whose listener has its first snapshot
    std::atomic<int> finished{0};   // pairs with every write acknowledged and seen
    std::atomic<int> acknowledged{0};
    std::atomic<int> seen{0};  // writes whose snapshot reached the pair's listener
    std::atomic<int> failed{0};
    // Write sent -> its snapshot, in ms; read only once `finished` reached the pair count.
    std::vector<double> latenciesMs;

private:
    struct Pair;
    void OnWriterMessage(Pair& pair, const QString& text);
    void OnListenerMessage(Pair& pair, const QString& text);
    void Write(Pair& pair);
    void ScheduleWrite(Pair& pair, int pauseMs);
    void CheckFinished(Pair& pair);

    QUrl _url;
    QUrl _listenerUrl;
    int _pairCount;
    int _writesPerPair;
    int _pauseMs;
    std::vector<std::unique_ptr<Pair>> _pairs;
};

}  // namespace Zelbar::Backend::Bench
