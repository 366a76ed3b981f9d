// The help screens: every topic's window, title, headings and quoted lines
// at their places and in their colours, the paging keys, and no text outside
// its window.
#include "ui/Help.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/Keys.h"
#include "support/TestMachine.h"
#include "ui/HelpTexts.h"

namespace zyl {
namespace {

// Keeps the screen as it was at every wait for a key, then clears it, so
// that each kept screen holds exactly what was drawn since the key before.
class PageRecorder : public test::QueueKeyboard {
public:
    // Keeps a reference and no copy, so the screen must outlive the recorder and must be the one
    // the help draws on.
    explicit PageRecorder(TextScreen& screen) : screen_(screen) {}
    // One entry for each wait, so the size tells how many keys were asked for and page p of a
    // plain PgDn run is entry p - 1.
    std::vector<TextScreen> shown;
    std::string wait() override
    {
        // The copy has to come before the clearing, and both before the key is fetched. The base
        // class throws when the queue is empty, and by then the page that was waiting is already
        // kept.
        shown.push_back(screen_);
        // Grey on black differs from the help's background 6, so a cell that the help did not
        // paint itself shows up in the colour checks.
        screen_.setColour(7, 0);
        screen_.clear();
        return QueueKeyboard::wait();
    }

private:
    TextScreen& screen_;
};

class HelpTest : public ::testing::Test {
protected:
    test::TestMachine t;
    // Members are initialised in the order they are declared: the recorder needs the screen of t,
    // and the machine below needs the recorder.
    PageRecorder keys{t.screen.text};
    // Takes its devices from t except for the keyboard. t.machine is left as it was, for the test
    // that must not have its screen cleared at each wait.
    Machine machine{t.screen, keys, t.tones, t.clock, t.files, t.ports, t.ports};

