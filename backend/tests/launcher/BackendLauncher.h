#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <optional>

namespace Zelbar::Testing {

// The one way tests and benchmark drivers run a real zelbar-backend: on loopback, with a fresh
// folder of its own (settings file and data), waiting for the line the server prints once it
// listens.
class BackendLauncher {
public:
    explicit BackendLauncher(QString executable);
    ~BackendLauncher();
    BackendLauncher(const BackendLauncher&) = delete;
    BackendLauncher& operator=(const BackendLauncher&) = delete;

    // The settings file's JSON text, written before every start.
    void SetSettings(QByteArray json) { _settings = std::move(json); }
    // Starts the server (listen: "host:port", port 0 for a free one) and waits up to ten
    // seconds for it to listen; false when it did not come up.
    bool Start(const QString& listen = QStringLiteral("127.0.0.1:0"));
    // Stops it and starts it again on the same port and data, as after a crash or an update.
    bool Restart();
    // SIGTERM, then a kill after ten seconds; the exit code, -1 for a crash or a kill, and 0
    // when nothing was running.
    int Stop();
    bool IsRunning() const;

    QUrl Url() const { return _url; }  // ws://host:port/, empty before the first start
    QUrl FileUrl(const QString& path) const;
    // The server's own folder: its settings file and its data folder.
    QString RootDirectory() const { return _root.path(); }
    QString SettingsFile() const { return _root.filePath(QStringLiteral("settings.json")); }
    QString DataDirectory() const { return _root.filePath(QStringLiteral("data")); }
    QString Executable() const { return _executable; }
    // Runs "zelbar-backend admin --data <data> arguments..."; its exit code (-1 when it did not
    // finish), its standard output into output when given.
    int RunAdmin(const QStringList& arguments, QString* output = nullptr) const;

    // The WebSocket URL in the server's "listening on ws://host:port/" line, once output holds
    // the whole of it.
    static std::optional<QUrl> ListeningUrl(const QByteArray& output);

private:
    QString _executable;
    QByteArray _settings = "{}";
    QTemporaryDir _root;
    std::unique_ptr<QProcess> _process;
    QUrl _url;
};

}  // namespace Zelbar::Testing
