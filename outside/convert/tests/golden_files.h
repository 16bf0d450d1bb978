// The golden translations under data/golden: each <name>.cpp (with the headers beside it) is
// translated in a fresh folder and its C text, with that folder's path taken out, compared
// with <name>.c. CONVERT_UPDATE_GOLDEN=1 in the environment writes the C texts instead.
#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "translate_fixture.h"

namespace ecpp::testing {

inline const std::filesystem::path kGoldenDir = std::filesystem::path(XA_TEST_DATA) / "golden";

inline std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void replace_all(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

struct Translation {
    int result = -1;
    std::string c_text;   // the folder's path taken out
};

// Translates data/golden/<name>.cpp in `folder` with `extra_args`.
inline Translation translate_golden(const TempFolder& folder, const std::string& name,
                                    const std::vector<std::string>& extra_args = {})
{
    for (const auto& entry : std::filesystem::directory_iterator(kGoldenDir)) {
        std::string file = entry.path().filename().string();
        if (file.rfind(name + ".", 0) == 0 && entry.path().extension() != ".c")
            folder.write(file, read_file(entry.path()));
    }
    std::vector<std::string> args = {"", folder.path() + "/" + name + ".cpp", "-O:" + folder.path()};
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    Translation translation;
    translation.result = translate_args(std::move(args))->log.result();
    translation.c_text = read_file(std::filesystem::path(folder.path()) / (name + ".c"));
    replace_all(translation.c_text, folder.path() + "/", "");
    return translation;
}

// The golden C text of `name`, or after writing it when asked to update.
inline std::string golden_text(const std::string& name, const std::string& produced)
{
    std::filesystem::path path = kGoldenDir / (name + ".c");
    if (std::getenv("CONVERT_UPDATE_GOLDEN"))
        std::ofstream(path, std::ios::binary) << produced;
    return read_file(path);
}

// Every golden source, with the arguments it is translated with.
struct GoldenCase {
    std::string name;
    std::vector<std::string> args;
};

// How a test's parameter shows in its name and reports.
inline void PrintTo(const GoldenCase& golden, std::ostream* out)
{
    *out << golden.name;
}

inline const std::vector<GoldenCase> kGoldenCases = {
    {"member_calls", {}},     {"static_members", {}}, {"overloads", {}},
    {"operators", {}},        {"lifetimes", {}},      {"nested_return", {}},
    {"loop_jumps", {}},       {"late_declarations", {}}, {"references", {}},
    {"extern_c", {}},         {"c_passthrough", {}}, {"class_names", {}},
    {"line_markers", {"--ecpp_dbg"}},
};

}  // namespace ecpp::testing
