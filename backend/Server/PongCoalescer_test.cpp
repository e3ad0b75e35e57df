/*
 * Replays sequences of server writes against a fresh PongCoalescer per row. Each write states
 * whether Pass should let it through; afterwards the tracker must stand between two frames, and
 * TakePong must return the expected pong once and nothing the second time.
 */
#include "Server/PongCoalescer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Zelbar::Backend::Server {
namespace {

// A server frame's header as Qt writes it: unmasked, final.
QByteArray Header(unsigned char opcode, qsizetype length) {
    // Covers the one-byte and two-byte length forms only, so length must stay below 65536. A
    // length of 300 becomes 126, 0x01, 0x2c after the opcode byte.
    QByteArray header;
    header.append(static_cast<char>(0x80 | opcode));
    if (length < 126) {
        header.append(static_cast<char>(length));
    } else {
        header.append(static_cast<char>(126));
        header.append(static_cast<char>(length >> 8));
        header.append(static_cast<char>(length & 0xff));
    }
    return header;
}

struct Write {
    QByteArray bytes;
    // What Pass must return: false for bytes that belong to a held pong.
    bool passes;
};

struct CoalescingCase {
    const char* name;
    std::vector<Write> writes;
    QByteArray due;  // the pong held at the end; empty: none
};

TEST(PongCoalescerTest, HoldsOnlyTheLatestPongAndPassesEverythingElse) {
    // Longer than 125 bytes, so its header needs the two-byte length.
    const QByteArray text(300, 't');
    const std::vector<CoalescingCase> cases = {
        {"a text frame, header and payload apart", {{Header(0x1, 300), true}, {text, true}}, ""},
        {"a pong, header and payload apart",
         {{Header(0xa, 3), false}, {"abc", false}},
         Header(0xa, 3) + "abc"},
        {"an empty pong", {{Header(0xa, 0), false}}, Header(0xa, 0)},
        {"three pongs: the last is held",
         {{Header(0xa, 1), false},
          {"1", false},
          {Header(0xa, 1), false},
          {"2", false},
          {Header(0xa, 1), false},
          {"3", false}},
         Header(0xa, 1) + "3"},
        {"a pong between two texts",
         {{Header(0x1, 300), true},
          {text.left(100), true},
          {text.mid(100), true},
          {Header(0xa, 1), false},
          {"p", false},
          {Header(0x1, 2) + "hi", true}},
         Header(0xa, 1) + "p"},
        {"a write that spans two frames stops the holding",
         {{Header(0x1, 2) + "hi" + Header(0xa, 1) + "p", true}, {Header(0xa, 1), true}},
         ""},
    };
    for (const auto& c : cases) {
        PongCoalescer pongs;
        for (std::size_t i = 0; i < c.writes.size(); ++i) {
            const auto& write = c.writes[i];
            EXPECT_EQ(pongs.Pass(write.bytes.constData(), write.bytes.size()), write.passes)
                << c.name << ", write " << i;
        }
        // Holds for the spanning write as well: StartFrame gives up before it touches
        // _payloadLeft, which stays 0.
        EXPECT_TRUE(pongs.AtFrameBoundary()) << c.name;
        // An empty pong still has its two header bytes, so an empty array here can only mean that
        // none was held.
        EXPECT_EQ(pongs.TakePong().value_or(QByteArray()), c.due) << c.name;
        EXPECT_FALSE(pongs.TakePong().has_value()) << c.name << ": taken once";
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Server
