/*
 * Builds the table of help topics and finds a topic by number. Small helpers turn text into blocks
 * at fixed screen positions, the topic functions gather blocks into pages and give them a window,
 * and one function joins the topics into a list. That list is made at the first request and kept,
 * so later lookups hand out pointers into the same objects. The texts are views of string
 * literals, which live as long as the program.
 */
#include "ui/HelpTexts.h"

#include <algorithm>
#include <utility>

namespace zyl {

namespace {

// Headings stand two rows below the window's top edge, and the explanations
// start one column inside its left edge.
constexpr int headingRow = 8;
// Rows and columns here are positions on the screen, not offsets in a window. A topic whose top
// row or left column changes needs its blocks moved as well.
constexpr int proseColumn = 6;

// The text becomes a block of one line. It is taken as a view, so it must outlive the topic table;
// a literal does, and so does a constant that views one, even a constant local to a function. A
// view of a temporary string would dangle.
HelpBlock heading(int row, std::string_view text) { return {row, proseColumn, HelpStyle::Heading, {text}}; }
// For a heading that does not stand at the prose column, such as the one over the command lists at
// column 10.
HelpBlock heading(int row, int col, std::string_view text) { return {row, col, HelpStyle::Heading, {text}}; }
// The lines go on consecutive rows, since drawHelpPage steps one row for each: five lines from row
// 9 fill rows 9 to 13. Nothing wraps or cuts them, so the line breaks in the texts are the ones on
// the screen, and each string must fit the window as it stands.
HelpBlock prose(int row, std::vector<std::string_view> lines)
{
    return {row, proseColumn, HelpStyle::Text, std::move(lines)};
}
// Ordinary text at a free column, used for key lists and tables. The blanks at the start of many
// of the strings are part of the layout: they line up the arrows, dashes or columns.
HelpBlock lines(int row, int col, std::vector<std::string_view> texts)
{
    return {row, col, HelpStyle::Text, std::move(texts)};
}

// --- The data editor (topics 1 and 2) ----------------------------------------

constexpr std::string_view availableCommands = "AVAILABLE COMMANDS:";
// Heads the second page of both editor topics.
constexpr std::string_view frequencyDataHeading = "MID-POINT AND FREQUENCY DATA ";

// The moves both editor screens share, in the right-hand column.
std::vector<HelpBlock> editorMoves()
{
    // These blocks take rows 8 to 9, 11 to 16 and 18 to 19 from column 46 on. A page that uses
    // them must end its own text before that column: a line that starts at column 7 has room for
    // 39 characters.
    return {
        lines(8, 46, {"ENTER  => Enter data point.", "ARROWS => Move cursor."}),
        lines(11, 46,
              {"HOME => Top of dataset.", "END  => Bottom of dataset.", "PgDn => Next page of data.",
               "PgUp => Previous page of data.", "Ins  => Replicate last entry.", "Del  => Delete character."}),
        lines(18, 46, {"* => Marks data for deletion", "     when file is saved."}),
    };
}

// Takes the blocks by value, so the page's own list can be extended and handed back. The moves
// come last and would be drawn over text of the page in the same cells.
std::vector<HelpBlock> withEditorMoves(std::vector<HelpBlock> blocks)
{
    // The temporary vector lives until the loop ends, so its blocks can be moved out instead of
    // copied.
    for (HelpBlock& block : editorMoves())
        blocks.push_back(std::move(block));
    return blocks;
}

// The bare values are, in order, the topic numbers, top row, left column, inner rows, width, title
// column, row of the line that announces another page, and the pages. That line goes on the bottom
// edge, at top + inner rows + 1, here 5 + 15 + 1 = 21. A change of top or height must change it
// too.
HelpTopic rawEditorHelp()
{
    constexpr std::string_view title = "[ CREATE/EDIT HELP SCREEN ]";
    // Both pages share one window, so its height follows the fuller one. The first page ends at
    // row 19, and the eleven lines of the second, from row 9, end there as well; the inner rows
    // run from 6 to 20.
    return {
        {1},
        5,
        4,
        15,
        72,
        26,
        21,
        {
            {title, withEditorMoves({
                        heading(7, 10, availableCommands),
                        lines(9, 7,
                              {"  F10 => Exit and save datafile.", "ALT+I => Import file (CSV or ZYL",
                               "         format) into data set.", "ALT+P => Purge data set.", "ALT+S => Sort data set.",
                               "ESC   => Abort create/edit", "         (do not save work).",
                               "   F5 => Select frequency input", "         screen."}),
                        lines(19, 7, {"ALT+1-5 => Select data sets 1-5."}),
                    })},
            {title,
             {
                 heading(7, frequencyDataHeading),
                 prose(9, {"A dataset holds either raw values, one number in each cell, or",
                           "grouped data: classes, each a mid-point with its frequency (how many",
                           "values fall into the class). F5 opens the frequency input screen",
                           "for the current dataset, with mid-points and frequencies in two",
                           "columns. Opening it puts a \"%\" at the start of the legend: the \"%\"",
                           "marks a frequency dataset, whose numbers are stored as mid-point,",
                           "frequency, mid-point, frequency, ... Its sample size is the sum of",
                           "the frequencies, and each class is one point of the plot.",
                           "Deleting the \"%\" from the legend makes the dataset raw again: its",
                           "numbers are then taken as plain values. Frequency datasets can only",
                           "be sorted on the frequency input screen."}),
             }},
        }};
}

// The window starts one row higher than that of the raw data topic and is one row taller, so both
// have their bottom edge on row 21: 4 + 16 + 1.
HelpTopic frequencyEditorHelp()
{
    constexpr std::string_view title = "[ FREQUENCY INPUT HELP SCREEN ]";
    // The limits in the text belong together: a class takes two numbers, its mid-point and its
    // frequency, so 2000 numbers make 1000 classes. If one limit changes, the other must follow,
    // here and in the topics that repeat it.
    return {{2},
            4,
            4,
            16,
            72,
            25,
            21,
            {
                {title, withEditorMoves({
                            heading(7, 10, availableCommands),
                            lines(9, 7,
                                  {"    F5 => Select raw data input", "          screen.  (You can then",
                                   "          exit and save from the", "          raw data input screen",
                                   "          with F10.)"}),
                            lines(15, 7, {" ALT+S => Sort dataset."}),
                            lines(17, 7, {"   ESC => Abort create/edit", "          (do not save work)."}),
                        })},
                {title,
                 {
                     heading(7, frequencyDataHeading),
                     prose(9, {"Type each class as its mid-point and its frequency, the number of",
                               "values in the class; up to 1000 classes fit a dataset. Frequency",
                               "input is the only way to plot more than 2000 values: a dataset holds",
                               "at most 2000 numbers, but one class stands for any number of values.",
                               "Condense Import Data (datafile management menu) makes mid-points",
                               "and frequencies of a large comma-separated file.",
                               "The \"%\" at the start of the legend marks a frequency dataset. Delete",
                               "it (UP on class 1 edits the legend) and the classes, sorted by mid-",
                               "point, go back to the raw data screen as plain numbers: mid-point,",
                               "frequency, mid-point, frequency, and so on. A class with a mark (*)",
                               "on either of its numbers is dropped on the way back (F5)."}),
                 }},
            }};
}

// --- The main menu (topic 3) -------------------------------------------------

HelpTopic mainMenuHelp()
{
    // One title for the four pages; only the headings tell the reader where the topic has got to.
    constexpr std::string_view title = "[ MAIN MENU HELP ]";
    // The inner rows run from 7 to 19, and the first and third pages use them to the last: four
    // lines from row 16 and two from row 18 both end at row 19. One more line there would land on
    // the bottom edge, row 20, where the line about further pages goes. Longer text needs a taller
    // window or another page.
    return {{3},
            6,
            4,
            13,
            72,
            32,
            20,
            {
                {title,
                 {
                     heading(headingRow, "GENERAL "),
                     prose(9, {"Velmaris draws normal probability plots of up to five datasets of a",
                               "datafile: their normal lines, the specification limits and, for each",
                               "dataset, n, average, standard deviation, %UNDER, %OVER, Cp and Cpk.",
                               "Press the number or letter of a menu item to choose it, F1 for help",
                               "on the screen you are in, ESC to quit the program."}),
                     heading(15, "MAKING A PLOT "),
                     prose(16, {"1. Make a datafile with Datafile Management (1): type its values in",
                                "   Create/Edit Datafile or import them from a comma-separated file.",
                                "   The new datafile is loaded; any other is loaded with Load Datafile",
                                "   (3). Its summary appears under the main menu."}),
                 }},
                {title,
                 {
                     heading(headingRow, "MAKING A PLOT (CONTINUED) "),
                     prose(9, {"2. Choose the options, colours and output device of the plot with",
                               "   Plot Configuration (2). They are kept in ZYL.CFG.",
                               "3. Choose Make Plot (4). Check the plot description (title, limits,",
                               "   legends) and then the scale; the scale preview shows the labels",
                               "   of the value axis. Answer Y and the plot is drawn; the datafile",
                               "   is saved with its description first.",
                               "4. Over the finished plot press 1 for a hard copy on the configured",
                               "   printer or plotter, 2 to change the configuration and draw the",
                               "   plot again, or ESC to return to the main menu."}),
                 }},
                {title,
                 {
                     heading(headingRow, "DATAFILE MANAGEMENT "),
                     prose(9, {"Creates and edits datafiles; changes the drive or directory; prints,",
                               "deletes, renames and copies datafiles; imports and exports comma-",
                               "separated files; transforms and condenses data; opens a DOS shell."}),
                     heading(13, "PLOT CONFIGURATION "),
                     prose(14, {"The plot options, the plot colours and the output device and port.",
                                "F10 saves them in ZYL.CFG for every later plot; ESC drops changes."}),
                     heading(17, "LOAD DATAFILE "),
                     prose(18, {"Type the name of one of the datafiles listed; ENTER on an empty name",
                                "shows the next page of names, UP the previous one, ESC returns."}),
                 }},
                {title,
                 {
                     heading(headingRow, "MAKE PLOT "),
                     prose(9, {"Needs a loaded datafile. Two forms come first: the plot description",
                               "and the plot scale selection (F1 on them explains their fields). The",
                               "plot is then drawn on the graphics screen; ESC while it is being",
                               "drawn stops it. ESC over the finished plot returns to this menu."}),
                     heading(14, "ABOUT ZYL "),
                     prose(15, {"Shows the version of the program, the free memory and the free",
                                "space of the current drive. Any key returns to the menu."}),
                 }},
            }};
}

// --- The datafile management menu (topic 4) ---------------------------------

HelpTopic datafileManagementHelp()
{
    // Used for the first page alone; the three others take the second title.
    constexpr std::string_view firstTitle = "[ DATAFILE MANAGEMENT MENU HELP ]";
    constexpr std::string_view title = "[ DATABASE MANAGEMENT MENU HELP ]";
    // The inner rows run from 7 to 21. The first three pages reach row 21, the first with two
    // lines from row 20 and the third with four from row 18, so only the last page has room for
    // more text. The import section is split over two pages for the same reason, with its heading
    // repeated.
    return {{4},
            6,
            4,
            15,
            72,
            26,
            22,
            {
                {firstTitle,
                 {
                     heading(headingRow, "CREATE/EDIT DATAFILE "),
                     prose(9, {"Type the name of a datafile to edit it, or a new name to create one",
                               "(up to 8 letters, digits or ! $ % & ' ( ) - ^ _ { } @ `). The editor",
                               "opens on dataset #1. F10 saves the datafile and loads it; ESC twice",
                               "leaves without saving, and no datafile is then loaded."}),
                     heading(14, "CHANGE DRIVE/DIRECTORY "),
                     prose(15, {"Type a directory, a drive (A:) or both (A:\\DATA). The list of",
                                "datafiles is then read from there. A drive or directory that does",
                                "not exist is refused and the current one stays."}),
                     heading(19, "PRINT DATAFILE "),
                     prose(20, {"Lists each dataset of a datafile on the printer at LPT1, LPT2 or",
                                "LPT3, 200 values a page. ESC stops the listing."}),
                 }},
                {title,
                 {
                     heading(headingRow, "DELETE DATAFILE "),
                     prose(9, {"Deletes a file once you answer Y. A name with a \".\" is used as",
                               "typed, so any file of the directory can be deleted."}),
                     heading(12, "RENAME DATAFILE "),
                     prose(13, {"Gives a file a new name; a name already in use is refused."}),
                     heading(15, "COPY DATAFILE "),
                     prose(16, {"Copies a file under a new name; an existing file of that name is",
                                "replaced only when you answer Y."}),
                     heading(19, "IMPORT DATA "),
                     prose(20, {"Makes a new datafile from a comma-separated file (any name, path and",
                                "extension). Each record gives one value to each of 1 to 5 datasets."}),
                 }},
                {title,
                 {
                     heading(headingRow, "IMPORT DATA (CONTINUED) "),
                     prose(9, {"Items are separated by commas or line ends; an empty item gives its",
                               "dataset no value, a text counts as 0. The first record may hold the",
                               "legends. At most 2000 records are read. The new datafile is loaded."}),
                     heading(13, "EXPORT DATA "),
                     prose(14, {"Writes the numbers of a datafile to a comma-separated file, one",
                                "column for each of the five datasets. No datafile is loaded after."}),
                     heading(17, "TRANSFORM DATAFILE "),
                     prose(18, {"Applies y = m * X + b, y = X^m, y = ln(X), y = log10(X) or y = e^X",
                                "to every value (the mid-points of frequency data) and saves the",
                                "result under the target name, which is then loaded. A value that",
                                "cannot be transformed aborts it and nothing is written."}),
                 }},
                {title,
                 {
                     heading(headingRow, "CONDENSE DATA "),
                     prose(9, {"Turns a comma-separated file of 50 to 999,999 numbers into a short",
                               "file of class mid-points and frequencies, one class a line (up to 51",
                               "classes). Import it into one dataset (Import Data, or ALT+I in the",
                               "editor) and press F5 in the editor to edit it as frequency data.",
                               "The target file gets no extension; its name is CONDENSE unless you", "type another."}),
                     heading(16, "DOS SHELL "),
                     prose(17, {"Opens the command processor. Type EXIT to return to this menu; the",
                                "list of datafiles is then read again."}),
                 }},
            }};
}

// --- The plot forms (topics 5 and 6) ----------------------------------------

// The field editor's keys; the scale form's list differs from the
// description form's in three lines.
HelpPage editingCommands(std::string_view title, std::string_view end, std::string_view ins, std::string_view esc)
{
    // The columns bring the dashes under each other. A name padded to six characters from column
    // 16 has its dash at column 23, and the nine letters of BACKSPACE need column 13 to reach the
    // same place, so that line is a block of its own. The three lines passed in must carry their
    // own leading blanks. The page ends at row 17, which both windows that use it contain.
    return {title,
            {
                heading(headingRow, 10, "AVAIABLE EDITING COMMANDS:"),
                lines(10, 16,
                      {"ARROWS - MOVE CURSOR", "  HOME - GO TO BEGINNING OF FIELD", end, ins,
                       "   DEL - DELETE CHARACTER UNDER CURSOR"}),
                lines(15, 13, {"BACKSPACE - DRAG FIELD LEFT ONE CHARACTER"}),
                lines(16, 16, {" ENTER - ADVANCE TO NEXT FIELD", esc}),
            }};
}

// The first page explains the fields and the second the keys. The rule about the \"%\" in a legend
// is also told in the editor topics, so a change to it has to be made in each of them.
HelpTopic plotDescriptionHelp()
{
    constexpr std::string_view title = "[ PLOT DESCRIPTION HELP ]";
    // The eight lines from row 9 end at row 16 and the page of keys ends at row 17, inside inner
    // rows 7 to 18. The bottom edge follows from 6 + 12 + 1 = 19.
    return {{5},
            6,
            4,
            12,
            72,
            26,
            19,
            {
                {title,
                 {
                     heading(headingRow, "GENERAL "),
                     prose(9, {"These fields label the plot: its title, two lines of description,",
                               "the heading of the value scale, your identification (3 characters),",
                               "the lower and upper specification limits (LSL, USL) and a legend",
                               "for each dataset. The datafile is saved with them before each plot.",
                               "Leave both limits blank (or 0) for a plot without limits.",
                               "Type NONE as one limit for a one-sided specification. Otherwise the",
                               "lower limit must be less than the upper limit.",
                               "A legend that begins with \"%\" marks a frequency dataset."}),
                 }},
                editingCommands(title, "   END - GO TO END OF FIELD",
                                "   INS - TOGGLE BETWEEN INSERT AND OVERWRITE MODES", "   ESC - GO BACK TO MAIN MENU"),
            }};
}

// Three pages: the ends and labels of the axis, the scale types, and the keys. The last one comes
// from the same helper as in the plot description topic, with other wording for END, INS and ESC.
HelpTopic plotScaleHelp()
{
    constexpr std::string_view title = "[ PLOT SCALE SELECTION HELP ]";
    // One inner row more than the plot description has, because the page of scale types ends at
    // row 18: three lines from row 10, a blank row, and five lines from row 14. The bottom edge is
    // then row 6 + 13 + 1 = 20.
    return {
        {6},
        6,
        4,
        13,
        72,
        26,
        20,
        {
            {title,
             {
                 heading(headingRow, "GENERAL "),
                 prose(9, {"Scale min and Scale max are the ends of the value axis, which has ten",
                           "major divisions; values outside them are not plotted. Scale max must",
                           "be greater than Scale min. The axis labels are rounded to the number",
                           "of decimal places chosen (up to 7 digits in all, before and after",
                           "the point). After the scale type a preview shows the eleven axis",
                           "labels: answer Y to plot, N to change the scale again."}),
             }},
            {title,
             {
                 heading(headingRow, "SCALE TYPE (LIN,LOG,SQR) "),
                 lines(10, 10,
                       {"LIN = Linear scale", "LOG = Natural logarithm transformed scale",
                        "SQR = Square root transformed scale"}),
                 prose(14, {"On LOG and SQR scales the values are transformed before the normal",
                            "line is fitted; the averages stay in data units and the standard",
                            "deviation is not listed. LOG needs data, Scale min and limits above",
                            "zero, SQR needs them zero or above (a NONE limit is not tested).",
                            "A type that does not fit is refused and set back to LIN."}),
             }},
            editingCommands(title, "   END - GOT TO END OF FIELD", "   INS - TOGGLE BETWEEN INSERT AND OVERWRITE MODE",
                            "   ESC - GO BACK TO PLOT DESCRIPTION"),
        }};
}

// --- The plot configuration form (topics 101 to 120) -------------------------

constexpr std::string_view configurationTitle = "[ PLOT CONFIGURATION HELP ]";
// Stands on the last inner row of every configuration topic. These topics have one page, which any
// key closes, and the form then edits the same field again.
constexpr std::string_view closingLine = "Move cursor to other fields for additional help.";

// One field's page: its heading, its explanation, and the closing line on
// the window's last inner row.
HelpTopic fieldHelp(int number, int innerRows, std::string_view fieldHeading, std::vector<std::string_view> text)
{
    // The text starts at row 9 and the closing line stands at row 6 + innerRows, so innerRows must
    // be at least the number of text lines plus 3, or plus 4 for a blank row between them. Topic
    // 101 has eight lines, which end at row 16; its 12 inner rows put the closing line on row 18.
    // The 0 is the row of the line about further pages, which a topic of one page does not draw.
    return {
        {number},
        6,
        4,
        innerRows,
        72,
        26,
        0,
        {{configurationTitle,
          {heading(headingRow, fieldHeading), prose(9, std::move(text)), lines(6 + innerRows, 16, {closingLine})}}}};
}

// Every colour field opens the same page, in a narrower window.
HelpTopic colourHelp()
{
    // Filled to the last row: two headings on rows 8 and 9, seven table lines on rows 10 to 16,
    // two lines of prose on 17 and 18, and the closing line on 6 + 13 = 19. Another line of text
    // needs a larger value here.
    constexpr int innerRows = 13;
    // Ten numbers lead to this one topic, one for each colour field of the form, because the form
    // asks for 100 plus the position of the field. A further colour field would need its number in
    // this list. The window is 12 columns narrower than the others, so the title moves left by
    // half of that, from column 26 to 20.
    return {{105, 106, 107, 108, 109, 110, 111, 112, 113, 117},
            6,
            4,
            innerRows,
            60,
            20,
            0,
            {{configurationTitle,
              {
                  heading(headingRow, "PLOT COLORS "),
                  heading(9, 10, "COLOR    VGA & EGA=>64K     EGA<=64K        PLOTTER"),
                  lines(10, 10,
                        {"  0         NONE              NONE          NO PEN ",
                         "  1         WHITE             WHITE         PEN #1 ",
                         "  2         RED               PURPLE        PEN #2 ",
                         "  3         BLUE              BLUE          PEN #3 ",
                         "  4         PURPLE            BLUE          PEN #4 ",
                         "  5         GREEN             BLUE          PEN #5 ",
                         "  6         YELLOW            BLUE          PEN #6 "}),
                  prose(17, {"Give each part of the plot a colour number from 0 to 6;",
                             "0 draws nothing. On a plotter the number is the pen."}),
                  lines(6 + innerRows, 12, {closingLine}),
              }}}};
}

// Puts the topics into one list. Their order does not matter to the lookup as long as no number
// occurs twice; of two topics with the same number the earlier one would hide the later.
std::vector<HelpTopic> buildTopics()
{
    // The six topics with several pages. A braced list copies its elements into the vector, which
    // is done just once in a run of the program.
    std::vector<HelpTopic> topics{rawEditorHelp(),          frequencyEditorHelp(), mainMenuHelp(),
                                  datafileManagementHelp(), plotDescriptionHelp(), plotScaleHelp()};
    // From here on the number is 100 plus the position of the field in the configuration, as
    // plotConfigurationForm asks for it. A field that moves to another position takes its topic
    // number with it.
    topics.push_back(fieldHelp(101, 12, "PLOT NORMAL LINE ",
                               {"Y draws the fitted normal line of each dataset through its points,",
                                "and its bell curve above the plot; N leaves both out. Y is the", "default.",
                                "The figures %UNDER, %OVER, Cp and Cpk are listed only with the",
                                "normal line on and specification limits given; otherwise each",
                                "dataset's row shows its minimum and maximum.",
                                "Confidence intervals and the dataset comparison need the normal",
                                "line: choosing either while it is N turns it on."}));
    // Five lines end at row 13 and the closing line stands at row 18, so this window could take
    // three more lines and still keep a blank row.
    topics.push_back(fieldHelp(102, 12, "SIGMA SCALE ",
                               {"The probability axis runs from -3 to +3 standard deviations (3) or",
                                "from -4 to +4 (4). On the 3 sigma scale its percentages go from 0.2",
                                "to 99.8, on the 4 sigma scale from .01 to 99.99, so that points far",
                                "out in the tails can be shown. Points beyond the ends of the axis",
                                "are not drawn. The default is 3."}));
    // Nine lines fill rows 9 to 17, and 14 inner rows put the closing line on row 20. What the
    // text says about the normal line and the comparison describes combinations that the form
    // settles through findConfigurationConflict, so the two must agree.
    topics.push_back(fieldHelp(103, 14, "CONFIDENCE INTERVALS ",
                               {"90 or 95 shows, for dataset #1, how far its normal line and its",
                                "figures may move by sampling error at that confidence level: four",
                                "lines enclose its normal line, and the rows MIN and MAX INTERVALS",
                                "give the least and greatest average (Student t), standard deviation",
                                "(chi-square), %UNDER, %OVER, Cp and Cpk. Datasets #2 and #3 are",
                                "then neither plotted nor listed; the interval rows take their",
                                "places. N, the default, shows no intervals.",
                                "Intervals need the normal line, which is turned on when it is off,",
                                "and cannot be shown with the dataset comparison."}));
    // The window is kept low on purpose of its text, which points to the list below: with 4 inner
    // rows it covers rows 6 to 11, while the form shows the devices on rows 15 to 23. The single
    // line on row 9 is followed at once by the closing line on row 10.
    topics.push_back(
        fieldHelp(114, 4, "OUTPUT DEVICE ", {"Type the number (1 to 9) of the printer or plotter in the list below."}));
    // The bottom edge is at row 6 + 9 + 1 = 16, so the port field on row 19 of the form and the
    // list of port names on row 20 stay in view.
    topics.push_back(fieldHelp(115, 9, "OUTPUT PORT ",
                               {"The port of the printer or plotter: LPT1, LPT2 or LPT3 (parallel)",
                                "or COM1 or COM2 (serial). The default is LPT1.", "COM port settings are 9600,S,7,1.",
                                "Set a serial device to 9600 baud, space parity, 7 data bits and 1", "stop bit."}));
    // The figures in the text agree with c4Factor, which gives 0.940 for 5 and 0.991 for 30. The
    // remark about the main menu holds because showDatafileSummary computes its deviations with
    // the same flag.
    topics.push_back(
        fieldHelp(116, 15, "C4 SIGMA CORRECTION ",
                  {"The standard deviation of a sample tends to come out smaller than",
                   "that of the process, the more so the smaller the sample. Y divides",
                   "it by the factor C4 of the sample size, which removes this bias:",
                   "C4 is 0.940 for 5 values, 0.991 for 30 and comes close to 1 for",
                   "large samples. The corrected deviation is used for the normal",
                   "line, the capability figures and the intervals; the statistics",
                   "heading then reads SD/C4, and the summary under the main menu shows",
                   "the corrected deviations too. N, the default, uses the plain sample", "standard deviation."}));
    // The tallest of these windows: 17 inner rows put the closing line on row 23 and the bottom
    // edge on row 24. The nine lines end at row 17, so there is room for more text without a
    // larger window.
    topics.push_back(
        fieldHelp(118, 17, "95% NORMALITY CONFIDENCE INTERVALS ",
                  {"Y draws two dashed lines beside the normal line of each dataset, in",
                   "its colour. Points of a sample from a normal distribution stay",
                   "between them with 95% confidence, so points outside the bands show",
                   "that the data are not normal. The bands are wide for small samples",
                   "and close in as the sample grows. They need at least 4 values, and",
                   "a band that would leave the plot area is not drawn. N, the default,", "draws no bands.",
                   "Their distance from the normal line is the 5% critical value of the",
                   "Lilliefors test for normality at the sample size of the dataset."}));
    // Six lines end at row 14, with the closing line on row 18.
    topics.push_back(
        fieldHelp(119, 12, "PLOT HISTROGRAM",
                  {"Y draws a histogram of each plotted dataset in the band above the",
                   "plot, in the dataset's colour, over its bell curve. Its cells have",
                   "equal widths on the value axis, from the smallest to the largest",
                   "value; there are more cells for larger samples, at most 20, and the",
                   "tallest cell reaches the peak of the bell curve. N, the default,", "draws no histograms."}));
    // Seven lines end at row 15. The text on confidence intervals states the same exclusion from
    // the other side, so a change to the rule concerns both topics, and the one on the normal line
    // as well.
    topics.push_back(fieldHelp(120, 12, "DATASET COMPARISON",
                               {"Y compares dataset #1 with dataset #2 and reports at which",
                                "confidence level their variances differ (F test) and at which their",
                                "averages differ (t test). Only datasets #1 and #2 are then plotted;",
                                "the three lines of the comparison take the rows of datasets #3 to",
                                "#5. Both datasets need at least two values. The comparison needs the",
                                "normal line (it is turned on) and rules out the confidence",
                                "intervals (they are turned off). N is the default."}));
    // Added once, although it serves ten fields; the lookup searches all the numbers of a topic.
    topics.push_back(colourHelp());
    return topics;
}

}  // namespace

// The one way to the table. Callers get a reference to a constant list, so they can neither change
// a topic nor make a pointer into the list invalid by adding to it.
const std::vector<HelpTopic>& helpTopics()
{
    // Built when control first passes here, and not again; the language makes other threads wait
    // while that happens. A program run in which nobody asks for help does not build the texts.
    static const std::vector<HelpTopic> topics = buildTopics();
    return topics;
}

// The result points into the kept table, so it stays valid after the call and the caller must not
// delete it. showHelp relies on this while it turns pages.
const HelpTopic* findHelpTopic(int number)
{
    // A plain search through the topics and their numbers is enough for a table this small. The
    // number 107, for example, is found in the list of the colour topic, the last one, after the
    // others have been passed over.
    for (const HelpTopic& topic : helpTopics())
        if (std::find(topic.numbers.begin(), topic.numbers.end(), number) != topic.numbers.end())
            return &topic;
    // No topic carries the number, as with 7. The caller has to test for null before it uses the
    // result.
    return nullptr;
}

}  // namespace zyl
