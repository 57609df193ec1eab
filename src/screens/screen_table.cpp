#include "core/screen_table.h"

// Each row runs one screen's pass; the screens fill it in as they are built.
const std::vector<screen_entry>& screen_table()
{
    static const std::vector<screen_entry> table = {};
    return table;
}
