/*
 * Checks that the server answers masked client frames and closes the connection with code 1002 at
 * an unmasked one, however the frames are cut across writes. A table of cases gives the bytes to
 * send and the outcome, and one parameterized test plays each of them over a raw socket. It first
 * collects the expected replies, then looks for either the close or a connection that still works.
 */
#include <QThread>
#include <cctype>
#include <string>
#include <vector>

#include "BackendTest.h"
#include "RawWebSocket.h"

namespace Zelbar::Backend::Tests {
namespace {

QByteArray Ping(int id, bool masked = true) {
    return RawWebSocket::TextFrame({{"id", id}, {"op", "ping"}}, masked);
}

// A ping whose body needs the 16-bit or the 64-bit length form.
QByteArray LongPing(int id, std::size_t padding) {
    // Lengths above 125 need the 16-bit form and those above 65,535 the 64-bit one, so a padding
    // of 300 gives the first and 70,000 the second.
    return RawWebSocket::TextFrame(
        {{"id", id}, {"op", "ping"}, {"body", {{"pad", std::string(padding, 'x')}}}});
}

// Cuts bytes into pieces of at most size bytes.
std::vector<QByteArray> Pieces(const QByteArray& bytes, qsizetype size) {
    std::vector<QByteArray> pieces;
    // The last piece may be shorter, and empty input gives no pieces. The size must be above zero
    // or the loop would not advance.
    for (qsizetype at = 0; at < bytes.size(); at += size) {
        pieces.push_back(bytes.mid(at, size));
    }
    return pieces;
}

struct MaskingCase {
    const char* name;
    QByteArray withUpgrade;          // sent in the same write as the upgrade request
    std::vector<QByteArray> writes;  // then sent one write at a time
    int replies;                     // answered before anything else happens
    bool closedWith1002;
};

std::vector<MaskingCase> Cases() {
    // Ping 4 is masked but comes after the unmasked ping 3, so only pings 1 and 2 may be answered.
    const auto twoThenUnmasked = Ping(1) + Ping(2) + Ping(3, false) + Ping(4);
    return {
        {"a masked frame is answered", {}, {Ping(1)}, 1, false},
        {"an unmasked frame closes with 1002", {}, {Ping(1, false)}, 0, true},
        {"an unmasked frame in the upgrade's write", Ping(1, false), {}, 0, true},
        {"a frame sent a byte at a time", {}, Pieces(Ping(1), 1), 1, false},
        {"an unmasked frame split after its first byte",
         {},
         {Ping(1, false).left(1), Ping(1, false).mid(1)},
         0,
         true},
        {"frames before an unmasked one in one write are answered", {}, {twoThenUnmasked}, 2, true},
        {"a 16-bit length is skipped", {}, {LongPing(1, 300) + Ping(2)}, 2, false},
        {"a 64-bit length split across writes is skipped",
         {},
         Pieces(LongPing(1, 70'000) + Ping(2) + Ping(3, false), 4'000),
         2,
         true},
        {"an unmasked frame after a 16-bit one", {}, {LongPing(1, 300) + Ping(2, false)}, 1, true},
    };
}

class FrameMaskingTest : public BackendTest, public testing::WithParamInterface<MaskingCase> {};

TEST_P(FrameMaskingTest, UnmaskedClientFramesCloseTheConnection) {
    const auto& c = GetParam();
    RawWebSocket raw;
    ASSERT_TRUE(raw.Open(server->WebSocketUrl(), c.withUpgrade));
    for (const auto& piece : c.writes) {
        raw.SendBytes(piece);
        // Lets each piece arrive on its own rather than coalesced with the next.
        QThread::msleep(c.writes.size() > 1 ? 5 : 0);
    }
    std::vector<Store::Json> messages;
    for (int i = 0; i < c.replies; ++i) {
        EXPECT_EQ(ErrorCode(raw.AwaitReply(messages)), "ok") << i;
    }
    if (c.closedWith1002) {
        EXPECT_TRUE(raw.ReadUntilClosed(messages));
        EXPECT_EQ(raw.CloseCode(), 1002);
        // Once the expected replies are taken, no message left over may be a reply, which its "ok"
        // member would show.
        for (const auto& message : messages) {
            EXPECT_FALSE(message.contains("ok"))
                << "answered after the unmasked frame: " << message.dump();
        }
    } else {
        // This ping is answered only if the server found the end of every earlier frame; a
        // miscounted length would make it read body bytes as a header.
        raw.SendText({{"id", 99}, {"op", "ping"}});
        EXPECT_EQ(ErrorCode(raw.AwaitReply(messages)), "ok") << "still in step after them";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameMaskingTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<MaskingCase>& param) {
                             // Test names may hold only letters, digits and underscores, so "a
                             // 16-bit length is skipped" becomes "a_16_bit_length_is_skipped". The
                             // cast matters because isalnum is undefined for negative values.
                             std::string name;
                             for (const char* p = param.param.name; *p != '\0'; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace Zelbar::Backend::Tests
