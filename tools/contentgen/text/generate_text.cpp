/*
 * Writes each page of page_texts() to its own path under out.
 */
#include "generate_text.h"

#include "files/text_file.h"
#include "page_texts.h"

void write_text_pages(const std::filesystem::path& out)
{
    for (const page_text_type& page : page_texts())
        write_text_lines(out / page.path, page.lines);
}
