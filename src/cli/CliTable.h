// savorbridge-cli: a list printed as the grid's fixed-width text.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Prints captions and rows the way the program's lists export fixed-width
// text: a dash line, the captions, a dash line, then the rows.
void PrintFixedTable(const std::vector<std::string>& captions, const std::vector<std::vector<std::string>>& rows,
                     std::ostream& out);
