#pragma once
#include <string>

// A folder that is a given content folder, made of links, except for one file that is its own
// (left for the caller to write, or not to write at all). Needs nothing of the game or of the
// test framework, so the fuzz targets and the end-to-end tests share it.
//   content_with_own_file("/…/game", "/tmp/x/data", "images/hexagon2/pieces.txt")
// makes /tmp/x/data/images/hexagon2/ a real folder of links beside a missing pieces.txt and
// returns "/tmp/x/data/images/hexagon2/pieces.txt". An existing `folder` is replaced.
std::string content_with_own_file(const std::string& content, const std::string& folder, const std::string& relative);