    // Opens the topic with the keys queued; false when the help still waited
    // for a key after the last of them.
    bool run(int topic, const std::vector<std::string>& pressed)
    {
        // A test may call run many times, so the pages of the run before are dropped. A reference
        // into shown does not survive the next call.
        keys.shown.clear();
        keys.keys.assign(pressed.begin(), pressed.end());
        try {
            showHelp(machine, topic);
        } catch (const std::logic_error&) {
            return false;
        }
        // Also false when the help ended before all keys were read, so a true result means that
        // exactly the last key closed it.
        return keys.keys.empty();
    }
};

// Zero gives an empty script, with which the help stops at its first wait; that is how a one-page
// topic is tested with one PgDn fewer.
std::vector<std::string> pgDn(int times)
{
    return std::vector<std::string>(static_cast<std::size_t>(times), key::PgDn);
}

void expectText(const TextScreen& s, int row, int col, const std::string& text, int fg, int bg = 6)
{
    EXPECT_EQ(s.textAt(row, col, static_cast<int>(text.size())), text) << "at " << row << "," << col;
    // The colours are compared cell by cell, blanks included, since a blank in the wrong colour is
    // visible on the screen though its text is right.
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        EXPECT_EQ(s.cell(row, col + i).fg, fg) << "at " << row << "," << col + i;
        EXPECT_EQ(s.cell(row, col + i).bg, bg) << "at " << row << "," << col + i;
    }
}

// Pages count from 1, as do rows and columns of the screen.
struct HeadingAt {
    int page, row, col;
    std::string text;
};

// What one topic should look like. The top and left give the corner of the frame, while innerRows
// and width count only the inside. The numbers are written out here and not taken from the help's
// own table, so that an accidental change there is noticed.
struct TopicCase {
    int topic;
    std::string title, laterTitle;  // laterTitle: pages 2 on, when it differs
    int titleCol;
    int top, left, innerRows, width;
    int moreRow;  // 0: a topic of one page
    int pages;
    std::vector<HeadingAt> headings;
};

const std::string configurationTitle = "[ PLOT CONFIGURATION HELP ]";

std::vector<TopicCase> topicCases()
{
    // Titles and headings are compared character by character, trailing blanks included, so a text
    // changed in the help has to be changed here as well.
    std::vector<TopicCase> cases{
        {1,
         "[ CREATE/EDIT HELP SCREEN ]",
         "",
         26,
         5,
         4,
         15,
         72,
         21,
         2,
         {{1, 7, 10, "AVAILABLE COMMANDS:"}, {2, 7, 6, "MID-POINT AND FREQUENCY DATA "}}},
        {2,
         "[ FREQUENCY INPUT HELP SCREEN ]",
         "",
         25,
         4,
         4,
         16,
         72,
         21,
         2,
         {{1, 7, 10, "AVAILABLE COMMANDS:"}, {2, 7, 6, "MID-POINT AND FREQUENCY DATA "}}},
        {3,
         "[ MAIN MENU HELP ]",
         "",
         32,
         6,
         4,
         13,
         72,
         20,
         4,
         {{1, 8, 6, "GENERAL "},
          {1, 15, 6, "MAKING A PLOT "},
          {2, 8, 6, "MAKING A PLOT (CONTINUED) "},
          {3, 8, 6, "DATAFILE MANAGEMENT "},
          {3, 13, 6, "PLOT CONFIGURATION "},
          {3, 17, 6, "LOAD DATAFILE "},
          {4, 8, 6, "MAKE PLOT "},
          {4, 14, 6, "ABOUT ZYL "}}},
        {4,
         "[ DATAFILE MANAGEMENT MENU HELP ]",
         "[ DATABASE MANAGEMENT MENU HELP ]",
         26,
         6,
         4,
         15,
         72,
         22,
         4,
         {{1, 8, 6, "CREATE/EDIT DATAFILE "},
          {1, 14, 6, "CHANGE DRIVE/DIRECTORY "},
          {1, 19, 6, "PRINT DATAFILE "},
          {2, 8, 6, "DELETE DATAFILE "},
          {2, 12, 6, "RENAME DATAFILE "},
          {2, 15, 6, "COPY DATAFILE "},
          {2, 19, 6, "IMPORT DATA "},
          {3, 8, 6, "IMPORT DATA (CONTINUED) "},
          {3, 13, 6, "EXPORT DATA "},
          {3, 17, 6, "TRANSFORM DATAFILE "},
          {4, 8, 6, "CONDENSE DATA "},
          {4, 16, 6, "DOS SHELL "}}},
        {5,
         "[ PLOT DESCRIPTION HELP ]",
         "",
         26,
         6,
         4,
         12,
         72,
         19,
         2,
         {{1, 8, 6, "GENERAL "}, {2, 8, 10, "AVAIABLE EDITING COMMANDS:"}}},
        {6,
         "[ PLOT SCALE SELECTION HELP ]",
         "",
         26,
         6,
         4,
         13,
         72,
         20,
         3,
         {{1, 8, 6, "GENERAL "}, {2, 8, 6, "SCALE TYPE (LIN,LOG,SQR) "}, {3, 8, 10, "AVAIABLE EDITING COMMANDS:"}}},
    };
    // Topic number, heading and inner rows. The other measures are the same for these nine fields
    // and are filled in by the loop below.
    const std::vector<std::tuple<int, std::string, int>> fields{
        {101, "PLOT NORMAL LINE ", 12},
        {102, "SIGMA SCALE ", 12},
        {103, "CONFIDENCE INTERVALS ", 14},
        {114, "OUTPUT DEVICE ", 4},
        {115, "OUTPUT PORT ", 9},
        {116, "C4 SIGMA CORRECTION ", 15},
        {118, "95% NORMALITY CONFIDENCE INTERVALS ", 17},
        {119, "PLOT HISTROGRAM", 12},
        {120, "DATASET COMPARISON", 12},
    };
    for (const auto& [topic, heading, rows] : fields)
        cases.push_back({topic, configurationTitle, "", 26, 6, 4, rows, 72, 0, 1, {{1, 8, 6, heading}}});
    // The colour fields share one page in a window 12 columns narrower, 60 and not 72, which puts
    // the title 6 columns further left, at 20 instead of 26.
    for (int topic : {105, 106, 107, 108, 109, 110, 111, 112, 113, 117})
        cases.push_back({topic, configurationTitle, "", 20, 6, 4, 13, 60, 0, 1, {{1, 8, 6, "PLOT COLORS "}}});
    return cases;
}

// Found by googletest through the namespace of its argument, so it has to stay beside TopicCase.
// Without it a failure message would list the raw bytes of the struct.
void PrintTo(const TopicCase& c, std::ostream* os) { *os << "topic " << c.topic; }

class EveryTopic : public HelpTest, public ::testing::WithParamInterface<TopicCase> {};

// PgDn through every page: each page its own window with title, headings
// and the more-help line but on the last page; the last PgDn ends the help.
TEST_P(EveryTopic, PagesWindowTitleAndHeadings)
{
    const TopicCase& c = GetParam();
    ASSERT_TRUE(run(c.topic, pgDn(c.pages)));
    // Must hold before the loop, which takes one recorded screen for each page by index.
    ASSERT_EQ(static_cast<int>(keys.shown.size()), c.pages);
    // The frame takes one row and one column on each side. For topic 1 the bottom is 5 + 15 + 1 =
    // 21 and the right edge 4 + 72 + 1 = 77.
    const int bottom = c.top + c.innerRows + 1, right = c.left + c.width + 1;
    for (int page = 1; page <= c.pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const TextScreen& s = keys.shown[static_cast<std::size_t>(page - 1)];
        EXPECT_EQ(s.cell(c.top, c.left).code, 201);
        EXPECT_EQ(s.cell(c.top, right).code, 187);
        EXPECT_EQ(s.cell(bottom, c.left).code, 200);
        EXPECT_EQ(s.cell(bottom, right).code, 188);
        // The shadow consists of half blocks: it lies to the right of the frame, and one row below
        // it, starting two columns in from the left edge.
        EXPECT_EQ(s.cell(c.top, right + 1).code, 220);
        EXPECT_EQ(s.cell(bottom + 1, c.left + 2).code, 223);
        // Nothing written over the side edges, nothing outside the window
        // and its shadow.
        for (int row = c.top + 1; row < bottom; ++row) {
            expectText(s, row, c.left, "\xBA", 14);
            expectText(s, row, right, "\xBA", 14);
        }
        for (int row = 1; row <= 25; ++row) {
            const std::string shown = s.textAt(row, 1, 80);
            // The row below the bottom edge belongs to the shadow, so blank rows are required only
            // from bottom + 2 on.
            if (row < c.top || row > bottom + 1) {
                EXPECT_EQ(shown, std::string(80, ' ')) << "row " << row;
            } else {
                EXPECT_EQ(shown.substr(0, static_cast<std::size_t>(c.left - 1)), std::string(c.left - 1, ' '));
                // The shadow takes the two columns after the right edge. With the edge at 77 only
                // column 80 is left, 78 - 77 = 1 blank; with the colour window's edge at 65 there
                // are 13.
                EXPECT_EQ(shown.substr(static_cast<std::size_t>(right + 2)), std::string(78 - right, ' '));
            }
        }
        // A blank in the window's own colours shows that the inside was painted and does not
        // merely look empty from the clearing before.
        expectText(s, c.top + 1, c.left + 1, " ", 14);
        // Only topic 4 has a second title: its first page says DATAFILE and pages 2 to 4 say
        // DATABASE.
        const std::string& title = page > 1 && !c.laterTitle.empty() ? c.laterTitle : c.title;
        expectText(s, c.top, c.titleCol, title, 14);
        for (const HeadingAt& h : c.headings)
            if (h.page == page)
                expectText(s, h.row, h.col, h.text, 15);
        if (page < c.pages) {
            // Ties two separately written numbers of the table together: the more-help line has to
            // lie on the bottom edge.
            EXPECT_EQ(bottom, c.moreRow);
            expectText(s, c.moreRow, 55, "[ PgDn = more help ]", 14);
        } else {
            // On the last page the bottom edge runs through without a gap, which also proves that
            // the more-help line is absent.
            expectText(s, bottom, c.left + 1, std::string(static_cast<std::size_t>(c.width), '\xCD'), 14);
        }
    }
    // One PgDn fewer and the help still waits on the last page.
    EXPECT_FALSE(run(c.topic, pgDn(c.pages - 1)));
}

// PgUp on the first page draws the first page again and the help goes on;
// Esc, Enter or a letter on any page ends it at once.
TEST_P(EveryTopic, PagingKeys)
{
    const TopicCase& c = GetParam();
    if (c.pages == 1) {
        EXPECT_TRUE(run(c.topic, {key::PgUp})) << "a one-page topic ends on any key";
    } else {
        // The recorder clears the screen between the two waits, so equal screens mean that PgUp
        // drew the whole page anew and not just left it standing.
        ASSERT_TRUE(run(c.topic, {key::PgUp, key::Escape}));
        ASSERT_EQ(keys.shown.size(), 2u);
        for (int row = 1; row <= 25; ++row)
            for (int col = 1; col <= 80; ++col)
                ASSERT_EQ(keys.shown[0].cell(row, col), keys.shown[1].cell(row, col)) << row << "," << col;
    }
    for (int page = 1; page <= c.pages; ++page)
        for (const std::string& leave : {key::Escape, key::Enter, std::string("q"), key::F1}) {
            std::vector<std::string> pressed = pgDn(page - 1);
            pressed.push_back(leave);
            EXPECT_TRUE(run(c.topic, pressed)) << "page " << page;
            // As many waits as pages: the leaving key was the last one read and no further page
            // was drawn after it.
            EXPECT_EQ(static_cast<int>(keys.shown.size()), page);
        }
    // PgUp on a later page goes back one page.
    if (c.pages > 1) {
        // The recorded screens are page 1, page 2 and page 1 again, so the third is compared with
        // the first.
        ASSERT_TRUE(run(c.topic, {key::PgDn, key::PgUp, key::Escape}));
        ASSERT_EQ(keys.shown.size(), 3u);
        EXPECT_EQ(keys.shown[2].rowText(c.top + 2), keys.shown[0].rowText(c.top + 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Topics, EveryTopic, ::testing::ValuesIn(topicCases()),
                         [](const auto& p) { return "Topic" + std::to_string(p.param.topic); });

// The cases above cover every topic there is.
TEST(HelpTopics, EveryTopicHasItsCase)
{
    std::set<int> expected, actual;
    for (const TopicCase& c : topicCases())
        expected.insert(c.topic);
    // One entry of the help table can serve several numbers, as the colour page does, so all its
    // numbers are collected. Comparing the sets finds a topic without a case as well as a case
    // without a topic.
    for (const HelpTopic& topic : helpTopics())
        actual.insert(topic.numbers.begin(), topic.numbers.end());
    EXPECT_EQ(actual, expected);
}

// No line of any page runs past its window's right edge or below its last
// inner row; titles and the more-help line stay on the edges.
TEST(HelpTopics, EveryLineInsideItsWindow)
{
    // Checks the table of texts itself without drawing anything, so a line that is too long is
    // reported even where the drawn result would happen to look right.
    for (const HelpTopic& topic : helpTopics()) {
        SCOPED_TRACE("topic " + std::to_string(topic.numbers.front()));
        // First and last column inside the frame, both included: with left 4 and width 72 they are
        // 5 and 76.
        const int firstCol = topic.left + 1, lastCol = topic.left + topic.width;
        for (const HelpPage& page : topic.pages) {
            EXPECT_GE(topic.titleColumn, firstCol);
            EXPECT_LE(topic.titleColumn + static_cast<int>(page.title.size()) - 1, lastCol);
            for (const HelpBlock& block : page.blocks) {
                // A block names only the row of its first line; each further line stands one row
                // lower.
                int row = block.row;
                for (std::string_view line : block.lines) {
                    SCOPED_TRACE(std::string(line));
                    EXPECT_GE(row, topic.top + 1);
                    EXPECT_LE(row, topic.top + topic.innerRows);
                    EXPECT_GE(block.col, firstCol);
                    EXPECT_LE(block.col + static_cast<int>(line.size()) - 1, lastCol);
                    ++row;
                }
            }
        }
        // Topics of one page never show this line, and the narrow colour window could not hold it:
        // it would run from column 55 to 74, past that window's last column, 64.
        if (topic.pages.size() > 1) {
            EXPECT_LE(helpMoreColumn + static_cast<int>(helpMoreText.size()) - 1, lastCol);
        }
    }
}

// Topic 104 (a configuration value without a field) and numbers without a
// topic return at once, drawing nothing and reading no key.
TEST_F(HelpTest, TopicsWithoutHelpReturnAtOnce)
{
    // 104 is the gap among the configuration topics; 0, 7, 100 and 121 lie just outside the ranges
    // 1 to 6 and 101 to 120.
    for (int topic : {104, 0, 7, 100, 121}) {
        t.screen.text.clear();
        // With no key queued a single read would throw and make run return false, so a true result
        // proves that none was read.
        EXPECT_TRUE(run(topic, {}));
        EXPECT_TRUE(keys.shown.empty());
        EXPECT_EQ(t.screen.text.rowText(6), std::string(80, ' '));
    }
}

// Lines expected on one page. The row is that of the first line, and leading blanks in a line
// count as part of the text.
struct QuotedLines {
    int topic, page, row, col;
    std::vector<std::string> lines;  // on consecutive rows
    int fg;
};

// The lines the screens are known by, letter for letter.
TEST_F(HelpTest, QuotedLinesAtTheirPlaces)
{
    // The right half of the command page is the same for topics 1 and 2, so both use these lists.
    // They are three because the groups are not adjacent: rows 8 and 9, rows 11 to 16, and rows 18
    // and 19.
    const std::vector<std::string> editorMoves1{"ENTER  => Enter data point.", "ARROWS => Move cursor."};
    const std::vector<std::string> editorMoves2{"HOME => Top of dataset.",       "END  => Bottom of dataset.",
                                                "PgDn => Next page of data.",    "PgUp => Previous page of data.",
                                                "Ins  => Replicate last entry.", "Del  => Delete character."};
    const std::vector<std::string> editorMoves3{"* => Marks data for deletion", "     when file is saved."};
    const std::vector<QuotedLines> quoted{
        {1,
         1,
         9,
         7,
         {"  F10 => Exit and save datafile.", "ALT+I => Import file (CSV or ZYL", "         format) into data set.",
          "ALT+P => Purge data set.", "ALT+S => Sort data set.", "ESC   => Abort create/edit",
          "         (do not save work).", "   F5 => Select frequency input", "         screen."},
         14},
        {1, 1, 19, 7, {"ALT+1-5 => Select data sets 1-5."}, 14},
        {1, 1, 8, 46, editorMoves1, 14},
        {1, 1, 11, 46, editorMoves2, 14},
        {1, 1, 18, 46, editorMoves3, 14},
        {2,
         1,
         9,
         7,
         {"    F5 => Select raw data input", "          screen.  (You can then", "          exit and save from the",
          "          raw data input screen", "          with F10.)"},
         14},
        {2, 1, 15, 7, {" ALT+S => Sort dataset."}, 14},
        {2, 1, 17, 7, {"   ESC => Abort create/edit", "          (do not save work)."}, 14},
        {2, 1, 8, 46, editorMoves1, 14},
        {2, 1, 11, 46, editorMoves2, 14},
        {2, 1, 18, 46, editorMoves3, 14},
        {5,
         2,
         10,
         16,
         {"ARROWS - MOVE CURSOR", "  HOME - GO TO BEGINNING OF FIELD", "   END - GO TO END OF FIELD",
          "   INS - TOGGLE BETWEEN INSERT AND OVERWRITE MODES", "   DEL - DELETE CHARACTER UNDER CURSOR"},
         14},
        {5, 2, 15, 13, {"BACKSPACE - DRAG FIELD LEFT ONE CHARACTER"}, 14},
        {5, 2, 16, 16, {" ENTER - ADVANCE TO NEXT FIELD", "   ESC - GO BACK TO MAIN MENU"}, 14},
        {6,
         2,
         10,
         10,
         {"LIN = Linear scale", "LOG = Natural logarithm transformed scale", "SQR = Square root transformed scale"},
         14},
        {6,
         3,
         10,
         16,
         {"ARROWS - MOVE CURSOR", "  HOME - GO TO BEGINNING OF FIELD", "   END - GOT TO END OF FIELD",
          "   INS - TOGGLE BETWEEN INSERT AND OVERWRITE MODE", "   DEL - DELETE CHARACTER UNDER CURSOR"},
         14},
        {6, 3, 15, 13, {"BACKSPACE - DRAG FIELD LEFT ONE CHARACTER"}, 14},
        {6, 3, 16, 16, {" ENTER - ADVANCE TO NEXT FIELD", "   ESC - GO BACK TO PLOT DESCRIPTION"}, 14},
        {115, 1, 11, 6, {"COM port settings are 9600,S,7,1."}, 14},
        {105, 1, 9, 10, {"COLOR    VGA & EGA=>64K     EGA<=64K        PLOTTER"}, 15},
        {105,
         1,
         10,
         10,
         {"  0         NONE              NONE          NO PEN ", "  1         WHITE             WHITE         PEN #1 ",
          "  2         RED               PURPLE        PEN #2 ", "  3         BLUE              BLUE          PEN #3 ",
          "  4         PURPLE            BLUE          PEN #4 ", "  5         GREEN             BLUE          PEN #5 ",
          "  6         YELLOW            BLUE          PEN #6 "},
         14},
    };
    for (const QuotedLines& q : quoted) {
        SCOPED_TRACE("topic " + std::to_string(q.topic) + " page " + std::to_string(q.page));
        // One PgDn fewer than the page number brings up the page, and Escape ends the help there,
        // so the last recorded screen is the one wanted.
        std::vector<std::string> pressed = pgDn(q.page - 1);
        pressed.push_back(key::Escape);
        ASSERT_TRUE(run(q.topic, pressed));
        const TextScreen& s = keys.shown.back();
        int row = q.row;
        for (const std::string& line : q.lines)
            expectText(s, row++, q.col, line, q.fg);
    }
}

// Every configuration field's page ends with the same line on its last
// inner row (column 12 in the narrower colour window).
TEST_F(HelpTest, ConfigurationPagesEndWithTheClosingLine)
{
    const std::string closing = "Move cursor to other fields for additional help.";
    // The row is the window's top row, 6, plus its inner rows: topic 103 has 14, which gives 20,
    // and topic 114 has 4, which gives 10. A window that grows moves its closing line too.
    const std::vector<std::pair<int, int>> rows{{101, 18}, {102, 18}, {103, 20}, {114, 10}, {115, 15},
                                                {116, 21}, {118, 23}, {119, 18}, {120, 18}};
    for (const auto& [topic, row] : rows) {
        ASSERT_TRUE(run(topic, {"x"})) << topic;
        expectText(keys.shown[0], row, 16, closing, 14);
    }
    ASSERT_TRUE(run(105, {"x"}));
    expectText(keys.shown[0], 19, 12, closing, 14);
}

// F1 on any colour field shows the same page.
TEST_F(HelpTest, EveryColourFieldShowsTheSamePage)
{
    ASSERT_TRUE(run(105, {"x"}));
    // A copy, since the runs below empty the list that holds the recorded screens.
    const TextScreen first = keys.shown[0];
    for (int topic : {106, 107, 108, 109, 110, 111, 112, 113, 117}) {
        ASSERT_TRUE(run(topic, {"x"}));
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(keys.shown[0].rowText(row), first.rowText(row)) << topic << " row " << row;
    }
}

// The help lies over the caller's screen: what is outside the window and
// its shadow stays as it was.
TEST_F(HelpTest, DrawnOverTheCurrentScreen)
{
    TextScreen& text = t.screen.text;
    // A colour pair that the help does not use, so that cells it painted outside its window would
    // be noticed.
    text.setColour(1, 3);
    text.clear();
    text.printAt(1, 1, "CALLER");
    text.printAt(25, 68, "<F1> = HELP");
    // Uses the plain keyboard and t.machine, because the recorder would clear the caller's screen
    // at the first wait.
    t.keyboard.keys.push_back(key::Escape);
    showHelp(t.machine, 5);
    expectText(text, 1, 1, "CALLER", 1, 3);
    expectText(text, 25, 68, "<F1> = HELP", 1, 3);
    // The window is still on the screen after the help has returned: showHelp does not restore
    // what it covered, so the caller has to draw its own screen again.
    expectText(text, 6, 26, "[ PLOT DESCRIPTION HELP ]", 14);
}

}  // namespace
}  // namespace zyl
