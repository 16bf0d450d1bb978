// Stand-ins for the converter program, one behaviour each (FAKE_MOSSGATE_MODE): "copies" writes
// the project file unchanged to its ".old" name, "fails" exits 1, "hangs" never ends, "silent"
// exits 0 without writing anything.
#include <chrono>
#include <filesystem>
#include <string_view>
#include <thread>

#include "project_paths.h"

int main(int argc, char** argv)
{
    constexpr std::string_view mode = FAKE_MOSSGATE_MODE;
    if (argc != 2)
        return 2;
    if (mode == "copies") {
        std::filesystem::copy_file(argv[1], replace_project_extension(argv[1], ".old"),
                                   std::filesystem::copy_options::overwrite_existing);
        return 0;
    }
    if (mode == "fails")
        return 1;
    if (mode == "hangs")
        std::this_thread::sleep_for(std::chrono::minutes(10));
    return 0;
}
