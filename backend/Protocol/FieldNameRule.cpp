#include "Protocol/FieldNameRule.h"

#include "Protocol/RequestError.h"
#include "Store/DocumentValues.h"
#include "Store/FieldUpdate.h"

namespace Zelbar::Backend::Protocol {

namespace {
constexpr std::size_t ShownBytes = 64;

std::string Under(const std::string& where, const std::string& name) {
    return where.empty() ? name : where + " > " + name;
}
}  // namespace

void FieldNameRule::CheckName(const std::string& name, const std::string& where) {
    const char* problem = name.empty()                          ? "is empty"
                          : name.find('.') != std::string::npos ? "holds a dot"
                          : name.front() == '$'                 ? "starts with the reserved \"$\""
                                                                : nullptr;
    if (problem != nullptr) {
        throw RequestError("invalid-field-name",
                           "the member name \"" + name.substr(0, ShownBytes) + "\"" +
                               (where.empty() ? "" : " in " + where.substr(0, ShownBytes)) + " " +
                               problem);
    }
}

void FieldNameRule::CheckValue(const Store::Json& value, const std::string& where) {
    if (Store::DocumentValues::IsTaggedValue(value)) {
        return;  // its contents are checked where it is read
    }
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            CheckName(name, where);
            CheckValue(member, Under(where, name));
        }
    } else if (value.is_array()) {
        for (const auto& element : value) {
            CheckValue(element, where);
        }
    }
}

void FieldNameRule::CheckDocument(const Store::Json& data) {
    CheckValue(data, "");
}

void FieldNameRule::CheckUpdate(const std::vector<std::string>& path, const Store::Json& value) {
    std::string where;
    for (const auto& name : path) {
        CheckName(name, where);
        where = Under(where, name);
    }
    if (!Store::FieldUpdate::IsDeletion(value)) {
        CheckValue(value, where);
    }
}

}  // namespace Zelbar::Backend::Protocol
