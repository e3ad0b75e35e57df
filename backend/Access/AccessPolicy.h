#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Access/AccessRule.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Access {

// Why a write was refused; reaches the client as the error reply's code and message.
struct Denial {
    std::string code;
    std::string message;
};

// Decides one client write with the document before and after it (empty: missing / deleted);
// nullopt allows it. Runs inside the write's transaction, so it may read the store.
using WriteValidator = std::function<std::optional<Denial>(
    const std::string& caller, const Store::DocumentKey& key,
    const std::optional<Store::Json>& before, const std::optional<Store::Json>& after)>;

// Answers a client's query of a collection that clients may search only one way (a room by
// its id) in place of the store: the documents, or why the query is refused.
using QueryAnswer = std::variant<std::vector<Store::StoredDocument>, Denial>;
using QueryAnswerer = std::function<QueryAnswer(
    const std::string& caller, const std::string& address, const Store::DocumentQuery& query)>;

// Decides every client request against the rules; the default is deny.
class AccessPolicy {
public:
    explicit AccessPolicy(std::vector<AccessRule> rules) : _rules(std::move(rules)) {}

    void Add(const AccessRule& rule) { _rules.push_back(rule); }
    // Writes to collections matching pattern are decided by the validator alone, not the rules.
    void AddValidator(const std::string& pattern, WriteValidator validator);
    // The verdict on a client write: a validator's when one covers the collection, otherwise
    // the rules' (a plain "permission-denied" when none allows it).
    std::optional<Denial> CheckWrite(const std::string& caller, const Store::DocumentKey& key,
                                     const std::optional<Store::Json>& before,
                                     const std::optional<Store::Json>& after) const;
    bool AllowsRead(const std::string& caller, const Store::DocumentKey& key,
                    const std::optional<Store::Json>& document) const;
    // A write is a create when before is empty, a delete when after is empty.
    bool AllowsWrite(const std::string& caller, const Store::DocumentKey& key,
                     const std::optional<Store::Json>& before,
                     const std::optional<Store::Json>& after) const;
    // A query on an owned collection must itself be restricted to the caller's documents.
    bool AllowsQuery(const std::string& caller, const Store::DocumentQuery& query) const;
    // Queries of collections matching pattern are answered by the answerer alone.
    void AddQueryAnswerer(const std::string& pattern, QueryAnswerer answerer);
    // The answerer's answer when one covers the query's collection.
    std::optional<QueryAnswer> AnswerQuery(const std::string& caller, const std::string& address,
                                           const Store::DocumentQuery& query) const;

private:
    static bool Holds(const AccessRule& rule, const std::string& caller,
                      const Store::DocumentKey& key, const std::optional<Store::Json>& document);
    static bool FieldIs(const std::optional<Store::Json>& document, const std::string& field,
                        const std::string& caller);
    static bool HasKey(const std::optional<Store::Json>& document, const std::string& field,
                       const std::string& caller);

    struct Validator {
        std::string pattern;
        WriteValidator validate;
    };

    struct Answerer {
        std::string pattern;
        QueryAnswerer answer;
    };

    std::vector<AccessRule> _rules;
    std::vector<Validator> _validators;
    std::vector<Answerer> _answerers;
};

}  // namespace Zelbar::Backend::Access
