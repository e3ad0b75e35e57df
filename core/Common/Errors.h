#pragma once

#include <stdexcept>
#include <string>

namespace Zelbar::Common {

// Typed failures of the core. Callers that read outside input catch ZelbarError; the rule code
// throws the narrower types so tests and tools can tell the causes apart.
class ZelbarError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A list or board index outside its range (a token off the board, too few players).
class IndexOutOfRangeError : public ZelbarError {
public:
    using ZelbarError::ZelbarError;
};

// A map lookup by a key the map does not hold.
class KeyNotFoundError : public ZelbarError {
public:
    using ZelbarError::ZelbarError;
};

// A text that should hold a number or a board type but does not.
class FormatError : public ZelbarError {
public:
    using ZelbarError::ZelbarError;
};

// An operation that the record's state does not allow ("Must be set the opponent id", ...).
class InvalidOperationError : public ZelbarError {
public:
    using ZelbarError::ZelbarError;
};

// A JSON document whose members have the wrong types or shape.
class DecodeError : public ZelbarError {
public:
    using ZelbarError::ZelbarError;
};

// A move that the rules do not allow in the given position.
class IllegalMoveError : public ZelbarError {
public:
    using ZelbarError::ZelbarError;
};

}  // namespace Zelbar::Common
