#pragma once

#include <QObject>
#include <QUrl>
#include <QWebSocket>
#include <memory>
#include <vector>

namespace Zelbar::Backend::Bench {

struct LoadResult {
    std::vector<double> latenciesMs;  // write sent -> the listener's snapshot of it
    int acknowledgedWrites = 0;
    double seconds = 0;
};

// Pairs of connections signed in as one player: one listens to the player's document, the
// other writes it `writesPerPair` times, each write after the previous one's reply.
class LoadDriver : public QObject {
    Q_OBJECT

public:
    LoadDriver(QUrl url, int connections, int writesPerPair);
    ~LoadDriver() override;

    LoadResult Run();

private:
    struct Pair;
    void Step(Pair& pair);
    bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

    QUrl _url;
    int _pairsWanted;
    int _writesPerPair;
    std::vector<std::unique_ptr<Pair>> _pairs;
    LoadResult _result;
};

}  // namespace Zelbar::Backend::Bench
