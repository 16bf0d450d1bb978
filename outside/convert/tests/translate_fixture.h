// Runs the translator on sources written into a fresh temporary folder, for tests that give a
// C++ text and look at the tree or the messages.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scratch_dir.h"
#include "translate.h"

namespace ecpp::testing {

// A scratch folder of the test's own, named by strings as the translator's arguments are.
class TempFolder {
public:
    std::string write(const std::string& name, const std::string& text) const
    {
        return scratch_.write_text(name, text);
    }
    std::string path() const { return scratch_.path().string(); }

private:
    ScratchDir scratch_;
};

// One translation with the argument vector `args` (argv[0] included).
inline std::unique_ptr<ConvertRun> translate_args(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    auto run = std::make_unique<ConvertRun>();
    translate(*run, static_cast<int>(argv.size()), argv.data());
    return run;
}

// Translates `source` as "unit.cpp", with `others` (name, text) beside it.
inline std::unique_ptr<ConvertRun> translate_text(const std::string& source,
                                                  const std::map<std::string, std::string>& others = {},
                                                  std::vector<std::string> extra_args = {})
{
    TempFolder folder;
    for (const auto& [name, text] : others)
        folder.write(name, text);
    std::string path = folder.write("unit.cpp", source);
    std::vector<std::string> args = {"", path, "-O:" + folder.path()};
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    return translate_args(std::move(args));
}

// The C names of every function and static member of the unit.
inline std::vector<std::string> encoded_names(const ConvertRun& run)
{
    std::vector<std::string> names;
    for (const auto& function : run.unit.functions)
        names.push_back(function->encoded_name);
    for (const auto& decl : run.unit.classes)
        for (const auto& field : decl->fields)
            if (field->is_static)
                names.push_back(field->encoded_name);
    return names;
}

}  // namespace ecpp::testing
