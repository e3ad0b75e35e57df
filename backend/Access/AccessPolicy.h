#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Access/AccessRule.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Access {

// Decides every client request against the rules; the default is deny.
class AccessPolicy {
public:
    explicit AccessPolicy(std::vector<AccessRule> rules) : _rules(std::move(rules)) {}

    void Add(const AccessRule& rule) { _rules.push_back(rule); }
    bool AllowsRead(const std::string& caller, const Store::DocumentKey& key,
                    const std::optional<Store::Json>& document) const;
    // A write is a create when before is empty, a delete when after is empty.
    bool AllowsWrite(const std::string& caller, const Store::DocumentKey& key,
                     const std::optional<Store::Json>& before,
                     const std::optional<Store::Json>& after) const;
    // A query on an owned collection must itself be restricted to the caller's documents.
    bool AllowsQuery(const std::string& caller, const Store::DocumentQuery& query) const;

private:
    static bool Holds(const AccessRule& rule, const std::string& caller,
                      const Store::DocumentKey& key, const std::optional<Store::Json>& document);
    static bool FieldIs(const std::optional<Store::Json>& document, const std::string& field,
                        const std::string& caller);

    std::vector<AccessRule> _rules;
};

}  // namespace Zelbar::Backend::Access
