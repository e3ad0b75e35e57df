#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Store {

// The members equality queries ask for, indexed in a table of their own so that a query reads
// only the documents that may match instead of parsing the whole collection. Declared members
// are kept in the database, so every process writing the file (the admin command too) keeps
// the index current. Only string and boolean values are indexed; a query's results still go
// through QueryEvaluator, so the index only has to hold at least the matching documents.
class SqliteMemberIndex {
public:
    explicit SqliteMemberIndex(QSqlDatabase& database);
    ~SqliteMemberIndex();

    // Inside a write transaction; indexes the collection's present documents when new.
    void Declare(const std::string& collection, const std::vector<std::string>& path);
    // Inside the write's transaction: the document's entries now.
    void OnWrite(const DocumentKey& key, const std::optional<Json>& data);
    // " AND id IN (...)" clauses for the query's indexed filters, with their values to bind.
    QString Restriction(const DocumentQuery& query, QVariantList& values) const;

private:
    struct Pattern {
        qint64 number;
        std::vector<std::string> path;  // an empty segment stands for any member
    };
    static bool Fits(const Pattern& pattern, const std::vector<std::string>& field);
    void LoadPatterns();
    void Insert(const DocumentKey& key, const Pattern& pattern, const Json& data);
    // Entries of the value, counted up to 100: enough to tell a rare value from a common one.
    qint64 Count(const std::string& collection, qint64 pattern, const QByteArray& value) const;

    QSqlDatabase& _database;
    std::map<std::string, std::vector<Pattern>> _patterns;  // by collection
    QSqlQuery _clear;
    QSqlQuery _insert;
    mutable QSqlQuery _count;
};

}  // namespace Zelbar::Backend::Store
