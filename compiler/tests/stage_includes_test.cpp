// The include rule between the compiler's stages. The stages form a pipeline, scan -> parse ->
// declare -> expr -> codegen -> output (the debug side file is written with the module and
// belongs to output): a stage includes its own headers, those of the stages after it, and the
// shared layers (model, diagnostics, memory, source), never a header of a stage before it.
// The shared layers include no stage header at all. The files of compiler/ itself (the run
// object, the compile driver, the entry) stand above the stages and are not checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSharedLayer = -1;

// The folders the rule knows, each with its place in the pipeline.
const std::map<std::string, int> kFolderRanks = {
    {"scan", 0},    {"parse", 1},      {"declare", 2},     {"expr", 3},
    {"codegen", 4}, {"output", 5},     {"debug_info", 5},  {"model", kSharedLayer},
    {"diagnostics", kSharedLayer},     {"memory", kSharedLayer}, {"source", kSharedLayer},
};

bool is_source_file(const fs::path& file)
{
    std::string extension = file.extension().string();
    return extension == ".h" || extension == ".cpp" || extension == ".y";
}

// The rank of the folder an include line names, or nothing for a header outside the stages
// and shared layers (the run object, common headers, the generated grammar).
const int* included_rank(const std::string& line)
{
    static const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
    std::smatch match;
    if (!std::regex_search(line, match, include))
        return nullptr;
    auto found = kFolderRanks.find(match[1].str());
    return found == kFolderRanks.end() ? nullptr : &found->second;
}

bool breaks_rule(int includer, int included)
{
    if (includer == kSharedLayer)
        return included != kSharedLayer;
    return included != kSharedLayer && included < includer;
}

// "folder/file:line: the include line" for every include that breaks the rule, in path order.
std::vector<std::string> stage_include_breaks(const fs::path& compiler_dir)
{
    std::vector<std::string> breaks;
    for (const auto& [folder, rank] : kFolderRanks) {
        if (!fs::is_directory(compiler_dir / folder))
            continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(compiler_dir / folder))
            if (entry.is_regular_file() && is_source_file(entry.path()))
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const int* included = included_rank(line);
                if (included && breaks_rule(rank, *included))
                    breaks.push_back(fs::relative(file, compiler_dir).generic_string() + ":" +
                                     std::to_string(number) + ": " + line);
            }
        }
    }
    return breaks;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(StageIncludes, NoStageIncludesAnEarlierStageOrTheSharedLayersAStage)
{
    std::vector<std::string> breaks = stage_include_breaks(NEMRATH_SOURCE_DIR);
    EXPECT_TRUE(breaks.empty()) << "includes against the stage order:\n" << joined(breaks);
}

// The check itself: a small tree with one include of each kind.
TEST(StageIncludes, NamesFileAndLineOfEachBreak)
{
    ScratchDir tree;
    tree.write_text("expr/fold.cpp", "#include \"expr/fold.h\"\n"
                                     "\n"
                                     "#include \"codegen/emit.h\"\n"
                                     "#include \"declare/symbols.h\"\n"
                                     "#include \"model/records.h\"\n"
                                     "#include \"run.h\"\n");
    tree.write_text("parse/grammar.y", "%code {\n#include \"scan/scanner.h\"\n}\n");
    tree.write_text("model/records.h", "#pragma once\n#include \"diagnostics/messages.h\"\n"
                                       "  #  include \"output/text.h\"\n");
    tree.write_text("debug_info/side.cpp", "#include \"output/asm.h\"\n#include \"codegen/x.h\"\n");
    tree.write_text("output/text.cpp", "#include \"debug_info/side.h\"\n");
    tree.write_text("compile.cpp", "#include \"scan/scanner.h\"\n");
    EXPECT_EQ(joined(stage_include_breaks(tree.path())),
              "debug_info/side.cpp:2: #include \"codegen/x.h\"\n"
              "expr/fold.cpp:4: #include \"declare/symbols.h\"\n"
              "model/records.h:3:   #  include \"output/text.h\"\n"
              "parse/grammar.y:2: #include \"scan/scanner.h\"\n");
}

}  // namespace
