#pragma once
#include <filesystem>

// The soft dark panel that the demo notices over the two books are written on, so their words
// read calmly over the grid of cells; the pages draw it first and then write over it.
constexpr const char* notice_panel_file = "images/book/notice.png";
void write_notice_panel(const std::filesystem::path& out);
