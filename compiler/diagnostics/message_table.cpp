// The message table and the composition of its texts.
#include "diagnostics/message_table.h"

#include <algorithm>
#include <span>

namespace {

// How a row turns its text and the arguments into a message. message_text switches on it with one
// case per form and no default, so a form added here needs a case there, or its rows come out
// empty.
enum class Form {
    kPlain,        // the text as it stands
    // Given and empty are different things: a text1 that holds "" still counts as given and fills
    // the "%s" with nothing. Row 4 with text1 "done" becomes " label done not used".
    kText1,        // "%s" takes text1; no text without it
    // The order is fixed: row 1 with text1 "variable" and text2 "x" becomes " variable x declared
    // but not used". One text alone is not enough and gives an empty result.
    kText1Text2,   // two "%s" take text1 and text2; no text without both
    // Reads extra_text, not text1 or text2. Row 321 with extra text "array" gives " illegal
    // indexation of array", and without it " illegal indexation". Where the tail is a bare "%s",
    // as in row 326, nothing separates the two parts, so a space between them has to come with the
    // extra text.
    kExtraTail,    // the text, then `tail` with the extra text when one is given
    // The row's own text is left empty and not read; the row exists so that the lookup finds the
    // number. A new row of this form needs a case of the same number in compose_text, or its
    // message is empty.
    kComposed,     // put together by compose_text, one case per number
};

// One entry of the table. The views point at string literals, which last as long as the program,
// so a row owns nothing and the whole table can be constexpr.
struct MessageRow {
    // The search key. The numbers must rise strictly: the lookup is a binary search, so a row out
    // of order can hide itself or others, and of two rows with one number the first alone would be
    // found.
    int number;
    Form form;
    // Copied with its leading and trailing spaces, which become part of the message.
    std::string_view text;
    // Read for kExtraTail alone; the default lets the rows of the other forms leave it out.
    std::string_view tail = {};
};

// Sorted by number.
constexpr MessageRow kMessages[] = {
    {1, Form::kText1Text2, " %s %s declared but not used"},
    {3, Form::kText1, " memory space specifier ignored for %s"},
    {4, Form::kText1, " label %s not used"},
    {5, Form::kPlain, " function should return a value"},
    {6, Form::kComposed, ""},
    {7, Form::kPlain, " void function may not return a value"},
    {8, Form::kPlain, " suspicious pointer conversion"},
    {9, Form::kPlain, " incompatible pointer comparision"},
    {10, Form::kPlain, " suspicious pointer comparision"},
    {11, Form::kPlain, " suspicious pointer assignment"},
    {12, Form::kPlain, " mixing return with and without a value used"},
    {13, Form::kPlain, " conversion may lose significant digit"},
    {14, Form::kPlain, " possibly incorrect assignment"},
    {15, Form::kPlain, " partially bracketed initialization"},
    {16, Form::kPlain, " different memory spaces"},
    {17, Form::kPlain, " incompatible pointer assignment"},
    {21, Form::kPlain, " Debug Information Overflow."},
    {62, Form::kPlain, " dividing on zero constant"},
    {97, Form::kText1, " undefined enum %s"},
    {98, Form::kText1, " undefined struct/union %s"},
    {99, Form::kText1, " enum %s must be previously defined"},
    {102, Form::kPlain, " declaration syntax error"},
    {103, Form::kPlain, " expression syntax error"},
    {108, Form::kPlain, " illegal character"},
    {111, Form::kPlain, " '(' missing"},
    {112, Form::kPlain, " ')' missing"},
    {113, Form::kPlain, " '{' missing"},
    {114, Form::kPlain, " '}' missing"},
    {115, Form::kPlain, " ';' missing"},
    {116, Form::kPlain, " '[]' disballance"},
    {117, Form::kPlain, " { expected "},
    {122, Form::kPlain, " memory space XDATA is not supported in current version"},
    {201, Form::kPlain, " variable in SFR space cannot be initializated"},
    {203, Form::kPlain, " too many initializations"},
    {204, Form::kPlain, " initialization string is too long"},
    {205, Form::kPlain, " illegal initialization bracketing"},
    {206, Form::kPlain, " twice \"nonvolatile\" keyword appearance"},
    {207, Form::kPlain, " too many struct members initializers"},
    {208, Form::kPlain, " too many array initializers"},
    {209, Form::kPlain, " too many initializers"},
    {210, Form::kPlain, " initialazation expression"},
    {211, Form::kPlain, " illegal initialization by string"},
    {212, Form::kPlain, " illegal initialization"},
    {213, Form::kPlain, " function modifier is not allowed here"},
    {214, Form::kPlain, " incompatible initializers type"},
    {215, Form::kPlain, " twice size qualifier appearance"},
    {216, Form::kPlain, " twice type qualifier appearance"},
    {217, Form::kPlain, " twice storage class appearance"},
    {218, Form::kPlain, " twice XA memory specifier appearance"},
    {219, Form::kPlain, " more type specifiers after complex one"},
    {220, Form::kPlain, " not only \"void\" specifier"},
    {221, Form::kText1, " non-permitted combination with \"%s\" specifier"},
    {222, Form::kPlain, " more type specifiers after basic one"},
    {223, Form::kPlain, " illegal type specifier"},
    {224, Form::kPlain, " too many types for complex"},
    {225, Form::kPlain, " too many types"},
    {226, Form::kText1, " missing type name %s "},
    {227, Form::kText1, " duplicate structure/union tag %s"},
    {228, Form::kText1, " duplicate enum tag %s"},
    {229, Form::kPlain, " enumerated value out of range"},
    {230, Form::kText1, " name %s repetition in enumerated list"},
    {231, Form::kPlain, " constant expression required"},
    {232, Form::kPlain, " integer constant required"},
    {233, Form::kPlain, " interrupt constants expression"},
    {234, Form::kText1, " duplicate name %s"},
    {235, Form::kPlain, " parameter must have a name in function definition"},
    {236, Form::kPlain, " function may not be in auto/register class"},
    {237, Form::kPlain, " function may not be in static class here"},
    {238, Form::kPlain, " function may not return array/function"},
    {239, Form::kPlain, " SFR space must be only for basic types "},
    {240, Form::kText1, " SFR defined %s may not have modifiers"},
    {241, Form::kText1, " XDATA defined %s must be a pointer"},
    {242, Form::kPlain, " only pointer may be CODE allocated."},
    {243, Form::kPlain, " illegal return value type BIT"},
    {244, Form::kComposed, ""},
    {245, Form::kText1, " duplicate function %s definition"},
    {246, Form::kText1, " type mismatch in function %s redeclaration"},
    {247, Form::kPlain, " identifier missing"},
    {248, Form::kText1, " initialization is not allowed for %s"},
    {249, Form::kPlain, " function declaration may not be initialized"},
    {250, Form::kPlain, " parameter declaration may not be initialized"},
    {251, Form::kPlain, " mismatch of new and old style parameter declaration"},
    {252, Form::kPlain, " function declaration missing"},
    {253, Form::kComposed, ""},
    {254, Form::kPlain, " global variable may not be in auto/register class"},
    {255, Form::kPlain, " variable in SFR space must have absolute address"},
    {256, Form::kPlain, " illegal SFR specifier for pointer/array"},
    {257, Form::kPlain, " illegal modifiers with BIT specifier"},
    {258, Form::kPlain, " global memory size is too big"},
    {259, Form::kPlain, " illegal SFR defined variable initialization"},
    {260, Form::kPlain, " SFR BIT variable out of address space"},
    {261, Form::kPlain, " Address of variable out of range"},
    {262, Form::kText1, " %s is not a parameter"},
    {263, Form::kText1, " %s duplicate parameter declaration"},
    {264, Form::kPlain, " extern variables may not be initialized"},
    {265, Form::kPlain, " illegal BIT specifier in local area"},
    {266, Form::kPlain, " local memory size is too big"},
    {267, Form::kText1, " illegal typedef's modifier with BIT in %s"},
    {268, Form::kText1, " name %s repetition in parameter list"},
    {269, Form::kPlain, " parameter may not be in the static/extern storage class"},
    {270, Form::kPlain, " illegal BIT specifier in parameter area"},
    {271, Form::kPlain, " zero size of parameter"},
    {272, Form::kPlain, " illegal struct/union declaration"},
    {273, Form::kText1, " name %s repetition in structure declaration"},
    {274, Form::kPlain, " struct/union member name missing"},
    {275, Form::kPlain, "Bit fields must be signed or unsigned int"},
    {276, Form::kPlain, "Bit field is too large"},
    {277, Form::kPlain, " direct function declaration may not be a structure member"},
    {278, Form::kText1, " memory space specifier is not allowed for %s"},
    {279, Form::kText1, " struct member %s zero size"},
    {280, Form::kPlain, " negative array dimension"},
    {281, Form::kPlain, " illegal INTERRUPT bank number"},
    {282, Form::kPlain, " illegal PSW"},
    {283, Form::kPlain, " mismatch of parameter declaration style"},
    {284, Form::kPlain, " illegal parameter declaration with \"void\" "},
    {285, Form::kText1, " label %s not defined"},
    {286, Form::kText1, " duplicate label %s definition"},
    {291, Form::kText1, " type_name %s not found"},
    {301, Form::kPlain, " constant out of range"},
    {302, Form::kPlain, " incompatible index type"},
    {309, Form::kComposed, ""},
    {311, Form::kPlain, " the string is too long"},
    {312, Form::kText1, " undeclared name %s"},
    {314, Form::kPlain, " call of nonfunction"},
    {315, Form::kPlain, " too many argument/s in function call"},
    {316, Form::kPlain, " type mismatch of parameter in function call"},
    {317, Form::kPlain, " too few parameters in function call"},
    {319, Form::kPlain, " incompatible return value type"},
    {320, Form::kPlain, " illegal indirection"},
    {321, Form::kExtraTail, " illegal indexation", " of %s"},
    {322, Form::kPlain, " illegal struct/union member referencing"},
    {323, Form::kExtraTail, " illegal direct referencing", " from %s"},
    {324, Form::kComposed, ""},
    {325, Form::kPlain, " illegal struct/union pointer member referencing"},
    {326, Form::kExtraTail, " illegal pointer referencing", "%s"},
    {327, Form::kPlain, " increment/decrement operators require L-value"},
    {328, Form::kPlain, " illegal expression type for the inc./dec. operator"},
    {329, Form::kPlain, " constant declared variable may not be modified"},
    {330, Form::kPlain, " increment/decrement operators order"},
    {332, Form::kPlain, " sizeof operator may not be applied to function"},
    {333, Form::kPlain, " L-value required"},
    {334, Form::kExtraTail, " memory location required", "%s"},
    {335, Form::kPlain, " code area memory location required"},
    {336, Form::kExtraTail, " illegal +/- operator usage", "%s"},
    {337, Form::kPlain, " not allowed type of constant for complement operation"},
    {338, Form::kPlain, " not allowed type for complement operation"},
    {339, Form::kPlain, " illegal use of function symbol in complement"},
    {340, Form::kPlain, " illegal use of pointer in complement"},
    {341, Form::kPlain, " illegal referencing from basic type variable"},
    {342, Form::kPlain, " incompatible type for add/subtruct"},
    {343, Form::kPlain, " illegal pointer addition"},
    {344, Form::kPlain, " CODE allocated object may not be modified"},
    {345, Form::kPlain, " illegal subtraction of pointer"},
    {346, Form::kPlain, " incompatible type for multiply/divide"},
    {347, Form::kPlain, " % operands are not integer"},
    {348, Form::kPlain, " multiplying/dividing of pointer"},
    {349, Form::kPlain, " non-integer type of shifting operand/s"},
    {350, Form::kPlain, " illegal use of floating point"},
    {351, Form::kPlain, " illegal type for relational operands"},
    {352, Form::kPlain, " non-integer type of bitwise operand/s"},
    {353, Form::kPlain, " illegal type for logic operands"},
    {354, Form::kPlain, " not allowed type for assignment"},
    {355, Form::kPlain, " L-value required for assignment"},
    {356, Form::kPlain, "illegal pointer assignment"},
    {357, Form::kPlain, " illegal pointer operation"},
    {358, Form::kPlain, " illegal structure operation"},
    {359, Form::kPlain, " nonportable pointer conversion"},
    {361, Form::kPlain, " illegal right value type of assignment"},
    {363, Form::kPlain, " illegal assignment with floating"},
    {364, Form::kPlain, " illegal operation with BIT"},
    {365, Form::kPlain, " illegal BIT assignment"},
    {366, Form::kPlain, " illegal L-value type"},
    {367, Form::kPlain, " incompatible casting conversion"},
    {368, Form::kText1, "%s is initialized more then once"},
    {369, Form::kText1, " type name repetition %s"},
    {370, Form::kPlain, " empty casting expression"},
    {371, Form::kPlain, " misplaced break"},
    {372, Form::kPlain, " misplaced continue"},
    {373, Form::kPlain, " constant integer expression required in case statement"},
    {374, Form::kPlain, " case outside of switch"},
    {375, Form::kPlain, " duplicate case expression value"},
    {376, Form::kPlain, " default outside of switch"},
    {377, Form::kPlain, " duplicate default"},
    {380, Form::kPlain, " incompatible type for ? : operator"},
    {384, Form::kPlain, " referencing to undefined struct/union"},
    {390, Form::kPlain, " BIT return value not supported"},
    {391, Form::kPlain, " BIT argument type not supported"},
    {406, Form::kPlain, " illegal address operator usage"},
    {443, Form::kPlain, " interrupt function cannot accept arguments"},
    {444, Form::kPlain, " interrupt function cannot return value"},
    {445, Form::kText1, " duplicate interrupt number in function %s"},
    {450, Form::kPlain, " not allowed type for variable declaration"},
    {452, Form::kPlain, " illegal types for ^ operands"},
    {478, Form::kText1, " BIT type is not allowed inside %s"},
    {479, Form::kPlain, " not only BIT types inside a structure"},
    {500, Form::kPlain, " fatal - \" missing"},
    {501, Form::kPlain, " fatal - string is too long"},
    {502, Form::kPlain, "fatal - preprocessor operator into the compiling file"},
    {503, Form::kPlain, " fatal - a comment is not closed"},
    {504, Form::kText1, " fatal -  %s"},
    {505, Form::kPlain, "fatal - null size item allocation"},
    {506, Form::kPlain, "fatal - item for allocation too long"},
    {507, Form::kPlain, "fatal - no more memory for allocation"},
    {509, Form::kPlain, " fatal - too big type size"},
    {510, Form::kText1, "fatal - struct member %s too big"},
    {511, Form::kPlain, "fatal - struct/union too big"},
    {512, Form::kPlain, "fatal - exit of cascade errors"},
    {513, Form::kText1, " %s can't be locate by address"},
    {514, Form::kPlain, " variable located by address can't be initializated"},
    {516, Form::kPlain, "parameter of function can't be allocate in CODE space"},
    {517, Form::kComposed, ""},
    {518, Form::kPlain, "'initializing': truncation from 'const double' to 'float'"},
    {519, Form::kComposed, ""},
    {520, Form::kPlain, "Suspicious call to an interrupt function"},
    {522, Form::kExtraTail, "Dublicated using of reserved keyword ", "%s"},
    {523, Form::kText1, "Enable use %s only for interrupt function"},
    {524, Form::kExtraTail, "Cannot use 'interrupt' for function ", "%s"},
    {525, Form::kPlain, "Cannot make casting to SFR space "},
    {526, Form::kPlain, "Cannot used SFR space for local variable"},
    {527, Form::kText1, "Illegal to take address of %s "},
    {528, Form::kPlain, "User break"},
    {529, Form::kExtraTail, "non-ANSI standard keyword used ", "%s"},
    {530, Form::kText1, "cannot open %s file "},
    {531, Form::kPlain, "invalid file after preprocessor"},
    {532, Form::kText1, "illegal cpp file name %s "},
    {545, Form::kPlain, "interrupt function must be in system mode"},
    {546, Form::kPlain, "calling to user function from interrupted function"},
    {547, Form::kPlain, "conflicting type modifiers in function"},
    {548, Form::kPlain, "constant is long"},
    {549, Form::kExtraTail, "Not an allowed type ", " in function %s"},
    {550, Form::kPlain, " Cannot make casting on space "},
    {551, Form::kPlain, " Cannot make casting on distance qualifier "},
    {552, Form::kPlain, " size of array must be at least one element "},
    {553, Form::kPlain, " space for new type cannot be effected "},
    {554, Form::kPlain, " distance qualifier is not characteristics of type "},
    {555, Form::kText1, " %s cannot have distance qualifier "},
    {556, Form::kPlain, " illegal expression"},
    {557, Form::kPlain, " incorrect address expression "},
    {558, Form::kPlain, " illegal used bit offset for variable "},
    {559, Form::kPlain, "Far pointer truncated to near in current memory model "},
    {560, Form::kPlain, "Function shoud not be static "},
    {561, Form::kPlain, "Need an identifier to declarate"},
};

// `pattern` with each "%s" replaced by the next of `args`; everything else is copied.
std::string fill(std::string_view pattern, std::span<const std::string_view> args)
{
    // The result owns its characters, so the views passed in need to live no longer than the call.
    std::string text;
    std::size_t next_arg = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last character substr yields a view of one character, which cannot equal "%s", so
        // a lone "%" at the end is copied and nothing is read past the pattern. Once the arguments
        // are used up, a further "%s" fails the second test and stays in the text as it is.
        if (pattern.substr(i, 2) == "%s" && next_arg < args.size()) {
            // The argument is appended whole and not scanned again: a "%s" inside a name from the
            // source does not take the next argument.
            text += args[next_arg++];
            // Steps over the "s"; the loop's own increment steps over the "%". For "%s is ", the
            // match at 0 moves i to 1 here and to 2 by the loop, where copying goes on with the
            // space. Without this step the "s" would follow the argument into the text.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    // Arguments beyond the number of "%s" in the pattern are dropped without notice.
    return text;
}

// The form for a single argument, so that callers need not build an array for it.
std::string fill(std::string_view pattern, std::string_view arg)
{
    // The span covers the by-value parameter as an array of one. That is sound because the
    // parameter outlives the inner call and the string returned holds copies, not views.
    return fill(pattern, std::span<const std::string_view>(&arg, 1));
}

// The texts whose shape depends on which arguments came.
std::string compose_text(int number, const MessageArgs& a, std::string_view function_name)
{
    // The cases match the kComposed rows of the table one for one. They differ in what they do
    // without arguments: some have a shorter wording, others return an empty text.
    switch (number) {
    // Neither argument is required. With text1 "f" inside the body of "main" the result is " call
    // to function f with no prototype in function main"; without both it is " call to function
    // with no prototype".
    case 6: {
        std::string text = a.text1 ? fill(" call to function %s with no prototype", *a.text1)
                                   : std::string(" call to function with no prototype");
        // An empty name means that no function body is being translated, so the suffix is left
        // off. This is the one message that uses function_name.
        if (!function_name.empty())
            text += " in function " + std::string(function_name);
        return text;
    }
    // text1 and text2 are independent of each other, which gives four shapes. With "array" and
    // "buf" the text is " zero array type size of buf"; with text2 alone it is " zero type size of
    // buf".
    case 244: {
        std::string text = a.text1 ? fill(" zero %s type size", *a.text1)
                                   : std::string(" zero type size");
        if (a.text2)
            text += fill(" of %s", *a.text2);
        return text;
    }
    // text1 is required here, since both wordings name the redeclared object.
    case 253:
        if (!a.text1)
            return {};
        // extra chooses the wording: 0, which is also its default, gives the type mismatch, and
        // any other value the missed address. With text1 "x" and extra 0 the result is "Type
        // mismatch in redeclaration of x ", trailing space included.
        return fill(a.extra == 0 ? "Type mismatch in redeclaration of %s "
                                 : "Redeclaration of %s missed address memory location",
                    *a.text1);
    case 309:
        // The parentheses end the choice before the "+", so the common ending is appended whether
        // or not a subject was given. Without them it would join the second arm alone, and a
        // message with a subject would lose its ending.
        return (a.text1 ? fill("%s is ", *a.text1) : std::string()) +
               " not allowed type for sizeof";
    // Three shapes, from the most to the least specific. A text1 without text2 is ignored and
    // gives the bare "Illegal referencing", so this number has a text for every combination of
    // arguments.
    case 324:
        if (a.text1 && a.text2) {
            // The array fixes the order in which the "%s" are filled. It lives until the return is
            // done, and fill copies what it needs from it.
            const std::string_view args[] = {*a.text1, *a.text2};
            return fill(" %s may not reference to %s", args);
        }
        return a.text2 ? fill("Illegal referencing to %s", *a.text2) : "Illegal referencing";
    // text1, the symbol, is required; text2 is optional and adds the function.
    case 517:
        if (!a.text1)
            return {};
        // The function is named by the reporting check through text2, not taken from
        // function_name. With "x" and "f" the text is "Undefined symbol x in function f ".
        if (a.text2) {
            const std::string_view args[] = {*a.text1, *a.text2};
            return fill("Undefined symbol %s in function %s ", args);
        }
        return fill("Undefined symbol %s ", *a.text1);
    // The wording depends on extra alone. As extra defaults to 0, a report without arguments gets
    // the text about the register bank.
    case 519:
        if (a.extra == 0)
            return "Using default register bank for interrupt function";
        // Values other than 0 and 1 have no wording and give an empty text, the same result as a
        // missing argument elsewhere.
        return a.extra == 1 ? "Using default priority for interrupt function" : "";
    // Reached by a kComposed row that has no case above. The result is then empty, not "unknown
    // message", which is kept for numbers without a row.
    default:
        return {};
    }
}

// Tells the numbers that have no row on purpose from those that are unknown. message_text asks it
// before the lookup.
bool text_given_by_reporter(int number)
{
    // The last condition is open-ended: a row added to the table at 600 or above would not be
    // reached.
    return number == 101 || number == 401 || number == 521 || number >= 600;
}

}  // namespace

// Settles the text in three steps: numbers left to their reporter, then the search for the row,
// then the form of the row. The arguments are read during the call and the result is a string of
// its own, so the caller's views may end right after it.
std::string message_text(int number, const MessageArgs& args, std::string_view function_name)
{
    // Has to come before the search. Number 610, for example, has no row, so the search would
    // answer "unknown message" where an empty text is expected.
    if (text_given_by_reporter(number))
        return {};
    // Finds the first row whose number is not below the one asked for. The comparison takes the
    // row first and the number second, the order in which lower_bound calls it, so no dummy row
    // has to be built for the search.
    const auto* row = std::lower_bound(std::begin(kMessages), std::end(kMessages), number,
                                       [](const MessageRow& r, int n) { return r.number < n; });
    // lower_bound gives a position, not a match, so both tests are needed. 18 stops at row 21 and
    // fails the second test; 562 runs to the end, which must be tested first because there is no
    // row to read there.
    if (row == std::end(kMessages) || row->number != number)
        return "unknown message";
    switch (row->form) {
    // Arguments given with such a number are ignored, and the text does not pass through fill, so
    // the "%" of row 347 stays a plain character.
    case Form::kPlain:
        return std::string(row->text);
    case Form::kText1:
        return args.text1 ? fill(row->text, *args.text1) : std::string();
    case Form::kText1Text2:
        // Both are tested before either is read: reading an empty optional with "*" is undefined,
        // and a half-filled pattern would leave a "%s" in the message.
        if (!args.text1 || !args.text2)
            return {};
        else {
            const std::string_view both[] = {*args.text1, *args.text2};
            return fill(row->text, both);
        }
    // The row's text goes out in any case, so this form never fails for lack of an argument. For
    // row 323, extra text "x" gives " illegal direct referencing from x".
    case Form::kExtraTail:
        return std::string(row->text) +
               (args.extra_text ? fill(row->tail, *args.extra_text) : std::string());
    // Passes the number on, since compose_text selects by it and holds the patterns itself.
    case Form::kComposed:
        return compose_text(number, args, function_name);
    }
    // Each form returns in its own case, so control comes here just for a value without one; the
    // function then still returns a defined, empty text.
    return {};
}
