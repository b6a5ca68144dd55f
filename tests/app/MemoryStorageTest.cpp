// Saves kept in memory, as the web page passes a file through: the same
// promises as a folder of saves.
#include "app/MemoryStorage.h"

#include <gtest/gtest.h>

namespace {

using app::MemoryStorage;
using app::Reason;
using app::Storage;

// Drives the store through its whole interface with nothing on disk. A Problem that tests false
// means success, hence ASSERT_FALSE around calls that must work. The time given to Write is what
// List later reports.
TEST(MemoryStorage, ReadsWhatWasWrittenUpToTheSizeAsked) {
    MemoryStorage kept;
    EXPECT_EQ(kept.Read("saved.json", 100).problem.reason, Reason::NotFound);
    ASSERT_FALSE(kept.Write("saved.json", "{}", Storage::Mode::Replace, 1234));
    EXPECT_EQ(kept.Read("saved.json", 2).bytes, "{}");
    // The limit is inclusive: the two bytes of "{}" pass with a limit of 2 and are refused with 1.
    EXPECT_EQ(kept.Read("saved.json", 1).problem.reason, Reason::TooLarge);
    ASSERT_EQ(kept.List().size(), 1u);
    EXPECT_EQ(kept.List()[0].modified, 1234);
}

TEST(MemoryStorage, KeepsWhatWasThereWhenAskedAndNeverTakesANameInUse) {
    MemoryStorage kept;
    kept.Write("a.json", "old", Storage::Mode::Replace, 1);
    EXPECT_EQ(kept.Write("a.json", "new", Storage::Mode::New, 2).reason, Reason::Exists);
    ASSERT_FALSE(kept.Write("a.json", "new", Storage::Mode::Replace, 2, "a.previous.json"));
    EXPECT_EQ(kept.Read("a.json", 10).bytes, "new");
    EXPECT_EQ(kept.Read("a.previous.json", 10).bytes, "old");
    // The refusal must leave a.json where it is, since the rename to b.json below still needs it.
    EXPECT_EQ(kept.Rename("a.json", "a.previous.json").reason, Reason::Exists);
    EXPECT_EQ(kept.Rename("b.json", "c.json").reason, Reason::NotFound);
    ASSERT_FALSE(kept.Rename("a.json", "b.json"));
    EXPECT_EQ(kept.Read("b.json", 10).bytes, "new");
    EXPECT_FALSE(kept.Remove("b.json"));
    EXPECT_EQ(kept.Remove("b.json").reason, Reason::NotFound);
    // Only a.previous.json remains.
    EXPECT_EQ(kept.List().size(), 1u);
}

} // namespace
