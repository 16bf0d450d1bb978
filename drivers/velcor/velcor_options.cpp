// Reading Velcor's command line.
#include "velcor_options.h"

#include "driver_skeleton.h"

namespace {

// The result tells whether the word matched, not whether the option changed. Callers can therefore
// chain calls with ||, which stops at the first match, and a word that doesn't match leaves the
// option as it was.
bool set_if(bool matches, bool& option, bool value)
{
    if (matches)
        option = value;
    return matches;
}

// Sub-words that choose a value. The model words of /C are compared as given (lower case
// only); the chip words of /G after conversion to lower case.
struct Choice {
    const char* word;
    // A pointer to member lets one table set different int fields: "cm:h" writes code_model,
    // "dm:h" writes data_model.
    int VelcorOptions::*option;
    int value;
};

constexpr Choice kModelChoices[] = {
    {"cm:s", &VelcorOptions::code_model, CODE_SMALL},
    {"cm:l", &VelcorOptions::code_model, CODE_LARGE},
    {"cm:h", &VelcorOptions::code_model, CODE_HUGE},
    {"dm:t", &VelcorOptions::data_model, DATA_TINY},
    {"dm:s", &VelcorOptions::data_model, DATA_SMALL},
    {"dm:m", &VelcorOptions::data_model, DATA_MEDIUM},
    {"dm:l", &VelcorOptions::data_model, DATA_LARGE},
    {"dm:h", &VelcorOptions::data_model, DATA_HUGE},
};

constexpr Choice kChipChoices[] = {
    {"xag3", &VelcorOptions::chip, CHIP_XAG3},
    {"xas3", &VelcorOptions::chip, CHIP_XAS3},
    {"xah4", &VelcorOptions::chip, CHIP_XAH4},
};

// N is deduced from the table, so a row can be added without changing a count. An unknown word
// returns false with the options untouched.
template <std::size_t N>
bool choose(VelcorOptions& options, const Choice (&choices)[N], std::string_view word)
{
    for (const Choice& choice : choices) {
        if (word == choice.word) {
            options.*choice.option = choice.value;
            return true;
        }
    }
    return false;
}

class VelcorArguments : public ArgumentHandler {
public:
    explicit VelcorArguments(VelcorOptions& options) : options_(options) {}

    bool on_switch(char letter, std::string_view rest) override
    {
        switch (letter) {
        case 'A': return architecture_switch(to_lower(rest));
        case 'C': return compiler_switch(rest);
        case 'D': options_.definitions.emplace_back(rest); return true;
        case 'G': return general_switch(to_lower(rest));
        case 'I': append_include_path(options_.include_path, rest); return true;
        case 'L': return set_if(to_lower(rest) == "print", options_.listing, true);
        case 'O': return set_if(to_lower(rest) == "noobj", options_.object, false);
        case 'P': return set_if(to_lower(rest) == "noopt", options_.optimize, false);
        default: return false;
        }
    }

    bool on_file(std::string_view name) override
    {
        if (!is_c_source(name))
            return false;
        options_.sources.emplace_back(name);
        return true;
    }

private:
    bool architecture_switch(const std::string& word)
    {
        return set_if(word == "sfr16", options_.word_sfr, true) ||
               set_if(word == "overlap", options_.overlap, true) ||
               set_if(word == "r16", options_.registers_16, true);
    }

    // The word isn't lowered here, so "noansi" matches in lower case only, unlike the words of the
    // other switches.
    bool compiler_switch(std::string_view word)
    {
        return set_if(word == "noansi", options_.ansi_promotion, false) ||
               choose(options_, kModelChoices, word);
    }

    bool general_switch(const std::string& word)
    {
        return set_if(word == "nocext", options_.extensions, false) ||
               set_if(word == "igw", options_.ignore_warnings, true) ||
               set_if(word == "nocpp", options_.preprocess, false) ||
               set_if(word == "stat", options_.sfr_static, true) ||
               set_if(word == "spri", options_.source_priority, true) ||
               choose(options_, kChipChoices, word);
    }

    // Refers to the caller's object, which must outlive the handler; matched words are written
    // straight into it.
    VelcorOptions& options_;
};

}  // namespace

bool is_c_source(std::string_view name)
{
    // The size test comes first because size() - 2 would wrap around for a shorter name. Only the
    // last two characters count: "main.v2.c" passes, "a.cc" doesn't.
    return name.size() >= 2 && name[name.size() - 2] == '.' &&
           (name.back() == 'c' || name.back() == 'C');
}

VelcorParse parse_velcor_arguments(std::span<char* const> args)
{
    VelcorOptions options;
    VelcorArguments handler(options);
    // On a refusal the options filled so far are dropped, and the caller gets only the exit code.
    if (std::optional<std::string> wrong = parse_arguments(args, handler))
        return {std::nullopt, wrong_parameter(*wrong)};
    return {std::move(options), DRIVER_OK};
}
