// printDatafile end to end on a test machine: which pages reach the
// printer port, the messages on the screen, Escape, and the refusals; and
// the listing kept in memory.
#include "output/DatafilePrintout.h"

#include <gtest/gtest.h>

#include "output/ListingStream.h"
#include "platform/Keys.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/CapturedPorts.h"
#include "support/DatafileText.h"
#include "support/RunZyl.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

using test::countingValues;
using test::storedDatafile;

struct PrintoutTest : testing::Test {
    test::TempDir dir;
    PosixFileSystem files{dir.path};
    test::TestMachine fakes{files};
    test::CapturedPorts ports;
    Machine machine{fakes.screen, fakes.keyboard, fakes.tones, fakes.clock, files, ports, fakes.ports};

    // Writes LISTED.ZYL with the title LISTED and the five datasets; one given as {} has no
    // values.
    void put(const std::array<test::StoredDataset, 5>& datasets)
    {
        std::array<std::string, 20> d{};
        d[line::title] = "LISTED";
        test::writeText(dir.path / "LISTED.ZYL", storedDatafile(d, datasets));
    }
    static int count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
            ++n;
        return n;
    }
};

// Empty datasets are passed over and use up no page number, so dataset 5 is on page 3.
TEST_F(PrintoutTest, DatasetsTwoAndFourEmptyGivePagesForOneThreeAndFiveNumberedOneToThree)
{
    put({{{"D1", countingValues(7)}, {}, {"D3", countingValues(9)}, {}, {"D5", {42}}}});
    // The name comes without its extension and is completed for reading only; the 2 selects LPT2.
    printDatafile(machine, "LISTED", 2);
    ASSERT_EQ(ports.jobs.size(), 1u);
    EXPECT_EQ(ports.jobs[0].port, "LPT2");
    EXPECT_TRUE(ports.jobs[0].closed);
    const std::string& bytes = ports.jobs[0].bytes;
    for (const char* page : {"PAGE 1  |", "PAGE 2  |", "PAGE 3  |"})
        EXPECT_EQ(count(bytes, page), 1) << page;
    EXPECT_EQ(count(bytes, "PAGE 4"), 0);
    // The name as entered heads the pages; the file read is LISTED.ZYL.
    EXPECT_EQ(count(bytes, "| DATAFILE: LISTED" + std::string(18, ' ') + "|"), 3);
    EXPECT_EQ(count(bytes, " DATASET #2: ") + count(bytes, " DATASET #4: "), 0);
    // Each page starts with an empty line, the later ones with a form feed
    // after it; one more form feed ends the listing.
    EXPECT_EQ(bytes.substr(0, 8), "\r\n    +-");
    EXPECT_EQ(count(bytes, "\r\n\f    +-"), 2);
    // Two form feeds part the three pages and the third ends the listing.
    EXPECT_EQ(count(bytes, "\f"), 3);
    EXPECT_EQ(bytes.back(), '\f');
    EXPECT_EQ(machine.text().textAt(10, 30, 27), "  Printing datafile...     ");
    EXPECT_TRUE(machine.text().cell(10, 32).blink);
}

// A page takes 200 values in five columns of 40 rows, so the second one starts at 201. Places
// after 250 keep their numbers, up to 400, with nothing beside them.
TEST_F(PrintoutTest, TwoHundredAndFiftyValuesTakeTwoPages)
{
    put({{{"D1", countingValues(250)}, {}, {}, {}, {}}});
    printDatafile(machine, "LISTED.ZYL", 3);
    const std::string& bytes = ports.jobs.at(0).bytes;
    EXPECT_EQ(count(bytes, " DATASET #1: "), 2);
    EXPECT_EQ(count(bytes, "PAGE 2  |"), 1);
    EXPECT_NE(bytes.find("\r\n 201   201       241   241       281             321             361\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\n 240   240       280             320             360             400\r\n"),
              std::string::npos);
}

// A batch verb keeps the listing in memory: the bytes the port gets when no
// key stops it, and none for a datafile without values.
TEST_F(PrintoutTest, TheKeptListingIsTheListingThePortReceives)
{
    for (const int values : {0, 7, 250}) {
        put({{{"D1", countingValues(values)}, {}, {"D3", countingValues(3)}, {}, {}}});
        if (values == 0)
            put({});
        ports.jobs.clear();
        printDatafile(machine, "LISTED", 1);
        const std::optional<ListedDatafile> datafile = readListedDatafile(files.readFile("LISTED.ZYL"));
        ASSERT_TRUE(datafile);
        KeptJob kept;
        writeListing(*datafile, {fakes.clock.date(), fakes.clock.time(), "LISTED"}, kept);
        EXPECT_EQ(kept.bytes, ports.jobs.empty() ? "" : ports.jobs[0].bytes) << values;
    }
}

TEST_F(PrintoutTest, EscapeStopsAfterTheCurrentRowWithoutAFormFeed)
{
    put({{{"D1", countingValues(300)}, {}, {}, {}, {}}});
    // One key is taken after each row: "x" is ignored, "" stands for no key, and Escape ends the
    // listing after row 3. That row also holds value 43, from the second column.
    fakes.keyboard.keys = {"x", "", key::Escape};
    printDatafile(machine, "LISTED.ZYL", 1);
    const std::string& bytes = ports.jobs.at(0).bytes;
    EXPECT_TRUE(ports.jobs[0].closed);
    EXPECT_EQ(count(bytes, "\f"), 0);
    EXPECT_NE(bytes.find("   3   3          43"), std::string::npos);
    EXPECT_EQ(bytes.find("   4   4"), std::string::npos);
}

TEST_F(PrintoutTest, AFileThatIsNoDatafileIsRefusedAndNothingIsPrinted)
{
    test::writeText(dir.path / "DATA.CSV", "1,2,3\r\n");
    fakes.keyboard.keys = {"x"};
    printDatafile(machine, "DATA.CSV", 1);
    EXPECT_TRUE(ports.jobs.empty());
    EXPECT_EQ(machine.text().textAt(10, 12, 59), "Datafile not in correct format - press any key to continue.");
    // Codes 223 and 220 belong to the shadow below and to the right of the message window.
    EXPECT_EQ(machine.text().cell(12, 10).code, 223);
    EXPECT_EQ(machine.text().cell(9, 75).code, 220);
    ASSERT_EQ(fakes.tones.played.size(), 1u);
    // The "x" has been taken, so the message did wait for a key.
    EXPECT_TRUE(fakes.keyboard.keys.empty());
}

// The file is valid, yet the port must stay unopened, or an empty job with a form feed could go to
// the printer.
TEST_F(PrintoutTest, ADatafileWithoutValuesOpensNoPort)
{
    put({});
    printDatafile(machine, "LISTED.ZYL", 1);
    EXPECT_TRUE(ports.jobs.empty());
}

}  // namespace
}  // namespace zyl
