/*
 * Grants or refuses reads, writes and queries by caller id, where an empty caller means nobody is
 * signed in. A rule applies when its operation bits and collection pattern match; one applicable
 * rule whose condition holds is enough, and running out of rules refuses. CheckWrite and
 * AnswerQuery consult registered callbacks instead: the earliest one matching the collection
 * decides, so registration order matters where patterns overlap.
 */
#include "Access/AccessPolicy.h"

#include "Store/CollectionPattern.h"

namespace Zelbar::Backend::Access {

namespace {
// Tests one bit of the rule's mask: operations 5 (Read 1 plus Create 4) covers Create, as 5 & 4 is
// 4, but not Update, as 5 & 8 is 0.
bool Covers(const AccessRule& rule, Operation operation, const std::string& collection) {
    return (rule.operations & static_cast<unsigned>(operation)) != 0 &&
           Store::CollectionPattern::Matches(rule.collection, collection);
}
}  // namespace

bool AccessPolicy::FieldIs(const std::optional<Store::Json>& document, const std::string& field,
                           const std::string& caller) {
    if (!document || !document->is_object()) {
        return false;
    }
    const auto found = document->find(field);
    // The type check must come before get, which throws on a value that is not a string.
    return found != document->end() && found->is_string() && found->get<std::string>() == caller;
}

bool AccessPolicy::HasKey(const std::optional<Store::Json>& document, const std::string& field,
                          const std::string& caller) {
    // JSON allows an empty member name, so without the caller check a map holding "" would match a
    // caller who is not signed in.
    if (caller.empty() || !document || !document->is_object()) {
        return false;
    }
    const auto found = document->find(field);
    // Only the member's presence counts, not its value: {"players": {"u1": false}} holds for u1
    // when the rule's field is "players".
    return found != document->end() && found->is_object() && found->contains(caller);
}

bool AccessPolicy::Holds(const AccessRule& rule, const std::string& caller,
                         const Store::DocumentKey& key,
                         const std::optional<Store::Json>& document) {
    switch (rule.condition) {
        case Condition::SignedIn:
            return !caller.empty();
        case Condition::IdIsCaller:
            return !caller.empty() && key.id == caller;
        case Condition::FieldIsCaller:
            return FieldIs(document, rule.field, caller);
        case Condition::KeyIsCaller:
            return HasKey(document, rule.field, caller);
    }
    // Reached only by a condition value outside the four cases, which is denied.
    return false;
}

bool AccessPolicy::AllowsRead(const std::string& caller, const Store::DocumentKey& key,
                              const std::optional<Store::Json>& document) const {
    for (const auto& rule : _rules) {
        if (!Covers(rule, Operation::Read, key.collection)) {
            continue;
        }
        // Nobody owns a missing document; reading it shows only that it is missing.
        const bool owned =
            rule.condition == Condition::FieldIsCaller || rule.condition == Condition::KeyIsCaller;
        // IdIsCaller gets no such pass, so that rule still refuses a missing document under
        // somebody else's id.
        const bool ownedAndMissing = owned && !document && !caller.empty();
        if (ownedAndMissing || Holds(rule, caller, key, document)) {
            return true;
        }
    }
    return false;
}

bool AccessPolicy::AllowsWrite(const std::string& caller, const Store::DocumentKey& key,
                               const std::optional<Store::Json>& before,
                               const std::optional<Store::Json>& after) const {
    const Operation operation =
        !after ? Operation::Delete : (!before ? Operation::Create : Operation::Update);
    for (const auto& rule : _rules) {
        if (!Covers(rule, operation, key.collection)) {
            continue;
        }
        // The same rule must hold on both sides. Under FieldIsCaller, caller a cannot hand a
        // document to b: with the field going from a to b, before holds and after does not. An
        // empty side counts as holding, which leaves a create judged by its after and a delete of
        // an existing document by its before.
        const bool beforeHolds = !before || Holds(rule, caller, key, before);
        const bool afterHolds = !after || Holds(rule, caller, key, after);
        if (beforeHolds && afterHolds) {
            return true;
        }
    }
    return false;
}

void AccessPolicy::AddValidator(const std::string& pattern, WriteValidator validator) {
    _validators.push_back({pattern, std::move(validator)});
}

std::optional<Denial> AccessPolicy::CheckWrite(const std::string& caller,
                                               const Store::DocumentKey& key,
                                               const std::optional<Store::Json>& before,
                                               const std::optional<Store::Json>& after) const {
    for (const auto& validator : _validators) {
        if (Store::CollectionPattern::Matches(validator.pattern, key.collection)) {
            return validator.validate(caller, key, before, after);
        }
    }
    if (AllowsWrite(caller, key, before, after)) {
        return std::nullopt;
    }
    return Denial{"permission-denied", "not allowed"};
}

void AccessPolicy::AddQueryAnswerer(const std::string& pattern, QueryAnswerer answerer) {
    _answerers.push_back({pattern, std::move(answerer)});
}

std::optional<QueryAnswer> AccessPolicy::AnswerQuery(const std::string& caller,
                                                     const std::string& address,
                                                     const Store::DocumentQuery& query) const {
    for (const auto& answerer : _answerers) {
        if (Store::CollectionPattern::Matches(answerer.pattern, query.collection)) {
            return answerer.answer(caller, address, query);
        }
    }
    // Differs from an answer holding a Denial: nullopt says only that no answerer covers the
    // collection.
    return std::nullopt;
}

// Judged from the query alone, as no documents are at hand. IdIsCaller and KeyIsCaller rules
// therefore grant no query, even with the List bit set.
bool AccessPolicy::AllowsQuery(const std::string& caller, const Store::DocumentQuery& query) const {
    for (const auto& rule : _rules) {
        if (!Covers(rule, Operation::List, query.collection)) {
            continue;
        }
        if (rule.condition == Condition::SignedIn && !caller.empty()) {
            return true;
        }
        if (rule.condition == Condition::FieldIsCaller) {
            for (const auto& filter : query.filters) {
                if (filter.field == std::vector<std::string>{rule.field} &&
                    filter.value == caller) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace Zelbar::Backend::Access
