// Running the translator and reporting its records.
#include "translation_step.h"

#include <cstring>

#include "output_line.h"

namespace {

constexpr int kTranslatorWarning = 1;
constexpr int kTranslatorError = 2;
constexpr int kTranslationErrorNumber = 2;
constexpr const char* kTranslatorTag = "ECPP2C";

// A record's type as the message kind; a type the translator does not define shows its text
// alone.
MsgType message_kind(int type)
{
    if (type == kTranslatorWarning)
        return MSG_WARNING;
    if (type == kTranslatorError)
        return MSG_ERROR;
    return static_cast<MsgType>(0);
}

void report_line(BuildContext& build, MsgType kind, int number, const std::string& file,
                 long line, const std::string& text)
{
    build.GetOutput().AddLine(format_output_line(kind, kTranslatorTag, number, file.c_str(), line,
                                                 text.c_str(),
                                                 build.GetOperation().GetProjectDir()));
}

}  // namespace

std::string translator_message_file(const ConvertErrInfo& info)
{
    // strnlen answers the full array size when it finds no zero, so a completely filled field is
    // copied whole.
    return std::string(info.file, strnlen(info.file, sizeof info.file));
}

std::string translator_message_text(const ConvertErrInfo& info)
{
    return std::string(info.text, strnlen(info.text, sizeof info.text));
}

bool run_translation(BuildContext& build, const std::vector<std::string>& arguments)
{
    // Returns before CountStep, so a stopped operation leaves the totals as they were.
    if (build.IsCancelRequested())
        return false;
    // The translator takes writable char pointers, so it gets copies. The pointers in argv stay
    // valid only while `texts` is neither resized nor destroyed.
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    // Ends the vector with a null as main's argv does; the count passed on is texts.size() and
    // leaves it out.
    argv.push_back(nullptr);
    const TranslatorRun run = CallEcppTranslator(static_cast<int>(texts.size()), argv.data(),
                                                 build.GetLoaderReport(), build.GetToolDir());
    unsigned errors = 0;
    unsigned warnings = 0;
    for (const ConvertErrInfo& info : run.messages) {
        // A record of another type still gets its line below but adds to neither counter.
        errors += info.type == kTranslatorError ? 1 : 0;
        warnings += info.type == kTranslatorWarning ? 1 : 0;
        report_line(build, message_kind(info.type), info.number, translator_message_file(info),
                    info.line, translator_message_text(info));
    }
    // Without this line a failure that brought no records would go unexplained in the list. It
    // also follows a translator that could not be loaded, since that run answers EXIT_FATAL with
    // no records.
    if (run.result != 0 && run.messages.empty())
        report_line(build, MSG_INTERNAL, kTranslationErrorNumber, "", -1,
                    "Translation error!Call Korvantis!");
    // Both conditions matter: an answer of 0 with records of types 1, 2 and 2 gives one warning
    // and two errors and fails, and a non-zero answer fails even when there are only warnings.
    const bool translated = run.result == 0 && errors == 0;
    build.CountStep(translated ? EXIT_CLEAN : EXIT_ERRORS, errors, warnings);
    return translated;
}
