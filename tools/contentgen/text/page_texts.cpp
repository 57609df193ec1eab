/*
 * Builds the table of text pages: for each page a path below the content folder and its lines in
 * the mark-up. make_pages adds the pages one after another, with small helpers for those that
 * share a layout, so that spacing and column changes are set in one place. page_texts builds the
 * table on its first call and hands out the same one from then on. Nothing is written to disk
 * here, and nothing checks that the words fit their column or that a named picture exists.
 */
#include "page_texts.h"

#include "notice_panel.h"

namespace {

// The notices over the title and the edge scenes start with half lines that keep them clear of
// what lies behind them: the title words, the top of the scene.
std::vector<std::string> half_lines(int n, std::vector<std::string> words)
{
    // Each empty string is half a line of space, so 16 of them push the words down by eight full
    // lines. n must not be negative: the cast would turn it into a huge count.
    std::vector<std::string> lines(static_cast<size_t>(n));
    // Empty strings among the words are half lines as well, such as the gap before "Click to
    // begin."
    lines.insert(lines.end(), words.begin(), words.end());
    return lines;
}

// Neighbouring string literals with no comma between them are one line of the page. A comma put in
// or left out therefore splits a paragraph or runs two together, and it still compiles.
std::vector<page_text_type> make_pages()
{
    std::vector<page_text_type> pages;

    // Over the title, below the two title words.
    pages.push_back({"text/demo0.txt", half_lines(16, {
                                                          "A little island, one puzzle and one game:",
                                                          "a short demo of a puzzle adventure.",
                                                          "",
                                                          "Click to begin.",
                                                      })});

    // Over the dimmed scenes at the edge of the demo.
    pages.push_back({"text/demo1.txt", half_lines(2, {
                                                         "This is the edge of the demo island.",
                                                         "The land beyond is not open yet.",
                                                         "",
                                                         "Turn back: a right click takes you",
                                                         "the way you came.",
                                                     })});

    // Over the Game Book once the game is mastered, and over the Puzzle Book once the mosaic is
    // solved: the panel half a line down, then back to the top of the page to write on it. The
    // lines (40 high, from y 190: src/layout/pages.h) keep off the books' grid lines, which cross
    // at y 191–194 and 383–386 (src/layout/books.h): two half lines put the first three at
    // y 230–350, two more the last two at y 390–470.
    auto book_notice = [](std::vector<std::string> second_row, std::vector<std::string> third_row) {
        // The first half line is for the panel alone and must agree with picture_top in
        // notice_panel.cpp, or the drawn panel shifts against the words. "%%" takes the height
        // back to the top, so the words start at 190 + 2 * 20 = 230. The std::string is needed
        // because two plain character pointers cannot be added.
        std::vector<std::string> lines = {"", std::string("%") + notice_panel_file, "%%", "", ""};
        lines.insert(lines.end(), second_row.begin(), second_row.end());
        // Without this gap the next line would run from y 350 to 390, straight across the grid
        // line at 383–386.
        lines.insert(lines.end(), {"", ""});
        lines.insert(lines.end(), third_row.begin(), third_row.end());
        return lines;
    };
    // Keep to three lines and then two, each short enough not to wrap. A fourth line in the first
    // group would cross the grid line and push the last group down to y 430–510, past the panel's
    // lower edge at 486.
    pages.push_back({"text/demo2.txt", book_notice({"Congratulations!", "You have mastered the Wizard's game,",
                                                    "and with it every game of this demo."},
                                                   {"Click the gold frame", "to see the reward again."})});
    pages.push_back({"text/demo3.txt", book_notice({"Well done!", "The mosaic in the plaza is whole again,",
                                                    "and every puzzle of this demo is solved."},
                                                   {"Click the puzzle to break it up", "and play again."})});

    // The welcome. The first column holds only a heading and a line above the Wizard, who stands
    // below them; the rest of the page follows in the second column, above the "continue" button.
    auto intro = [](const char* heading, const char* above, std::vector<std::string> below,
                    std::vector<std::string> second_column) {
        // The "%%" ends the first column right after the line above the Wizard, so `below` opens
        // the second column.
        std::vector<std::string> lines = {heading, "", above, "%%"};
        // The vector is the lambda's own copy, so its strings can be moved out. Each paragraph
        // brings the half line after it, which also parts the last one from second_column.
        for (std::string& paragraph : below) {
            lines.push_back(std::move(paragraph));
            lines.push_back("");
        }
        // No space is added between these lines: second_column carries its own empty strings.
        lines.insert(lines.end(), second_column.begin(), second_column.end());
        return lines;
    };
    // "%%%" has to stand as a line of its own here; one sign fewer would be a column change
    // instead of the player's icon.
    pages.push_back({"text/intro1.txt", intro("Welcome, @!", "You have landed on a little island.",
                                              {"The sun is low, the sea is warm, and somewhere the Wizard is "
                                               "waiting for you."},
                                              {"This is you:", "", "%%%", "",
                                               "Everything you do is saved under your name, so you can stop "
                                               "at any time."})});
    pages.push_back({"text/intro2.txt", intro("Walking", "Click the arrows at the lower right.",
                                              {"Where the pointer turns into a rose, something waits for a "
                                               "click."},
                                              {"A right click takes you back out of a page, a book or a game.", "",
                                               "Paths that fade into the dark lead out of the demo.", "",
                                               "Sliding turns, sound and music can be set in the options."})});
    pages.push_back(
        {"text/intro3.txt",
         intro("Your menu", "Point at the lower left corner.", {"There you appear: click yourself to open the menu."},
               {"The menu leads to the books, the help pages and the options.", "",
                "W switches between a window and the full screen.", "", "Esc asks if you want to leave."})});
    // The four wins are told again in how_to_win/mancala.txt; change both together.
    pages.push_back({"text/intro4.txt", intro("Puzzles and games", "A broken mosaic lies in the plaza.",
                                              {"Mend it, and the way to a game opens."},
                                              {"The Puzzle Book and the Game Book keep what you find.", "",
                                               "Win four rounds of the game to master it.", "", "Good luck, @!"})});

    // The numbers hang together: 24 balls a side make 48, so 25 in one store is more than half and
    // settles the round. A sowing passes 13 places (six dishes, one store, six dishes), which is
    // why the thirteenth ball comes back to its own dish. The picture names must match those in
    // write_book_illustrations. The "#" picture stays hidden until the page is clicked, so the
    // text before it has to tell the reader to click.
    pages.push_back({"text/how_to_play/mancala.txt",
                     {
                         "You play against the Wizard on a board of fourteen dishes: your six along the bottom with "
                         "your store at the right end, his six along the top with his store at the left.",
                         "",
                         "Each side starts with 24 balls; you move first.",
                         "",
                         "%images/book/pages/mancala_board.png",
                         "",
                         "Click one of your dishes to sow its balls one by one into the next dishes, the way the "
                         "arrows go. You skip his store and he skips yours.",
                         "%%",
                         "If your last ball falls into your store, you move again.",
                         "",
                         "If it lands in an empty dish of yours and the Wizard's dish above holds balls, you capture "
                         "them: they and your last ball go to your store, with no extra turn. (Click the page to see "
                         "it.)",
                         "#images/book/pages/mancala_capture.png",
                         "",
                         "A dish of thirteen balls or more goes right round and drops one back into its own dish.",
                         "",
                         "Whoever has no balls on their side when it is their turn must pass.",
                         "",
                         "The round ends when a store holds 25 balls or both rows are empty; balls left in the dishes "
                         "do not count. You win with more balls in your store than the Wizard has in his: 24 each is "
                         "his round.",
                         "",
                         "New round deals again; a right click leaves the board.",
                     }});

    // wizard_choice.png works the scoring through, so text and drawing must change together. His
    // store there holds 3. The second dish from the left has two balls and ends in the store: 3 +
    // 1 + 5 = 9. The first also has two but sows past the store, 3 + 1 = 4, and the fourth, with
    // three, falls short and stays at 3. In mancala_extra_turn.png the dish with three balls is
    // three steps from the store.
    pages.push_back({"text/how_to_win/mancala.txt",
                     {
                         "Four wins master the game. Each win lights one mark below the board; the fourth brings a "
                         "reward and a gold frame in the Game Book. After that the count starts again.",
                         "",
                         "How the Wizard plays",
                         "",
                         "He thinks for a moment, then tries each of his dishes in his head: he counts the balls his "
                         "store would hold after the move, and adds five more if the move ends in his store and gives "
                         "him another turn. He plays the dish that scores best.",
                         "",
                         "%images/book/pages/wizard_choice.png",
                         "%%",
                         "When dishes tie, he most often takes the one furthest to the left.",
                         "",
                         "He never thinks about your reply: he grabs whatever fills his store most at once, even when "
                         "it opens the board for you.",
                         "",
                         "Count before you click: a dish with as many balls as it has steps to your store ends there, "
                         "and you move again. Play the dish nearest the store first and you may chain turns. (Click "
                         "the page for an example.)",
                         "#images/book/pages/mancala_extra_turn.png",
                         "",
                         "Look for an empty dish of yours below a full dish of his, and a dish whose last ball "
                         "reaches it.",
                         "",
                         "Watch his empty dishes: your dish below one of them is the next he can capture.",
                         "",
                         "Balls left in the dishes count for nobody, so bring them home while you can.",
                     }});

    // The snapping picture shows at once, the joining one only after a click, as the words before
    // it say. The "%%" splits the page by hand, so a longer paragraph may mean moving it.
    pages.push_back({"text/puzzle_notes/hexagon2.txt",
                     {
                         "The mosaic of the plaza lies in 22 pieces: eleven hexagons and eleven pieces that fill the "
                         "gaps and the border.",
                         "",
                         "At the start the picture bursts apart; a click skips the flight.",
                         "",
                         "Drag a piece and let go where it belongs, or click it to pick it up and click again to "
                         "put it down.",
                         "%images/book/pages/hexagon_snap.png",
                         "",
                         "Put a piece down close to its place and it snaps in, locked for good. A locked piece only "
                         "rings the chimes.",
                         "%%",
                         "Pieces that touch in the finished picture join wherever they are: put one down beside its "
                         "neighbour, just as they lie in the picture. A group moves, snaps and locks as one. (Click "
                         "the page to see it.)",
                         "#images/book/pages/hexagon_join.png",
                         "",
                         "Two gap pieces never join each other, only through a hexagon that touches both.",
                         "",
                         "While you hold a piece, the corner icon does not answer.",
                         "",
                         "A right click leaves the puzzle; your pieces stay where you left them, even after you quit.",
                         "",
                         "When the last piece locks, the plaza appears from the bottom up (a click shows it at once) "
                         "and you are standing in it. To play again, click the puzzle in the Puzzle Book.",
                     }});

    return pages;
}

}  // namespace

const std::vector<page_text_type>& page_texts()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference and to the strings in it.
    static const std::vector<page_text_type> pages = make_pages();
    return pages;
}
