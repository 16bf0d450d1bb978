// What the parser's actions keep between tokens and the scanner and source reader read.
#pragma once

struct ParseState {
    int block_level = 0;   // 0 outside any declaration, 1 at file level, above 1 in a body
};
