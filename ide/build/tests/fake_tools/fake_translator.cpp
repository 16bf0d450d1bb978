// The Embedded C++ translator stand-in ("convert"): writes the C file the arguments name (the
// source's name with ".c" in the "-O:" folder, or "<stem>_lnk.c" there with "-LLINK:<stem>"),
// and hands out the script's message records through its second entry.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "fake_call.h"
#include "tool_entries.h"

namespace {

std::string written_c_file(int argc, char** argv)
{
    std::string folder;
    std::string link_stem;
    for (int i = 0; i < argc; ++i) {
        std::string argument = argv[i] ? argv[i] : "";
        if (argument.rfind("-O:", 0) == 0)
            folder = argument.substr(3);
        if (argument.rfind("-LLINK:", 0) == 0)
            link_stem = argument.substr(7);
    }
    if (!link_stem.empty())
        return folder + "/" + link_stem + "_lnk.c";
    if (argc < 2 || !argv[1])
        return {};
    return folder + "/" + std::filesystem::path(argv[1]).stem().string() + ".c";
}

}  // namespace

int Convert(int argc, char** argv)
{
    RecordLog log;
    log.Number("argc", static_cast<uint32_t>(argc));
    for (int i = 0; i < argc; ++i)
        log.Text(("argv[" + std::to_string(i) + "]").c_str(), argv[i]);
    FakeCall call("convert", log);
    const std::string c_file = written_c_file(argc, argv);
    return call.Finish(nullptr, "ECPP2C", nullptr, {c_file.empty() ? nullptr : c_file.c_str()});
}

int GetErrInfo(ConvertErrInfo* records, int max)
{
    RecordLog log;
    log.Number("max", static_cast<uint32_t>(max));
    FakeCall call = FakeCall::Latest("convert", log, "GetErrInfo");
    const std::vector<ConvertErrInfo>& infos = call.Infos();
    const int count = std::min(max, static_cast<int>(infos.size()));
    for (int i = 0; i < count; ++i) {
        records[i] = infos[static_cast<std::size_t>(i)];
        if (call.InfoUnterminated()) {
            std::memset(records[i].file, 'f', sizeof records[i].file);
            std::memset(records[i].text, 't', sizeof records[i].text);
        }
    }
    return call.InfoCount().value_or(count);
}
