// Reading Grenlow's command line.
#include "grenlow_options.h"

#include "driver_skeleton.h"

namespace {

// Sub-words of /A, /G, /L and /O are compared in lower case; /D and /I keep their text.
class GrenlowArguments : public ArgumentHandler {
public:
    // Results are written straight into the caller's options, which must therefore outlive the
    // handler.
    explicit GrenlowArguments(GrenlowOptions& options) : options_(options) {}

    // Returning false refuses the word. /D and /I accept whatever text follows, while the other
    // letters accept only the sub-words they know.
    bool on_switch(char letter, std::string_view rest) override
    {
        switch (letter) {
        case 'A': return assembler_switch(to_lower(rest));
        case 'D': options_.definitions.emplace_back(rest); return true;
        case 'G': return general_switch(to_lower(rest));
        case 'I': append_include_path(options_.include_path, rest); return true;
        case 'L': return set_if(to_lower(rest) == "print", options_.listing, true);
        case 'O': return set_if(to_lower(rest) == "noobj", options_.object, false);
        default: return false;
        }
    }

    bool on_file(std::string_view name) override
    {
        if (!is_assembly_source(name))
            return false;
        options_.sources.emplace_back(name);
        return true;
    }

private:
    // The chain stops at the first match, so at most one option changes for each word.
    bool assembler_switch(const std::string& word)
    {
        return set_if(word == "sfr16", options_.word_sfr, true) ||
               set_if(word == "spri", options_.source_priority, true) ||
               set_if(word == "overlap", options_.overlap, true) ||
               set_if(word == "noapp", options_.preprocess, false) ||
               set_if(word == "r16", options_.registers_16, true);
    }

    bool general_switch(const std::string& word)
    {
        // Sub-words that choose a value: chip, code model, data model.
        static constexpr struct {
            const char* word;
            // A pointer to member lets one loop fill three different fields: "cm:l" selects
            // code_model and stores CODE_LARGE there.
            int GrenlowOptions::*option;
            int value;
        } kChoices[] = {
            {"xag3", &GrenlowOptions::chip, CHIP_XAG3},
            {"xas3", &GrenlowOptions::chip, CHIP_XAS3},
            {"xah4", &GrenlowOptions::chip, CHIP_XAH4},
            {"cm:s", &GrenlowOptions::code_model, CODE_SMALL},
            {"cm:l", &GrenlowOptions::code_model, CODE_LARGE},
            {"cm:h", &GrenlowOptions::code_model, CODE_HUGE},
            {"dm:t", &GrenlowOptions::data_model, DATA_TINY},
            {"dm:s", &GrenlowOptions::data_model, DATA_SMALL},
            {"dm:m", &GrenlowOptions::data_model, DATA_MEDIUM},
            {"dm:l", &GrenlowOptions::data_model, DATA_LARGE},
            {"dm:h", &GrenlowOptions::data_model, DATA_HUGE},
        };
        for (const auto& choice : kChoices) {
            if (word == choice.word) {
                // The value is simply overwritten, so a later choice for the same field replaces
                // an earlier one.
                options_.*choice.option = choice.value;
                return true;
            }
        }
        return set_if(word == "noabr", options_.branch_expanding, false) ||
               set_if(word == "caseno", options_.case_sensitive, false) ||
               set_if(word == "nope", options_.nop_elimination, true);
    }

    // Returns whether the word matched, not the value stored. That is why "noapp", which stores
    // false, still counts as recognised and ends the chain.
    static bool set_if(bool matches, bool& option, bool value)
    {
        if (matches)
            option = value;
        return matches;
    }

    GrenlowOptions& options_;
};

}  // namespace

bool is_assembly_source(std::string_view name)
{
    // The length test must come first: for a name shorter than four characters, size() - 4 would
    // wrap around to a huge index. For "a.asm" the dot is looked for at index 5 - 4 = 1; a bare
    // ".asm" passes with index 0.
    return name.size() >= 4 && name[name.size() - 4] == '.' && ends_with_nocase(name, "asm");
}

// Runs the handler over the words and returns either complete options with DRIVER_OK or no options
// with the exit code from wrong_parameter.
GrenlowParse parse_grenlow_arguments(std::span<char* const> args)
{
    GrenlowOptions options;
    GrenlowArguments handler(options);
    // The returned string is the refused word. Options gathered before it are dropped, so a caller
    // never sees a half-read command line.
    if (std::optional<std::string> wrong = parse_arguments(args, handler))
        return {std::nullopt, wrong_parameter(*wrong)};
    return {std::move(options), DRIVER_OK};
}
