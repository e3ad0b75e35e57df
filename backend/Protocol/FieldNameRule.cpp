/*
 * Refuses writes whose member names are not allowed, using the name rules in MemberNames and
 * turning the first problem found into an "invalid-field-name" error.
 */
#include "Protocol/FieldNameRule.h"

#include "Protocol/RequestError.h"
#include "Store/FieldUpdate.h"
#include "Store/MemberNames.h"

namespace Zelbar::Backend::Protocol {

using Store::MemberNames;

void FieldNameRule::Refuse(const std::string& message) {
    throw RequestError("invalid-field-name", message);
}

void FieldNameRule::CheckDocument(const Store::Json& data) {
    if (auto refused = MemberNames::FirstRefused(data, "")) {
        Refuse(*refused);
    }
}

void FieldNameRule::CheckUpdate(const std::vector<std::string>& path, const Store::Json& value) {
    std::string where;
    // where grows by one segment per step, so the message can say under which parent the refused
    // name stands.
    for (const auto& name : path) {
        if (const char* problem = MemberNames::ProblemWith(name)) {
            Refuse(MemberNames::Describe(name, where, problem));
        }
        where = MemberNames::Under(where, name);
    }
    // A deletion value is a marker and not data to store, so the names inside it are not checked.
    if (Store::FieldUpdate::IsDeletion(value)) {
        return;
    }
    if (auto refused = MemberNames::FirstRefused(value, where)) {
        Refuse(*refused);
    }
}

}  // namespace Zelbar::Backend::Protocol
