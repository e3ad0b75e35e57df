/*
 * Checks that a signer accepts its own token before expiry and refuses expired, foreign, altered
 * and malformed ones.
 */
#include "Auth/AccessTokenSigner.h"

#include <gtest/gtest.h>

namespace Zelbar::Backend::Auth {
namespace {

TEST(AccessTokenSignerTest, AcceptsOnlyItsOwnUnexpiredTokens) {
    const AccessTokenSigner signer(QByteArray(32, 'k'));
    const AccessTokenSigner other(QByteArray(32, 'o'));
    const auto now = QDateTime::currentDateTimeUtc();
    const auto token = signer.Issue("player", now.addSecs(60));
    EXPECT_EQ(signer.Verify(token, now), "player");
    // Exactly the expiry second, the first moment at which the token must fail.
    EXPECT_FALSE(signer.Verify(token, now.addSecs(60))) << "expired";
    EXPECT_FALSE(other.Verify(token, now)) << "signed with another key";
    // A payload naming someone else, with the original signature.
    const auto forgedPayload =
        QByteArray(R"({"sub":"admin","exp":9999999999})")
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
            .toStdString();
    EXPECT_FALSE(signer.Verify(forgedPayload + token.substr(token.find('.')), now));
    // Two of these have no dot; the others have one, but a signature part shorter than the 43
    // characters of an encoded SHA-256 value.
    for (const char* bad : {"", ".", "abc", "abc.", ".abc"}) {
        EXPECT_FALSE(signer.Verify(bad, now)) << bad;
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Auth
