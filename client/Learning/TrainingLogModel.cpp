/*
 * Follows a growing CSV file and serves its cells as numbers by row and column name. A timer and a
 * file watcher both lead to refresh, which reads from the byte offset reached so far, so a
 * needless call finds nothing new and changes nothing. The first complete line names the columns
 * and each later non-blank one becomes a row. Reset drops all of that and starts over at offset 0.
 */
#include "Learning/TrainingLogModel.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace Zelbar::Learning {

namespace {
// NaN rather than 0, since 0 can be a real measurement.
constexpr double Missing = std::numeric_limits<double>::quiet_NaN();
}

TrainingLogModel::TrainingLogModel(QObject* parent) : QObject(parent) {
    _poll.setInterval(PollMs);
    connect(&_poll, &QTimer::timeout, this, &TrainingLogModel::refresh);
    connect(&_watcher, &QFileSystemWatcher::fileChanged, this, &TrainingLogModel::refresh);
    _status = QStringLiteral("No training log given (--training-log FILE)");
}

void TrainingLogModel::SetPath(const QString& path) {
    if (path == _path) {
        return;
    }
    if (!_watcher.files().isEmpty()) {
        _watcher.removePaths(_watcher.files());
    }
    _path = path;
    // The old rows go before PathChanged is emitted, so listeners do not see the new path with the
    // old file's data.
    Reset();
    Q_EMIT PathChanged();
    if (_path.isEmpty()) {
        _poll.stop();
        return;
    }
    _poll.start();
    refresh();
}

bool TrainingLogModel::hasColumn(const QString& name) const {
    return _columns.contains(name);
}

double TrainingLogModel::value(int row, const QString& column) const {
    const auto index = _columns.indexOf(column);
    if (row < 0 || row >= RowCount() || index < 0) {
        return Missing;
    }
    const auto& cells = _rows[static_cast<std::size_t>(row)];
    // A row may have fewer cells than the header has names; the absent ones read as missing.
    return static_cast<std::size_t>(index) < cells.size() ? cells[static_cast<std::size_t>(index)]
                                                          : Missing;
}

void TrainingLogModel::Reset() {
    _columns.clear();
    _rows.clear();
    _offset = 0;
    _firstLine.clear();
    _status = _path.isEmpty() ? QStringLiteral("No training log given (--training-log FILE)")
                              : QStringLiteral("Waiting for %1").arg(_path);
    Q_EMIT rowsReset();
    Q_EMIT rowsChanged();
}

void TrainingLogModel::refresh() {
    if (_path.isEmpty()) {
        return;
    }
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly)) {
        // With the offset at 0 there is nothing to drop, and resetting anyway would emit the
        // signals at every poll while the file is absent.
        if (_offset > 0) {
            Reset();
        }
        return;
    }
    // The watcher drops a file that is deleted or renamed, so the path is added again once it can
    // be opened.
    if (_watcher.files().isEmpty()) {
        _watcher.addPath(_path);
    }
    const QByteArray first = file.readLine();
    // Compared as raw bytes, line ending included. The stored line stays empty until a header was
    // complete, so a half-written header does not count as a replacement.
    if (file.size() < _offset || (!_firstLine.isEmpty() && first != _firstLine)) {
        Reset();
    }
    if (!file.seek(_offset)) {
        return;
    }
    const QByteArray appended = file.readAll();
    const auto end = appended.lastIndexOf('\n');
    if (end < 0) {
        return;  // nothing complete yet
    }
    // Moves just past the last newline; a partial line is read again when finished. For
    // "a,b\n1,2\n3" end is 7, the offset advances by 8 and the "3" waits.
    _offset += end + 1;
    const int before = RowCount();
    for (const QByteArray& line : appended.left(end).split('\n')) {
        if (_columns.isEmpty()) {
            _firstLine = line + '\n';
            ReadHeader(line);
        } else if (!line.trimmed().isEmpty()) {
            ReadRow(line);
        }
    }
    _status = QStringLiteral("%1: %2 iterations").arg(QFileInfo(_path).fileName()).arg(RowCount());
    // The count was taken after a possible reset, so a reread file reports its rows from 0.
    if (RowCount() > before) {
        Q_EMIT rowsAppended(before, RowCount() - 1);
    }
    Q_EMIT rowsChanged();
}

void TrainingLogModel::ReadHeader(const QByteArray& line) {
    for (const QByteArray& name : line.trimmed().split(',')) {
        _columns.append(QString::fromUtf8(name.trimmed()));
    }
}

void TrainingLogModel::ReadRow(const QByteArray& line) {
    std::vector<double> cells;
    for (const QByteArray& cell : line.trimmed().split(',')) {
        bool ok = false;
        const double number = cell.toDouble(&ok);
        // A cell that is no finite number still takes its place, or the cells after it would shift
        // to the wrong columns.
        cells.push_back(ok && std::isfinite(number) ? number : Missing);
    }
    _rows.push_back(std::move(cells));
}

}  // namespace Zelbar::Learning
