#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The game's icon on the desktop (menus, launchers, the window list), in the sizes of the icon
// theme. Installed with the game; the game itself never reads it.
void write_app_icons(const std::filesystem::path& out);
// What write_app_icons writes: icons/hicolor/NxN/apps/lhdemo.png for each size.
std::vector<std::string> app_icon_files();
