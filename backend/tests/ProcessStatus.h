#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace Zelbar::Backend::Tests {

// A memory figure of /proc/PID/status ("VmRSS", "VmHWM", ...) in MB; -1 when it cannot be read.
inline double StatusMegabytes(qint64 pid, const QByteArray& field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const auto prefix = field + ':';
    for (const auto& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024;
        }
    }
    return -1;
}

}  // namespace Zelbar::Backend::Tests
