/*
 * Splits an ID token into header, claims and signature, then tests them in turn and stops at the
 * first failure, naming it in the result's error. The signature is tested before any claim is
 * evaluated, so the later errors concern only tokens signed by one of the provider's keys.
 */
#include "Auth/IdTokenVerifier.h"

#include <QByteArray>

#include "Common/JsonInput.h"

namespace Zelbar::Backend::Auth {

namespace {
Store::Json DecodePart(const std::string& part) {
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(part),
                                                        QByteArray::Base64UrlEncoding);
    if (!decoded) {
        return nullptr;
    }
    return Common::JsonInput::ParseOrDiscarded(decoded.decoded.toStdString());
}

// A claim's text; empty when it is missing or of another kind (a forged token may hold a number).
std::string TextOf(const Store::Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The audience claim may be one string or an array of them; an array passes if any entry is the
// client id, and other kinds fail.
bool Addressed(const Store::Json& audience, const std::string& clientId) {
    if (audience.is_string()) {
        return audience == clientId;
    }
    if (audience.is_array()) {
        for (const auto& entry : audience) {
            if (entry == clientId) {
                return true;
            }
        }
    }
    return false;
}
}  // namespace

VerifiedIdentity IdTokenVerifier::Verify(const std::string& idToken, const QDateTime& now) const {
    const auto first = idToken.find('.');
    // For "h.c.s" the dots are at 1 and 3: the claims are "c", the signed text is "h.c" and the
    // signature is "s".
    const auto second = first == std::string::npos ? first : idToken.find('.', first + 1);
    if (idToken.size() > 16384 || second == std::string::npos) {
        return {"", "malformed ID token"};
    }
    const auto header = DecodePart(idToken.substr(0, first));
    const auto claims = DecodePart(idToken.substr(first + 1, second - first - 1));
    // The indexing further down needs objects, so null, arrays and unparsable text must stop here.
    if (!header.is_object() || !claims.is_object()) {
        return {"", "malformed ID token"};
    }
    // Only RS256: a token must not choose a weaker (or no) algorithm for itself.
    if (TextOf(header, "alg") != "RS256" || !header.contains("kid") || !header["kid"].is_string() ||
        !_keys.Verify(header["kid"], idToken.substr(0, second), idToken.substr(second + 1))) {
        return {"", "bad signature"};
    }
    if (TextOf(claims, "iss") != _provider.issuer) {
        return {"", "wrong issuer"};
    }
    if (!claims.contains("aud") || !Addressed(claims["aud"], _provider.audience)) {
        return {"", "wrong audience"};
    }
    const auto seconds = now.toSecsSinceEpoch();
    // With exp 1000 and 60 seconds of skew, the token passes at 1059 and is expired at 1060.
    if (!claims.contains("exp") || !claims["exp"].is_number() ||
        claims["exp"].get<double>() + ClockSkewSeconds <= static_cast<double>(seconds)) {
        return {"", "expired"};
    }
    // The issue time is optional. At time 1000 an iat of 1060 still passes and 1061 does not.
    if (claims.contains("iat") && claims["iat"].is_number() &&
        claims["iat"].get<double>() > static_cast<double>(seconds + ClockSkewSeconds)) {
        return {"", "issued in the future"};
    }
    // An empty subject is refused, as the subject is what tells one user of the provider from
    // another.
    if (!claims.contains("sub") || !claims["sub"].is_string() || claims["sub"] == "") {
        return {"", "no subject"};
    }
    return {claims["sub"], ""};
}

}  // namespace Zelbar::Backend::Auth
