// The symbol table's lines: fields at fixed columns of a 90-column line.
#include <gtest/gtest.h>

#include "listing_fixture.h"
#include "symbols.h"

namespace {

class ListingSymbols : public ListingFixture {
protected:
    AsmSymbol& symbol(const char* name, int32_t kind, int32_t space, int32_t value)
    {
        AsmSymbol& s = run.symbols.create(name);
        s.kind = kind;
        s.space = space;
        // Both values are set alike, so a test sees the same number whichever of the two the table
        // prints.
        s.value = s.listed_value = value;
        return s;
    }

    // The symbol lines behind the table's header.
    std::string lines() const
    {
        // The listing is searched for the header word ATTRIBUTES, and the text after the end of
        // that line is returned.
        std::string text = written();
        std::size_t header = text.find("ATTRIBUTES");
        return text.substr(text.find('\n', header) + 1);
    }
};

TEST_F(ListingSymbols, ALabelOfNoKnownSpaceIsAnInternalError)
{
    // Space 7 stands for a space the table does not know. The line is still written with its space
    // column blank, and message 300 carries the symbol's name.
    symbol("ODD", SYM_CODE_LABEL, 7, 16).segment_id = 1;
    list_symbol_table(run);
    // Starting from 90 blanks, each replace puts a field at its column, counted from 0, so stray
    // text in other columns fails the comparison.
    std::string expected(90, ' ');
    expected.replace(0, 3, "ODD");
    expected.replace(21, 4, "ADDR");
    expected.replace(33, 2, "16");
    expected[58] = 'R';
    EXPECT_EQ(lines(), expected + "\n");
    ASSERT_EQ(reported(), (std::vector<int>{300}));
    EXPECT_EQ(run.diagnostics.output[0].text, "ODD");
}

TEST_F(ListingSymbols, WideValuesAndLinesStayInTheirColumns)
{
    // The smallest value needs 11 characters, sign included, and fills columns 33 to 43. The line
    // number has ten digits, but only nine fit from column 81.
    symbol("N", SYM_EQU_NUMBER, MEM_NUMBER, INT32_MIN).def_line = 2147483647;
    run.options.line_number_column = true;
    list_symbol_table(run);
    std::string expected(90, ' ');
    expected.replace(0, 1, "N");
    expected.replace(21, 4, "NUMB");
    expected.replace(33, 11, "-2147483648");
    expected[58] = 'A';
    expected.replace(81, 9, "214748364");  // the line is cut after column 89
    EXPECT_EQ(lines(), expected + "\n");
}

}  // namespace
