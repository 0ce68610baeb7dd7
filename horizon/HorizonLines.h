// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a horizon text, split into their values: what both file formats share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct THorizonLine {
    size_t Number = 0;                     // 1 for the first line of the text
    std::string_view Text;                 // without comment, line end and outer blanks
    std::vector<std::string_view> Fields;  // empty for a blank line or a comment
    bool EmptyField = false;               // two separators with nothing between, or one at an end
};

// Every line of Text: '\n' or "\r\n" ends a line, '#' starts a comment, a leading UTF-8 byte
// order mark is dropped. Values are separated by blanks or tabs, or by one comma or semicolon
// with blanks or tabs around it.
std::vector<THorizonLine> SplitHorizonLines(std::string_view Text);
