#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QTimer>
#include <vector>

namespace Zelbar::Learning {

// A trainer's log.csv (columns in docs/training.md) read as it grows: complete lines only, by
// column name, so logs of older trainers with fewer columns read too. A file that shrinks or is
// replaced (a new run in the same folder) is read again from its start.
class TrainingLogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ Path WRITE SetPath NOTIFY PathChanged)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY rowsChanged)
    Q_PROPERTY(QString status READ Status NOTIFY rowsChanged)

public:
    // Polled besides the file watcher: watches miss changes on some file systems.
    static constexpr int PollMs = 1000;

    explicit TrainingLogModel(QObject* parent = nullptr);

    QString Path() const { return _path; }
    void SetPath(const QString& path);
    int RowCount() const { return static_cast<int>(_rows.size()); }
    QString Status() const { return _status; }

    Q_INVOKABLE bool hasColumn(const QString& name) const;
    // NaN for an empty cell, a column the log lacks or a row out of range.
    Q_INVOKABLE double value(int row, const QString& column) const;
    // Reads what was appended since the last read.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void PathChanged();
    // Rows first … last were appended; after a reset first is 0.
    void rowsAppended(int first, int last);
    void rowsReset();
    void rowsChanged();

private:
    void Reset();
    void ReadHeader(const QByteArray& line);
    void ReadRow(const QByteArray& line);

    QString _path;
    QStringList _columns;
    std::vector<std::vector<double>> _rows;
    qint64 _offset = 0;
    QByteArray _firstLine;  // to tell a replaced file from a grown one
    QString _status;
    QFileSystemWatcher _watcher;
    QTimer _poll;
};

}  // namespace Zelbar::Learning
