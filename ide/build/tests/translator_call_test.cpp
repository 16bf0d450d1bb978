// Calling the outside translator: its answer and its message records come back; a missing
// library or second entry is reported through the prompt and gives 3 without records.
#include "translator_call.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loader_prompt.h"

namespace {

const std::filesystem::path kFakeDir = FAKE_CONVERT_DIR;

class OkOnlyPrompt : public UserPrompt {
public:
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override
    {
        shown.emplace_back(text);
        EXPECT_EQ(icon, PromptIcon::Exclamation);
        EXPECT_EQ(buttons, PromptButtons::Ok);
        return PromptAnswer::Ok;
    }
    std::vector<std::string> shown;
};

std::vector<char*> arguments(std::vector<std::string>& texts)
{
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    return argv;
}

TEST(TranslatorCall, ReturnsConvertsAnswerAndTheMessageRecords)
{
    OkOnlyPrompt prompt;
    std::vector<std::string> texts = {"ecpp", "-O:/p/CObject", "/p/a.cpp"};
    std::vector<char*> argv = arguments(texts);
    TranslatorRun run = CallEcppTranslator(3, argv.data(), prompt_loader_report(prompt),
                                           kFakeDir / "full");
    EXPECT_EQ(run.result, 3);
    ASSERT_EQ(run.messages.size(), 2u);
    EXPECT_EQ(run.messages[1].type, 2);
    EXPECT_STREQ(run.messages[1].file, "/p/b.cpp");
    EXPECT_EQ(run.messages[1].line, 4);
    EXPECT_EQ(run.messages[1].number, 20);
    EXPECT_STREQ(run.messages[1].text, "second");
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(TranslatorCall, MissingLibraryIsShownByItsFileName)
{
    OkOnlyPrompt prompt;
    TranslatorRun run = CallEcppTranslator(0, nullptr, prompt_loader_report(prompt),
                                           kFakeDir / "nowhere");
    EXPECT_EQ(run.result, EXIT_FATAL);
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(prompt.shown, std::vector<std::string>{"Can't find Convert.so"});
}

// "GetErrInfo" is looked for only after "Convert" has run; without it the library is unloaded
// before the text is shown and the step fails.
TEST(TranslatorCall, MissingSecondEntryUnloadsBeforeTheText)
{
    const std::string library = (kFakeDir / "no_info" / "convert.so").string();
    std::vector<std::string> shown;
    bool loaded_at_report = true;
    LoaderReport report = [&](const std::string& text) {
        shown.push_back(text);
        void* still = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
        loaded_at_report = still != nullptr;
        if (still)
            dlclose(still);
    };
    TranslatorRun run = CallEcppTranslator(0, nullptr, report, kFakeDir / "no_info");
    EXPECT_EQ(run.result, EXIT_FATAL);
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(shown, std::vector<std::string>{"Can't find an imported function"});
    EXPECT_FALSE(loaded_at_report);
}

}  // namespace
