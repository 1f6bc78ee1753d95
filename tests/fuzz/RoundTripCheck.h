// The round trip every reader of a side-data file (menus, shopping list, inventory) must survive under fuzzing.
#pragma once

#include <cstdlib>
#include <string>

// Whatever a reader makes of any bytes, damaged or not, must write, read
// again whole with as many entries, and write the very same bytes again.
// read returns an optional contents with a damaged flag; count gives its
// number of entries.
template <typename Read, typename Write, typename Count>
void CheckRoundTrip(const std::string& bytes, Read read, Write write, Count count) {
    const auto contents = read(bytes);
    if (!contents) {
        return;
    }
    const std::string written = write(*contents);
    const auto again = read(written);
    if (!again || again->damaged || count(*again) != count(*contents) || write(*again) != written) {
        std::abort();
    }
}
