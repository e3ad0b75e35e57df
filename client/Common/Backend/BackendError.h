/*
 * Carries a failed backend request as an exception through a QFuture, so that a handler can choose
 * by code and still show the message.
 */
#pragma once

#include <QException>
#include <QString>

namespace Zelbar::Common::Backend {

// A failed backend request: the protocol's error code, its message and, for callable
// functions, the function's own code.
class BackendError : public QException {
public:
    BackendError(QString code, QString message, QString functionCode = {})
        : _code(std::move(code)),
          _message(std::move(message)),
          _functionCode(std::move(functionCode)),
          _what(_message.toUtf8()) {}

    const QString& Code() const { return _code; }
    const QString& Message() const { return _message; }
    const QString& FunctionCode() const { return _functionCode; }
    const char* what() const noexcept override { return _what.constData(); }

    // QFuture stores and rethrows an exception through clone and raise; without both overrides a
    // handler would catch a bare QException and lose the codes.
    void raise() const override { throw *this; }
    BackendError* clone() const override { return new BackendError(*this); }

    static inline const QString ConnectionLost = QStringLiteral("connection-lost");
    static inline const QString Timeout = QStringLiteral("timeout");
    static inline const QString BadReply = QStringLiteral("bad-reply");

private:
    QString _code;
    QString _message;
    QString _functionCode;
    // Owns the bytes what() points to; declared after _message because the constructor fills it
    // from that member.
    QByteArray _what;
};

}  // namespace Zelbar::Common::Backend
