#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/storage/bundle.h"
#include "engine/storage/database.h"

namespace engine {
namespace {

TEST(Bundle, NamesCannotLeadOutOfIt) {
    const TemporaryFolder content;
    WriteFileAtomically(content.Path() / "bundles/stages/one.txt", "1");
    WriteFileAtomically(content.Path() / "bundles/secret.txt", "2");
    Runtime runtime({.contentDir = content.Path()});

    const Bundle bundle = Bundle::Open("stages").value();
    EXPECT_EQ(bundle.Read("one.txt"), "1");
    EXPECT_FALSE(bundle.Read("two.txt"));
    EXPECT_FALSE(bundle.Read("../secret.txt"));
    EXPECT_FALSE(bundle.Read((content.Path() / "bundles/secret.txt").string()));
    EXPECT_FALSE(Bundle::Open(".."));
    EXPECT_FALSE(Bundle::Open("missing"));
}

TEST(Database, ATransactionThatIsNotCommittedLeavesNothing) {
    Database database;
    database.Script("CREATE TABLE gold (amount INTEGER UNIQUE)");
    const auto insertTwice = [&database] {
        Transaction transaction(database);
        database.Execute("INSERT INTO gold VALUES (?)", {5});
        database.Execute("INSERT INTO gold VALUES (?)", {5});
        transaction.Commit();
    };
    EXPECT_THROW(insertTwice(), StorageError);
    EXPECT_FALSE(database.Query("SELECT * FROM gold").Next());
}

}  // namespace
}  // namespace engine
