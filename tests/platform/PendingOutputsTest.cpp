// A record of a report and its result on their way in place is followed only as a run of
// this user left it: the user's own regular file of one link under the user's name,
// naming the report and the result of one pair, among them a file of its own folder,
// and the same in each folder it names, each of them still the folder it names. Any
// other record renames and removes nothing. Another's entry under the record's name that
// a new record cannot replace is named when it stops a pair.
#include "platform/PendingOutputs.h"
#include "platform/FolderLocks.h"
#include "platform/HeldOutputs.h"
#include "platform/OpenFolder.h"
#include "platform/OutputFile.h"
#include "platform/OutputFolderTidy.h"

#include "../support/PendingRecord.h"
#include "../support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kBleibt = "bleibt";

class PendingOutputs : public ::testing::Test {
protected:
    // Locks the folder as a run does when it starts there: a record left there is
    // completed, or goes without a step.
    static void RunStartsIn(const fs::path& folder) {
        QEL_OpenFolder open;
        ASSERT_TRUE(open.Open(folder.string()));
        QEL_FolderLocks locks;
        std::string error;
        ASSERT_TRUE(QEL_LockOutputFolders(locks, {open}, error)) << error;
    }
    static fs::path Record(const fs::path& folder) { return SatzPfad(folder); }
    static void Plant(const fs::path& folder, const std::string& bytes) {
        ScratchFolder::Write(Record(folder), bytes);
    }
    // The files a record may name, each with a text that tells whether it stayed.
    void PlantFiles() {
        for (const fs::path& folder : {m_aus, m_fremd}) {
            for (const char* name : {"wand.rtf", "wand.result.xml", "wichtig.txt", "neu.txt"}) {
                ScratchFolder::Write(folder / name, kBleibt);
            }
            for (const char* target : {"wand.rtf", "wand.result.xml", "x.rtf"}) {
                ScratchFolder::Write(folder / VersteckterName(target), "versteckt");
            }
        }
    }
    void ExpectFilesStayed() {
        for (const fs::path& folder : {m_aus, m_fremd}) {
            for (const char* name : {"wand.rtf", "wand.result.xml", "wichtig.txt", "neu.txt"}) {
                EXPECT_EQ(ScratchFolder::Read(folder / name), kBleibt) << folder / name;
            }
            for (const char* target : {"wand.rtf", "wand.result.xml", "x.rtf"}) {
                EXPECT_TRUE(fs::exists(folder / VersteckterName(target))) << folder << target;
            }
        }
    }

    ScratchFolder m_folder{"pending"};
    fs::path m_aus = m_folder.path() / "aus";
    fs::path m_fremd = m_folder.path() / "fremd";
    fs::path m_anderswo = m_folder.path() / "anderswo";
    bool m_made = fs::create_directories(m_aus) && fs::create_directories(m_fremd) &&
                  fs::create_directories(m_anderswo);
};

// What the table of records no run left must not be: the record a run leaves, which the
// next run follows (the report's folder locked with the output folder).
TEST_F(PendingOutputs, ARecordARunLeftIsCompletedInEveryFolderItNames) {
    PlantFiles();
    const std::string bytes =
        SatzBytes({{m_aus, VersteckterName("wand.result.xml"), "wand.result.xml"},
                   {m_fremd, "", "wand.rtf"}});
    Plant(m_aus, bytes);
    Plant(m_fremd, bytes);
    RunStartsIn(m_aus);
    EXPECT_EQ(ScratchFolder::Read(m_aus / "wand.result.xml"), "versteckt");
    EXPECT_FALSE(fs::exists(m_aus / VersteckterName("wand.result.xml")));
    EXPECT_FALSE(fs::exists(m_fremd / "wand.rtf"));
    EXPECT_FALSE(fs::exists(Record(m_aus)));
    EXPECT_FALSE(fs::exists(Record(m_fremd)));
}

