#include "page_texts.h"

namespace {

// Each demo notice starts with half lines that keep it clear of what lies behind it: the title
// words over the title, the first row of cells in the two books.
std::vector<std::string> half_lines(int n, std::vector<std::string> words)
{
    std::vector<std::string> lines(static_cast<size_t>(n));
    lines.insert(lines.end(), words.begin(), words.end());
    return lines;
}

std::vector<page_text_type> make_pages()
{
    std::vector<page_text_type> pages;

    // Over the title, below the two title words.
    pages.push_back({"text/demo0.txt", half_lines(14, {
        "A little island, one puzzle and one game:",
        "this is a short demo of a larger adventure.",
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

    // Over the Game Book once the game is mastered.
    pages.push_back({"text/demo2.txt", half_lines(1, {
        "Congratulations!",
        "You have mastered the Wizard's game,",
        "and with it every game of this demo.",
        "",
        "Click the gold frame to see the reward again.",
    })});

    // Over the Puzzle Book once the mosaic is solved.
    pages.push_back({"text/demo3.txt", half_lines(1, {
        "Well done!",
        "The mosaic in the plaza is whole again,",
        "and every puzzle of this demo is solved.",
        "",
        "Click the puzzle to break it up and play again.",
    })});

    pages.push_back({"text/intro1.txt", {
        "Welcome, @!",
        "",
        "You have landed on a small island at the end of a summer day.",
        "",
        "",
        "",
        "",
        "",
        "Somewhere on it the Wizard is waiting for you.",
        "%%",
        "This is you:",
        "",
        "%%%",
        "",
        "Everything you do is saved under your name, so you can stop at any time.",
    }});

    pages.push_back({"text/intro2.txt", {
        "Walking",
        "",
        "Click the arrows in the lower right corner to walk on or to turn.",
        "",
        "",
        "",
        "",
        "",
        "Where the pointer turns into a rose, something waits for a click.",
        "%%",
        "A right click always takes you back.",
        "",
        "Paths that fade into the dark lead out of the demo.",
    }});

    pages.push_back({"text/intro3.txt", {
        "Your menu",
        "",
        "Point at the lower left corner and you appear there.",
        "",
        "",
        "",
        "",
        "Click yourself to open the menu.",
        "%%",
        "From the menu you reach the books, the help pages and the options.",
        "",
        "Esc asks if you want to leave.",
    }});

    pages.push_back({"text/intro4.txt", {
        "Puzzles and games",
        "",
        "A broken mosaic lies in the stone plaza.",
        "",
        "",
        "",
        "",
        "Mend it, and the way to a game opens.",
        "%%",
        "Win four rounds to master the game.",
        "",
        "Good luck, @!",
    }});

    pages.push_back({"text/how_to_play/mancala.txt", {
        "You play against the Wizard on a board of fourteen dishes. Your six dishes are the bottom row, "
        "and your store is the long dish at the right end. The Wizard's dishes are the top row; his "
        "store is at the left end.",
        "",
        "Each side starts with 24 balls, and you always move first.",
        "",
        "%images/book/pages/mancala_board.png",
        "%%",
        "On your turn, click one of your dishes that holds balls. Its balls are sown one by one into "
        "the dishes that follow, the way the arrows go: to the right along your row, into your store, "
        "then to the left along the Wizard's row. You skip his store, and he skips yours.",
        "",
        "A dish with thirteen balls or more goes right round the board and drops a ball back into "
        "the dish it came from.",
        "",
        "If your last ball falls into your store, you move again.",
        "",
        "If it lands in an empty dish on your side and the Wizard's dish above holds balls, you "
        "capture them: they and your last ball go to your store. A capture gives no extra turn.",
        "#images/book/pages/mancala_capture.png",
        "",
        "Whoever has no balls left on their side when it is their turn must pass.",
        "",
        "The round ends when a store holds 25 balls or both rows are empty. Balls left in the dishes "
        "do not count. Your store must hold more than the Wizard's to win: 24 each is his round.",
        "",
        "New round deals again. A right click leaves the board.",
        "(Click this page to see a capture.)",
    }});

    pages.push_back({"text/how_to_win/mancala.txt", {
        "Four wins master the game. Each win lights one mark below the board; the fourth brings a "
        "reward and a gold frame in the Game Book. After that the count starts again.",
        "",
        "How the Wizard plays",
        "",
        "He thinks for a moment, then tries each of his dishes in his head: he counts the balls his "
        "store would hold after the move, and adds five more if the move ends in his store and gives "
        "him another turn. He plays the dish that scores best.",
        "",
        "When dishes score the same, he most often takes the one furthest to the left, but not "
        "always.",
        "%%",
        "He never thinks about your reply. He takes every capture and extra turn he sees, even when "
        "it opens the board for you.",
        "",
        "Count before you click. A dish holding as many balls as it has steps to your store ends "
        "there and you move again: one ball next to the store, two in the dish beside it, and so on. "
        "Play the dish nearest the store first and you may chain turns.",
        "#images/book/pages/mancala_extra_turn.png",
        "",
        "Look for an empty dish of yours below a full dish of his, and a dish whose last ball can "
        "reach it.",
        "",
        "Watch his empty dishes: the dish of yours below one of them is what he will capture next.",
        "",
        "Balls left in the dishes count for nobody, so bring them home while you can.",
        "(Click this page for an example.)",
    }});

    pages.push_back({"text/puzzle_notes/hexagon2.txt", {
        "The mosaic of the plaza lies in 22 pieces: eleven hexagons in rows of four, three and four, "
        "and eleven pieces that fill the gaps and the border.",
        "",
        "At the start you see the whole picture for a moment before it bursts apart. A click skips "
        "the flight.",
        "",
        "Click a piece to pick it up and click again to put it down.",
        "",
        "%images/book/pages/hexagon_snap.png",
        "",
        "A piece put down close to its place snaps in and is locked there for good. Clicking a "
        "locked piece only rings the chimes.",
        "%%",
        "Pieces that touch in the finished picture can be joined anywhere: put one down beside its "
        "neighbour, just as they lie in the picture, and they join. A group moves, snaps and locks "
        "as one.",
        "#images/book/pages/hexagon_join.png",
        "",
        "Two gap pieces never join each other, only through a hexagon that touches both.",
        "",
        "While you hold a piece, your corner icon does not answer.",
        "",
        "A right click leaves the puzzle. Your pieces stay where you left them, even after you quit.",
        "",
        "When the last piece locks, the plaza appears from the bottom up (a click shows it at once) "
        "and you are standing in it. To play again, click the puzzle in the Puzzle Book.",
        "(Click this page to see two pieces join.)",
    }});

    return pages;
}

} // namespace

const std::vector<page_text_type>& page_texts()
{
    static const std::vector<page_text_type> pages = make_pages();
    return pages;
}
