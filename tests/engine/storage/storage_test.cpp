/*
 * Checks storage against real files: bundle names stay inside their bundle, an abandoned
 * transaction leaves no rows, a blocked file path is handled without losing data, and stored files
 * are closed to other users. The tests that need files have a TemporaryFolder each and share
 * nothing. WriteFileAtomically creates the parent folders it needs, which several of the setups
 * rely on.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/runtime.h"
#include "engine/storage/bundle.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

TEST(Bundle, NamesCannotLeadOutOfIt) {
    const TemporaryFolder content;
    WriteFileAtomically(content.Path() / "bundles/stages/one.txt", "1");
    // This file exists, so the reads below that aim at it fail because of the name and not for
    // want of a file.
    WriteFileAtomically(content.Path() / "bundles/secret.txt", "2");
    Runtime runtime({.contentDir = content.Path()});

    const Bundle bundle = Bundle::Open("stages").value();
    EXPECT_EQ(bundle.Read("one.txt"), "1");
    EXPECT_FALSE(bundle.Read("two.txt"));
    EXPECT_FALSE(bundle.Read("../secret.txt"));
    // Appending an absolute path with the filesystem library's slash operator drops everything
    // before it, so an absolute name needs refusing just as ".." does.
    EXPECT_FALSE(bundle.Read((content.Path() / "bundles/secret.txt").string()));
    EXPECT_FALSE(Bundle::Open(".."));
    EXPECT_FALSE(Bundle::Open("missing"));
}

TEST(Database, ATransactionThatIsNotCommittedLeavesNothing) {
    Database database;
    database.Script("CREATE TABLE gold (amount INTEGER UNIQUE)");
    // The first insert succeeds and the second breaks the UNIQUE rule and throws, so Commit is not
    // reached. The Transaction is then destroyed by the unwinding, which must take the first row
    // back too.
    const auto insertTwice = [&database] {
        Transaction transaction(database);
        database.Execute("INSERT INTO gold VALUES (?)", {5});
        database.Execute("INSERT INTO gold VALUES (?)", {5});
        transaction.Commit();
    };
    EXPECT_THROW(insertTwice(), StorageError);
    EXPECT_FALSE(database.Query("SELECT * FROM gold").Next());
}

// A folder in a file's place is moved aside and the file begun anew; an entry that cannot be opened, here a link to
// itself, which stops root too, may hold what is left of a game and is never written over.
TEST(Files, WhatStandsInAFilesPlace) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "saved";
    std::filesystem::create_directories(file / "inside");
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadFile(file), std::nullopt);
    WriteFileAtomically(file, "new");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("saved was a folder"));
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_TRUE(std::filesystem::is_directory(file.string() + ".damaged-1/inside"));

    std::filesystem::remove(file);
    // The target is relative to the link's own folder, so "saved" resolves to itself and opening
    // it fails.
    std::filesystem::create_symlink("saved", file);
    EXPECT_THROW(ReadFile(file), StorageError);
    EXPECT_THROW(WriteFileAtomically(file, "new"), StorageError);
    // Looks at the link without following it, which shows that the failed write did not replace
    // it.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
}

// Checks the folder itself and then everything below it. Only the group and other bits are
// compared; the owner's may be anything.
void ExpectPrivate(const std::filesystem::path& folder) {
    const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    EXPECT_EQ(std::filesystem::status(folder).permissions() & others, std::filesystem::perms::none) << folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        EXPECT_EQ(entry.status().permissions() & others, std::filesystem::perms::none) << entry.path();
    }
}

// Whatever the umask, nobody but the user can read what is kept, and what was left open before is closed.
TEST(Files, OnlyTheUserCanReadThem) {
    const TemporaryFolder folder;
    // With 022, files and folders made with the usual modes could be read by everyone, so privacy
    // has to come from the storage code. The umask belongs to the whole process and is put back
    // further down. The local variable hides the function's name, hence the leading colons.
    const mode_t umask = ::umask(022);
    const std::filesystem::path kept = folder.Path() / "kept";
    WriteFileAtomically(kept / "whole.json", "{}");
    AppendToFile(kept / "calls.jsonl", "{}\n");
    Database(kept / "kept.db").Script("CREATE TABLE kept (value TEXT)");
    ExpectPrivate(kept);

    const std::filesystem::path older = folder.Path() / "older";
    // Made directly by the library under umask 022, so these folders start out open to others.
    std::filesystem::create_directories(older / "inner");
    Database(older / "inner" / "left.db").Script("CREATE TABLE kept (value TEXT)");
    // Opens one file by hand, two levels down, so that KeepPrivate has to reach nested files as
    // well as folders.
    std::filesystem::permissions(older / "inner" / "left.db", std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    ::umask(umask);
    KeepPrivate(older);
    ExpectPrivate(older);
}

}  // namespace
}  // namespace engine
