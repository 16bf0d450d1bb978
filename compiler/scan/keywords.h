// The keyword table: the C words, the XA words with two leading underscores, and the plain XA
// words, which strict ANSI mode leaves to the programmer. Seven plain XA words are keywords
// only inside a function's attribute list, so that "interrupt" and "using" stay free as names
// elsewhere.
#pragma once

#include <string_view>

struct KeywordHit {
    int token = 0;            // 0: the word is no keyword here
    bool non_ansi = false;    // an XA extension met in strict ANSI mode: warning 529
};

struct KeywordContext {
    bool strict_ansi = false;
    bool function_attributes = false;   // the parser is reading a function's attribute list
};

KeywordHit lookup_keyword(std::string_view word, const KeywordContext& context);
