#include "generate_text.h"

#include <fstream>
#include <stdexcept>

#include "illustrations.h"
#include "notice_panel.h"
#include "page_texts.h"

void generate_text(const std::filesystem::path& out)
{
    for (const page_text_type& page : page_texts()) {
        const std::filesystem::path path = out / page.path;
        std::filesystem::create_directories(path.parent_path());
        // One byte a character, every line ended by CR LF, as the game's text files are.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        for (const std::string& line : page.lines)
            file << line << "\r\n";
        if (!file)
            throw std::runtime_error("cannot write " + path.string());
    }
    write_book_illustrations(out);
    write_notice_panel(out);
}