TEST_F(PendingOutputs, ARecordNoRunLeftRenamesAndRemovesNothingAndGoes) {
    const std::string z(1, '\0');
    const SatzSchritt bericht{m_aus, "", "wand.rtf"};
    const SatzSchritt ergebnisFremd{m_fremd, "", "wand.result.xml"};
    const std::string genuine = SatzBytes({bericht, ergebnisFremd});
    const struct {
        const char* name;
        std::string record; // in the output folder
        std::string twin;   // in the other folder; none when empty
    } cases[] = {
        {"a file that is no report or result", SatzBytes({{m_aus, "", "wichtig.txt"}}), ""},
        {"a file renamed that is no hidden file of its target",
         SatzBytes({{m_aus, "neu.txt", "wand.rtf"}}), ""},
        {"the hidden file of another target",
         SatzBytes({{m_aus, VersteckterName("x.rtf"), "wand.rtf"}}), ""},
        {"a name that leads into another folder", SatzBytes({{m_aus, "", "../fremd/wand.rtf"}}),
         ""},
        {"no file of its own folder", SatzBytes({ergebnisFremd}), SatzBytes({ergebnisFremd})},
        {"two reports", SatzBytes({bericht, {m_fremd, "", "wand.rtf"}}),
         SatzBytes({bericht, {m_fremd, "", "wand.rtf"}})},
        {"no twin in the other folder it names", genuine, ""},
        {"another record in the other folder", genuine, SatzBytes({ergebnisFremd, bericht})},
        {"a path that leads to another folder than the one it names",
         SatzBytes({bericht, {m_fremd, "", "wand.result.xml", m_anderswo}}),
         SatzBytes({bericht, {m_fremd, "", "wand.result.xml", m_anderswo}})},
        {"cut short", genuine.substr(0, genuine.size() - 1), genuine.substr(0, genuine.size() - 1)},
        {"of the earlier kind", "R" + z + (m_aus / "wand.rtf").string() + z, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlantFiles();
        Plant(m_aus, c.record);
        fs::remove(Record(m_fremd));
        if (!c.twin.empty()) {
            Plant(m_fremd, c.twin);
        }
        RunStartsIn(m_aus);
        ExpectFilesStayed();
        EXPECT_FALSE(fs::exists(Record(m_aus)));
    }
}

// The record a run would leave, under the record's name but not as this user's own
// regular file of one link: followed nowhere.
TEST_F(PendingOutputs, AnEntryThatIsNoRecordOfThisUsersOwnIsNotFollowed) {
    constexpr uid_t kAndererNutzer = 65534;
    const std::string genuine = SatzBytes({{m_aus, "", "wand.rtf"}});
    const fs::path elsewhere = m_folder.path() / "satz";
    const struct {
        const char* name;
        std::function<void()> plant;
        bool stays; // the entry is not this run's to remove
    } cases[] = {
        {"a link to a record",
         [&] {
             ScratchFolder::Write(elsewhere, genuine);
             fs::create_symlink(elsewhere, Record(m_aus));
         },
         true},
        {"a second name of a record",
         [&] {
             ScratchFolder::Write(elsewhere, genuine);
             fs::create_hard_link(elsewhere, Record(m_aus));
         },
         false},
        {"a folder",
         [&] {
             fs::create_directory(Record(m_aus));
             ScratchFolder::Write(Record(m_aus) / "wand.rtf", genuine);
         },
         true},
        {"another user's record",
         [&] {
             Plant(m_aus, genuine);
             ASSERT_EQ(chown(Record(m_aus).c_str(), kAndererNutzer, kAndererNutzer), 0);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.name == cases[3].name && geteuid() != 0) {
            std::printf("skipped: \"%s\" needs root to give a file to another user\n", c.name);
            continue;
        }
        PlantFiles();
        fs::remove_all(Record(m_aus));
        fs::remove(elsewhere);
        c.plant();
        RunStartsIn(m_aus);
        ExpectFilesStayed();
        EXPECT_EQ(fs::exists(fs::symlink_status(Record(m_aus))), c.stays);
    }
    // The user's folder of records outlives the test's folders.
    fs::remove_all(Record(m_aus));
}

// An entry under this user's record name that a new record cannot replace (a folder
// here, which no one's record replaces) stops the pair before any name is taken, naming
// it; the earlier pair stays and nothing of the new one is left.
TEST_F(PendingOutputs, AnEntryInTheRecordsWayStopsThePairNamingIt) {
    ScratchFolder::Write(m_aus / "wand.rtf", "alter Bericht");
    ScratchFolder::Write(m_aus / "wand.result.xml", "altes Ergebnis");
    fs::create_directory(Record(m_aus));
    std::string error;
    {
        std::vector<QEL_PairName> pair(2);
        ASSERT_TRUE(QEL_OpenPairName((m_aus / "wand.result.xml").string(), pair[0]));
        ASSERT_TRUE(QEL_OpenPairName((m_aus / "wand.rtf").string(), pair[1]));
        QEL_HeldOutputs held(pair);
        ASSERT_TRUE(QEL_WriteOutputFile((m_aus / "wand.rtf").string(), "neuer Bericht", error));
        ASSERT_TRUE(
            QEL_WriteOutputFile((m_aus / "wand.result.xml").string(), "neues Ergebnis", error));
        EXPECT_FALSE(held.Place(error));
    }
    EXPECT_NE(error.find(fs::canonical(Record(m_aus)).string() + " ist ein Ordner"),
              std::string::npos)
        << error;
    EXPECT_EQ(ScratchFolder::Read(m_aus / "wand.rtf"), "alter Bericht");
    EXPECT_EQ(ScratchFolder::Read(m_aus / "wand.result.xml"), "altes Ergebnis");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_aus)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"wand.result.xml", "wand.rtf"}));
    EXPECT_TRUE(fs::is_directory(Record(m_aus)));
    fs::remove(Record(m_aus));
}

} // namespace
